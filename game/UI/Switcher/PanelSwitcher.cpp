/*
 * Runs the bottom row of tabs: which are locked, which one is current, and which carry a badge.
 * Init locks everything but Battle, subscribes to the tabs and the round-restart event, then opens
 * what the saved level allows. A click, real or through ClickButton, passes through
 * OnButtonClicked, which moves the selection and tells listeners the tab's index. Each restart
 * checks the level again, and Unsubscribe undoes both kinds of subscription.
 */
#include "game/UI/Switcher/PanelSwitcher.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Skills/SkillBuyer.h"
#include "game/UI/Switcher/ContainedButton.h"
#include "game/UI/Switcher/ContainerButtonSizeChanger.h"
#include "game/UI/Switcher/SwitcherPanelButton.h"

namespace Velto::Runeclash::UI {

namespace {

// The enum values serve as positions in _panelButtons, so the tabs must be stored in the enum's
// order.
constexpr int kBattle = static_cast<int>(SwitcherButtonType::Battle);
constexpr int kUpgrade = static_cast<int>(SwitcherButtonType::Upgrade);
constexpr int kSkillBook = static_cast<int>(SwitcherButtonType::SkillBook);
constexpr int kTower = static_cast<int>(SwitcherButtonType::Tower);
constexpr int kShop = static_cast<int>(SwitcherButtonType::Shop);
constexpr float kRolloutFromY = -200.0f;
constexpr float kRolloutDuration = 0.5f;

}  // namespace

void PanelSwitcher::InjectFrom(engine::di::Container& container) {
    container.Inject(static_cast<BasePanel&>(*this));
    Construct(container.TryResolve<Data::GameBalance>(), container.TryResolve<DiceConfigsController>(),
              container.TryResolve<Data::PlayerSave>(),
              container.TryResolve<ResultOwnerSystem::ResultOwnersContainer>(),
              container.TryResolve<Velto_Runeclash::Skills::SkillBuyer>(),
              container.TryResolve<Velto_Runeclash::Skills::ResourceController>());
}

void PanelSwitcher::Construct(Data::GameBalance* balance, DiceConfigsController* diceConfigsController,
                              Data::PlayerSave* playerSave,
                              ResultOwnerSystem::ResultOwnersContainer* resultOwnersContainer,
                              Velto_Runeclash::Skills::SkillBuyer* skillBuyer,
                              Velto_Runeclash::Skills::ResourceController* resourceController) {
    _balance = balance;
    _diceConfigsController = diceConfigsController;
    _playerSave = playerSave;
    _resultOwnersContainer = resultOwnersContainer;
    _skillBuyer = skillBuyer;
    _resourceController = resourceController;
}

// The bus and the tabs hold handlers that point to this object, so they must be removed before it
// goes.
PanelSwitcher::~PanelSwitcher() {
    Unsubscribe();
}

// Throws for an empty slot. A negative index turns into a huge one in the cast and is rejected by
// at().
SwitcherPanelButton& PanelSwitcher::Tab(int index) const {
    SwitcherPanelButton* tab = _panelButtons.at(static_cast<std::size_t>(index)).Get();
    if (tab == nullptr) {
        throw std::logic_error("PanelSwitcher has no tab " + std::to_string(index));
    }
    return *tab;
}

// Tells the tab whether its neighbours are locked; at either end of the row the missing neighbour
// counts as not locked.
void PanelSwitcher::ResizeTab(int index, bool isActive) {
    const bool leftIsLock = index > 0 && Tab(index - 1).IsLocked();
    const bool rightIsLock = index + 1 < kTabCount && Tab(index + 1).IsLocked();
    Tab(index).ChangeSize(_duration, isActive, leftIsLock, rightIsLock);
}

void PanelSwitcher::Init() {
    if (_initialized) {
        throw std::logic_error("PanelSwitcher is initialised once");
    }
    for (int i = 0; i < kTabCount; ++i) {
        Tab(i);  // every tab is there before any is touched
    }
    // The resting position is taken here, before any rollout moves the row, because
    // RolloutBottomAnimation returns to it.
    if (_layoutGroup.Get() != nullptr) {
        _defaultLayoutAnchoredPos =
            engine::ui::RectTransform::Of(_layoutGroup->gameObject()).anchoredPosition();
    }
    for (int i = 0; i < kTabCount; ++i) {
        Tab(i).Init();
        if (i != kBattle) {
            Tab(i).Deactivate();
            Tab(i).Lock();
        }
    }
    // Battle is made current directly, not through OnButtonClicked, so no listener hears of a
    // click.
    _currentPanelButton = &Tab(kBattle);
    ResizeTab(kBattle, true);
    Tab(kBattle).Deactivate();

    for (int i = 0; i < kTabCount; ++i) {
        _tabHandlers[static_cast<std::size_t>(i)] =
            Tab(i).ButtonClicked().Add([this](SwitcherPanelButton& b) { OnButtonClicked(b); });
    }
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->SubscribeTo(GameEvent::RoundRequestRestart, this, &PanelSwitcher::OnRoundRequestRestart);
        // Remembers the bus actually used, so that Unsubscribe addresses that one without asking
        // EventBus() again.
        _subscribedBus = bus;
    }
    _initialized = true;

    // Comes before the Upgrade tab is unlocked below, because opening by level skips a tab that is
    // no longer locked.
    TryOpenByLevel();
    UpdateUpgradeBadge();
    UpdateSpellBookBadge();
    // Its look only: it becomes pressable when opened by level, or when every unlocked tab is activated.
    Tab(kUpgrade).Unlock();
}

void PanelSwitcher::OnRoundRequestRestart(GameEvent /*e*/, const std::any& /*payload*/) {
    // Opened first, so that a tab unlocked here lights its badge (a badge on a locked tab does nothing).
    TryOpenByLevel();
    UpdateUpgradeBadge();
    UpdateSpellBookBadge();
}

void PanelSwitcher::TryOpenByLevel() {
    if (_balance == nullptr || _playerSave == nullptr) {
        return;
    }
    // With OpenUpgradePanel at 3, a saved level of 2 gives n = 3 and opens the tab.
    const int n = _playerSave->GetCurrentLevel() + 1;
    const auto open = [this](int index, bool reached) {
        // Acts on locked tabs only; otherwise each restart would activate the current tab again
        // after its click had deactivated it.
        if (reached && Tab(index).IsLocked()) {
            Tab(index).Unlock();
            Tab(index).Activate();
        }
    };
    open(kUpgrade, n >= _balance->OpenUpgradePanel);
    open(kTower, n >= _balance->OpenOtherButtonTargetRound);
    open(kShop, n >= _balance->OpenOtherButtonTargetRound);
    open(kSkillBook, n >= _balance->OpenSpellBookPanel);
}

// True as soon as one owned die has enough of its resource for the cap at its current level.
bool PanelSwitcher::CanUpgradeSomeDie() const {
    if (_diceConfigsController == nullptr || _playerSave == nullptr || _resourceController == nullptr) {
        return false;
    }
    for (const DiceConfigsData& data : _diceConfigsController->DiceConfigsDatas()) {
        const auto& config = data.GetCurrentConfig();
        if (config == nullptr || config->DiceLevelsConfig == nullptr || !_playerSave->HasDice(config->Id)) {
            continue;
        }
        const int level = _playerSave->GetDiceUpgradeLvl(config->Id);
        const int levels = static_cast<int>(config->DiceLevelsConfig->Stats.size());
        // With 5 entries in Stats the valid levels are 0 to 4; a die at level 5 has no entry to
        // read and is passed over.
        if (level < 0 || level >= levels) {
            continue;
        }
        // Reaching the cap exactly is enough: with a cap of 20, holding 20 counts and 19 does not.
        if (_resourceController->Get(config->TypeResource()) >= config->GetDiceStatsByLvl(level).ExpCap) {
            return true;
        }
    }
    return false;
}

void PanelSwitcher::UpdateUpgradeBadge() {
    // During the tutorial the badge keeps whatever state it had.
    if (_isTutorial) {
        return;
    }
    Tab(kUpgrade).ChangeActiveStateUpgradeIcon(CanUpgradeSomeDie());
}

void PanelSwitcher::UpdateSpellBookBadge() {
    Tab(kSkillBook).ChangeActiveStateUpgradeIcon(_skillBuyer != nullptr && _skillBuyer->CanBuy());
}

// Moves the selection to the given tab. The badges are refreshed first, because the Upgrade badge
// is switched off at the end when that tab is the one pressed; the reverse order could light it
// again.
void PanelSwitcher::OnButtonClicked(SwitcherPanelButton& button) {
    UpdateUpgradeBadge();
    UpdateSpellBookBadge();
    if (button.Type() != SwitcherButtonType::Upgrade && _resultOwnersContainer != nullptr) {
        _resultOwnersContainer->HideRawCubes();
    }
    int index = -1;
    for (int i = 0; i < kTabCount; ++i) {
        // Compares addresses instead of types, so listeners receive the tab's real position. A
        // button outside the row leaves at the test below, with the selection unchanged.
        if (_panelButtons[static_cast<std::size_t>(i)].Get() == &button) {
            index = i;
        }
    }
    if (index < 0) {
        return;
    }
    if (SwitcherPanelButton* previous = _currentPanelButton.Get()) {
        // The previous tab is activated before the new one is deactivated. If both are the same
        // tab, the later steps win and it ends up as the current one.
        previous->Activate();
        for (int i = 0; i < kTabCount; ++i) {
            if (&Tab(i) == previous) {
                ResizeTab(i, false);
            }
        }
    }
    _currentPanelButton = &button;
    if (ContainerButtonSizeChanger* changer = _containerButtonSizeChanger.Get()) {
        // A tab without a ContainedButton passes null, which matches no button, so the whole row
        // takes the default width.
        changer->ChangeSize(button.gameObject().GetComponent<ContainedButton>());
    }
    // Listeners run when the current tab and the row's widths are already updated, but before the
    // tab itself is resized.
    _buttonClicked.Invoke(index);
    ResizeTab(index, true);
    // The Upgrade tab is not deactivated when it becomes current; it only loses its badge.
    if (button.Type() == SwitcherButtonType::Upgrade) {
        button.ChangeActiveStateUpgradeIcon(false);
    } else {
        button.Deactivate();
    }
}

// Selects a tab from code, even a locked one. The final Deactivate also covers the Upgrade tab,
// which OnButtonClicked leaves active.
void PanelSwitcher::ClickButton(int index) {
    SwitcherPanelButton& tab = Tab(index);
    OnButtonClicked(tab);
    tab.Unlock();
    tab.Deactivate();
}

// The excepted tab is left as it is, not activated. An index that matches no tab, such as -1,
// deactivates the whole row.
void PanelSwitcher::LockButtonsInTutorial(int buttonExeption) {
    _isTutorial = true;
    for (int i = 0; i < kTabCount; ++i) {
        if (i != buttonExeption) {
            Tab(i).Deactivate();
        }
    }
}

void PanelSwitcher::UnlockButtonsInTutorial(int buttonExeption) {
    // Lets the Upgrade badge follow the resources again, from the next refresh on.
    _isTutorial = false;
    for (int i = 0; i < kTabCount; ++i) {
        if (i != buttonExeption) {
            Tab(i).Activate();
        }
    }
}

SwitcherPanelButton* PanelSwitcher::GetSwitchPanel(SwitcherButtonType type) const {
    for (const auto& tab : _panelButtons) {
        if (tab.Get() != nullptr && tab->Type() == type) {
            return tab.Get();
        }
    }
    // When no tab has the type, the first slot is returned, and that is null if the slot is empty.
    return _panelButtons[0].Get();
}

void PanelSwitcher::RolloutBottomAnimation() {
    if (_layoutGroup.Get() == nullptr) {
        return;
    }
    engine::ui::RectTransform& row = engine::ui::RectTransform::Of(_layoutGroup->gameObject());
    // A rollout still running is stopped first, or two tweens would move the row at once.
    _rollout.Kill();
    row.SetAnchoredPosition({_defaultLayoutAnchoredPos.x, kRolloutFromY});
    // Only y changes, since the start already has the resting x: with a resting y of 0 the row
    // rises from -200 to 0. The lambdas hold a bare reference to the row, hence the link to its
    // object below.
    _rollout = engine::tween::To<glm::vec2>([&row] { return row.anchoredPosition(); },
                                            [&row](const glm::vec2& v) { row.SetAnchoredPosition(v); },
                                            _defaultLayoutAnchoredPos, kRolloutDuration);
    _rollout.SetLink(row.gameObject());
}

// Opens the tab without looking at the player's level, and leaves the selection and badges alone.
void PanelSwitcher::UnlockButton(int index) {
    Tab(index).Unlock();
    Tab(index).Activate();
}

// Can be called repeatedly, since each part clears its own marker.
void PanelSwitcher::Unsubscribe() {
    if (_subscribedBus != nullptr) {
        _subscribedBus->UnsubscribeFrom(GameEvent::RoundRequestRestart, this,
                                        &PanelSwitcher::OnRoundRequestRestart);
        _subscribedBus = nullptr;
    }
    if (_initialized) {
        for (int i = 0; i < kTabCount; ++i) {
            // Reads the slot directly because Tab() throws on a tab that is gone, and this also
            // runs from the destructor.
            if (SwitcherPanelButton* tab = _panelButtons[static_cast<std::size_t>(i)].Get()) {
                tab->ButtonClicked().Remove(_tabHandlers[static_cast<std::size_t>(i)]);
            }
        }
        _initialized = false;
    }
}

}  // namespace Velto::Runeclash::UI
