/*
 * Keeps one screen of the game scene in view. References arrive through InjectFrom and Construct;
 * Init then hides the screens, builds the two reward timers, hands them to the panels that use
 * them and subscribes. From then on the bus, the round manager and the tab bar call handlers that
 * work through ShowPanel and HidePanel, both of which accept null. The handlers switch the tab
 * bar, the experience panel and the settings button explicitly, because HideAll reaches just the
 * registered screens. Update feeds the timers, and OnDestroy undoes the subscriptions.
 */
#include "game/UI/UIHandler.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/IWallClock.h"
#include "engine/di/Container.h"
#include "game/Configs/GameBalance.h"
#include "game/Core/ISController.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/Level/Level.h"
#include "game/Tutorial/TutorialManagersController.h"
#include "game/UI/BattleRoundPanel.h"
#include "game/UI/Element/RewardButtons/TimerRewardCurrency.h"
#include "game/UI/Element/SettingsButtonWidget.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/UI/RevivePanel.h"
#include "game/UI/RewardTimer/NullTimerRewardCurrency.h"
#include "game/UI/Settings/SettingsPanel.h"
#include "game/UI/SpellBook/IFreeSkillTimer.h"
#include "game/UI/SpellBook/SpellBookPanel.h"
#include "game/UI/StartPanel/StartPanel.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/Switcher/SwitcherButtonType.h"
#include "game/UI/Upgrade/UpgradePanel.h"

namespace Velto::Runeclash::UI {

// The clock is resolved apart because Construct does not take it. A caller that uses Construct
// alone therefore has no clock, and Init then builds timers that do not run unless _timerFactory
// is set.
void UIHandler::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<GlobalGameEventBus>(), container.TryResolve<RoundDataManager>(),
              container.TryResolve<Data::PlayerSave>(), container.TryResolve<Data::GameBalance>(),
              container.TryResolve<ISController>());
    _wallClock = container.TryResolve<engine::IWallClock>();
}

// Stores plain pointers without taking ownership. It must run before Init, which reads the
// balance, the profile, the bus and the round manager once and does not come back to them for
// setup.
void UIHandler::Construct(GlobalGameEventBus* eventBus, RoundDataManager* roundManager,
                          Data::PlayerSave* playerSave, Data::GameBalance* balance,
                          ISController* iSController) {
    _eventBus = eventBus;
    _roundManager = roundManager;
    _playerSave = playerSave;
    _balance = balance;
    _iSController = iSController;
}

// The type is asked of each panel at lookup and empty slots are skipped. When two panels report
// the same type, the order of _panels decides which one is found.
BasePanel* UIHandler::GetPanelByType(UIPanels type) const {
    for (const auto& panel : _panels) {
        if (BasePanel* p = panel.Get(); p != nullptr && p->PanelType() == type) {
            return p;
        }
    }
    return nullptr;
}

// ExpPanel casts the authored reference, so a panel of another class counts as absent and the
// result is null; callers must check it.
CurrencyViewBase* UIHandler::GetDiceExpViewTarget(Velto_Runeclash::Skills::TypeResource type) const {
    if (ExpViewPanel* panel = ExpPanel()) {
        for (const auto& [view, resource] : panel->GetExpViewTargetsWithResourceType()) {
            if (resource == type) {
                return view;
            }
        }
    }
    return nullptr;
}

// Both checks come before any change, so a call refused for want of a tab bar leaves the object as
// it was. The level must not be null, because _level also serves as the mark that Init has run.
void UIHandler::Init(Level* level) {
    if (_level != nullptr) {
        throw std::logic_error("UIHandler is initialised once");
    }
    if (_panelSwitcher.Get() == nullptr) {
        throw std::logic_error("UIHandler has no tab bar");
    }
    // 1
    _level = level;
    // 2
    _panelSwitcher->Init();
    if (_upgradePanel.Get() != nullptr) {
        _upgradePanel->Init();
    }
    // 3
    HideAll();
    // The tab screens have references of their own, so they are hidden here whether or not _panels
    // lists them.
    HidePanel(_upgradePanel.Get());
    HidePanel(_towerPanel.Get());
    HidePanel(_shopPanel.Get());
    // 4
    const auto* monetization = _balance != nullptr ? _balance->MonetizationConfig.get() : nullptr;
    // Without a balance or its monetization part both cool-downs are 0 minutes.
    const float gemsCooldown = monetization != nullptr ? monetization->CooldownRewardGemsButtonActive : 0.0f;
    const float skillCooldown =
        monetization != nullptr ? monetization->CooldownRewardSkillButtonActive : 0.0f;
    // An injected factory wins even when the clock and the profile are present, and it gets
    // _playerSave as it is, possibly null. The saved timer needs both the clock and the profile.
    const auto make = [this](float cooldown, TimerRewardType type) -> std::unique_ptr<ITimerRewardCurrency> {
        if (_timerFactory) {
            return _timerFactory(cooldown, _playerSave, type);
        }
        if (_wallClock != nullptr && _playerSave != nullptr) {
            // The two enums are joined by value through the cast, so matching members must keep
            // equal numbers.
            return std::make_unique<TimerRewardCurrency>(cooldown, _playerSave, static_cast<TimerType>(type),
                                                         _wallClock);
        }
        return std::make_unique<NullTimerRewardCurrency>(cooldown, type);
    };
    // The timers must exist before steps 5 and 6, which pass raw pointers to them. This object
    // keeps the ownership, so the panels must not use them after it is gone.
    _rewardGemsTimer = make(gemsCooldown, TimerRewardType::RewardGems);
    _rewardSkillTimer = make(skillCooldown, TimerRewardType::RewardSkill);
    // 5
    if (auto* start = dynamic_cast<StartPanel*>(GetPanelByType(UIPanels::Start))) {
        // The lobby is found in the registry instead of being authored separately. If no
        // StartPanel is registered, _startPanel stays empty and the Battle tab only hides the
        // other tab screens.
        _startPanel = start;
        start->Init(level, _rewardGemsTimer.get());
    }
    // 6
    if (_spellBookPanel.Get() != nullptr) {
        // A cool-down that cannot give a free skill leaves the book's free button hidden.
        _spellBookPanel->Init(dynamic_cast<IFreeSkillTimer*>(_rewardSkillTimer.get()));
    }
    // 7
    ShowByPanelType(UIPanels::Start);
    // 8
    if (_eventBus != nullptr) {
        // Each subscription here is matched by object and method in Unsubscribe, so one added here
        // needs its counterpart there.
        _eventBus->SubscribeTo(GameEvent::RoundRequestRestart, this, &UIHandler::OnRoundRequestRestart);
        _eventBus->SubscribeTo(GameEvent::RoundStarted, this, &UIHandler::OnRoundStarted);
        _eventBus->SubscribeTo(GameEvent::RoundEnded, this, &UIHandler::OnRoundEnded);
        _eventBus->SubscribeTo(GameEvent::RoundEndRewardReached, this, &UIHandler::OnRoundEndRewardReached);
        _eventBus->SubscribeTo(GameEvent::RoundUpgradeReceived, this, &UIHandler::OnRoundUpgradeReceived);
    }
    if (_roundManager != nullptr) {
        _upgradeReachedHandler =
            _roundManager->UpgradeReached.Add([this](TypeTriggerUpgrade type) { OnUpgradeReached(type); });
    }
    // A lambda cannot be named again later as a member function can, so the returned ids are kept
    // for removal.
    _tabHandler = _panelSwitcher->ButtonClicked().Add([this](int index) { OnTabClicked(index); });
    _subscribed = true;
    // 9: the tutorials (the experience panel's views have no start-up of their own).
    if (auto* tutorials = _tutorialManagersController.Get()) {
        // Tutorials start after the timers, the lobby and the handlers are in place, since they
        // receive this whole object and may ask for its panels.
        tutorials->Init(this);
    }
    if (auto* settings = dynamic_cast<SettingsPanel*>(_settingsPanel.Get())) {
        settings->Init();
    }
}

void UIHandler::ShowByPanelType(UIPanels type) {
    if (type == UIPanels::Settings) {
        ShowPanel(_settingsPanel.Get());
        return;
    }
    // Hiding first means that a wanted screen already in view gets a Hide and then a Show.
    HideAll();
    ShowPanel(GetPanelByType(type));
}

void UIHandler::ShowLobby() {
    ShowByPanelType(UIPanels::Start);
    SetSettingsButtonShown(true);
    // With an opening level of 5, a saved level of 5 shows the panel and 4 does not. Below the
    // gate the panel is left as it is, not hidden.
    if (SavedLevel() >= OpenSpellBookPanel()) {
        ShowPanel(_expViewPanel.Get());
    }
    ShowPanel(_panelSwitcher.Get());
}

// May run before Init: the timers are null until then, and the controller is null unless Construct
// supplied one.
void UIHandler::Update() {
    if (_iSController != nullptr) {
        _iSController->Update();
    }
    if (_rewardGemsTimer != nullptr) {
        _rewardGemsTimer->Update();
    }
    if (_rewardSkillTimer != nullptr) {
        _rewardSkillTimer->Update();
    }
}

void UIHandler::OnDestroy() {
    // The interstitial controller belongs to the scene's scope, which may end before the shell; it drops its
    // own subscriptions when it goes.
    Unsubscribe();
}

// Covers _panels only. A panel held just by its own reference has to be hidden by the caller.
void UIHandler::HideAll() {
    for (const auto& panel : _panels) {
        HidePanel(panel.Get());
    }
}

// Takes null so that callers can pass a reference's Get() or a failed lookup straight in.
void UIHandler::ShowPanel(BasePanel* panel) {
    if (panel != nullptr) {
        panel->Show();
    }
}

void UIHandler::HidePanel(BasePanel* panel) {
    if (panel != nullptr) {
        panel->Hide();
    }
}

// Switches the button's whole game object, so its look and its presses go together.
void UIHandler::SetSettingsButtonShown(bool shown) {
    if (SettingsButtonWidget* button = _settingsButtonWidget.Get()) {
        button->gameObject().SetActive(shown);
    }
}

// Without a profile the level counts as 0, which keeps the experience panel closed for an opening
// level of 2 or more.
int UIHandler::SavedLevel() const {
    return _playerSave != nullptr ? _playerSave->GetCurrentLevel() : 0;
}

// Without a balance the value comes from a default-constructed GameBalance, so the fallback number
// is not repeated here.
int UIHandler::OpenSpellBookPanel() const {
    return _balance != nullptr ? _balance->OpenSpellBookPanel : Data::GameBalance{}.OpenSpellBookPanel;
}

// The pause sprite set here stays until OnRoundRequestRestart puts the default one back.
void UIHandler::OnRoundStarted(GameEvent /*e*/, const std::any& /*payload*/) {
    HidePanel(_panelSwitcher.Get());
    HidePanel(_expViewPanel.Get());
    ShowByPanelType(UIPanels::Battle);
    if (SettingsButtonWidget* button = _settingsButtonWidget.Get()) {
        button->SetPauseSprite();
    }
}

// Everything is hidden before the result is read, so a missing round manager or a result of None
// leaves no registered screen in view.
void UIHandler::OnRoundEnded(GameEvent /*e*/, const std::any& /*payload*/) {
    HideAll();
    SetSettingsButtonShown(false);
    if (_roundManager == nullptr) {
        return;
    }
    switch (_roundManager->CurrentRound().Result) {
        case Utility::RoundResult::Lose:
            ShowByPanelType(UIPanels::Lose);
            break;
        case Utility::RoundResult::Win:
            // The flag is only read here. OnRoundRequestRestart needs it still set to choose the
            // era screen, and clears it itself.
            if (_level != nullptr && _level->IsActiveTransitionAge()) {
                if (_eventBus != nullptr) {
                    _eventBus->DispatchEvent(GameEvent::RoundRequestRestart);
                }
            } else {
                ShowByPanelType(UIPanels::Win);
            }
            break;
        case Utility::RoundResult::None:
            break;
    }
}

void UIHandler::OnRoundEndRewardReached(GameEvent /*e*/, const std::any& /*payload*/) {
    ShowByPanelType(UIPanels::BattleEndReward);
    // The gate is one level lower than in ShowLobby: with an opening level of 5, the end reward
    // already shows the panel at a saved level of 4.
    if (SavedLevel() >= OpenSpellBookPanel() - 1) {
        ShowPanel(_expViewPanel.Get());
    }
}

void UIHandler::OnRoundRequestRestart(GameEvent /*e*/, const std::any& /*payload*/) {
    if (_level != nullptr && _level->IsActiveTransitionAge()) {
        // Cleared before the era screen shows, so that the next restart request takes the other
        // branch and reaches the lobby.
        _level->SetIsActiveTransitionAge(false);
        ShowByPanelType(UIPanels::TransitionAge);
        HidePanel(_expViewPanel.Get());
        SetSettingsButtonShown(false);
    } else {
        ShowLobby();
    }
    if (SettingsButtonWidget* button = _settingsButtonWidget.Get()) {
        button->SetDefaultSprite();
    }
}

void UIHandler::OnRoundUpgradeReceived(GameEvent /*e*/, const std::any& /*payload*/) {
    SetSettingsButtonShown(true);
}

// Hides the settings button while an upgrade is being chosen; OnRoundUpgradeReceived brings it
// back.
void UIHandler::OnUpgradeReached(TypeTriggerUpgrade /*type*/) {
    SetSettingsButtonShown(false);
}

// Switches just the five tab screens and does not go through HideAll, so other registered screens
// keep their state. The index must equal a SwitcherButtonType value; one that matches no case
// changes nothing.
void UIHandler::OnTabClicked(int index) {
    BasePanel* spellBook = _spellBookPanel.Get();
    BasePanel* upgrade = _upgradePanel.Get();
    BasePanel* tower = _towerPanel.Get();
    BasePanel* shop = _shopPanel.Get();
    BasePanel* lobby = _startPanel.Get();
    switch (static_cast<SwitcherButtonType>(index)) {
        case SwitcherButtonType::Tower:
            ShowPanel(tower);
            HidePanel(upgrade);
            HidePanel(shop);
            HidePanel(spellBook);
            HidePanel(lobby);
            return;
        case SwitcherButtonType::SkillBook:
            ShowPanel(spellBook);
            HidePanel(tower);
            HidePanel(shop);
            HidePanel(upgrade);
            HidePanel(lobby);
            return;
        case SwitcherButtonType::Battle:
            HidePanel(upgrade);
            HidePanel(spellBook);
            HidePanel(tower);
            HidePanel(shop);
            ShowPanel(lobby);
            return;
        case SwitcherButtonType::Upgrade:
            // This tab opens through ShowMainUpgrades instead of Show, hence the call on
            // _upgradePanel and not on the base pointer taken above.
            if (_upgradePanel.Get() != nullptr) {
                _upgradePanel->ShowMainUpgrades();
            }
            HidePanel(spellBook);
            HidePanel(tower);
            HidePanel(shop);
            HidePanel(lobby);
            return;
        case SwitcherButtonType::Shop:
            HidePanel(spellBook);
            HidePanel(tower);
            HidePanel(upgrade);
            ShowPanel(shop);
            HidePanel(lobby);
            return;
    }
}

// Does nothing before Init has subscribed or on a second call. The bus and the round manager are
// plain pointers, so both must still be alive when this runs.
void UIHandler::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    if (_eventBus != nullptr) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundRequestRestart, this, &UIHandler::OnRoundRequestRestart);
        _eventBus->UnsubscribeFrom(GameEvent::RoundStarted, this, &UIHandler::OnRoundStarted);
        _eventBus->UnsubscribeFrom(GameEvent::RoundEnded, this, &UIHandler::OnRoundEnded);
        _eventBus->UnsubscribeFrom(GameEvent::RoundEndRewardReached, this,
                                   &UIHandler::OnRoundEndRewardReached);
        _eventBus->UnsubscribeFrom(GameEvent::RoundUpgradeReceived, this, &UIHandler::OnRoundUpgradeReceived);
    }
    if (_roundManager != nullptr) {
        _roundManager->UpgradeReached.Remove(_upgradeReachedHandler);
    }
    if (PanelSwitcher* switcher = _panelSwitcher.Get()) {
        switcher->ButtonClicked().Remove(_tabHandler);
    }
}

// Unlike ShowByPanelType, this gives Settings no special case: every type is looked up in the
// registry.
void UIHandler::ShowOnlyPanel(UIPanels type) {
    // Every screen hides, the wanted one too, so that it shows afresh (a new revive offer).
    for (const auto& panel : _panels) {
        if (BasePanel* p = panel.Get()) {
            p->Hide();
        }
    }
    if (BasePanel* shown = GetPanelByType(type)) {
        shown->Show();
    }
}

void UIHandler::ShowRevive() {
    ShowOnlyPanel(UIPanels::Revive);
}

void UIHandler::ShowBattle() {
    ShowOnlyPanel(UIPanels::Battle);
}

// Looks the panel up by class, not by reported type. Without a battle panel the request is
// dropped, while the two events below throw, because a returned reference cannot stand for "none".
void UIHandler::EnabledObjectSkillFeedback(bool enabled) {
    if (auto* battle = GetPanel<BattleRoundPanel>()) {
        battle->EnabledObjectSkillFeedback(enabled);
    }
}

// The event belongs to the revive panel, so the reference must not outlive that panel.
engine::Event<>& UIHandler::RewardGeted() {
    if (auto* revive = GetPanel<RevivePanel>()) {
        return revive->RewardGeted;
    }
    throw std::logic_error("UIHandler has no RevivePanel registered");
}

engine::Event<>& UIHandler::OnClickCloseButton() {
    if (auto* revive = GetPanel<RevivePanel>()) {
        return revive->OnClickCloseButton;
    }
    throw std::logic_error("UIHandler has no RevivePanel registered");
}

}  // namespace Velto::Runeclash::UI
