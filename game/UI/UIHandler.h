#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "game/Configs/Upgrades/TypeTriggerUpgrade.h"
#include "game/Players/IPlayersScreens.h"
#include "game/Skills/Currency/TypeResource.h"
#include "game/UI/BasePanel.h"
#include "game/UI/EndReward/ExpViewPanel.h"
#include "game/UI/RewardTimer/ITimerRewardCurrency.h"
#include "game/UI/RewardTimer/TimerRewardType.h"
#include "game/Utils/GameEvent.h"

class HealthBarsContainer;
class Level;
class RoundDataManager;

namespace engine {
class IWallClock;
}
namespace engine::ui {
class RectTransform;
}
namespace Velto {
class ISController;
class TutorialManagersController;
}  // namespace Velto
namespace Velto::Runeclash::Data {
class GameBalance;
class PlayerSave;
}  // namespace Velto::Runeclash::Data

namespace Velto::Runeclash::UI {

class PanelSwitcher;
class SettingsButtonWidget;
class SpellBookPanel;
class StartPanel;
class UpgradePanel;

// The game scene's screen shell: the registry of screens, one shown at a time by its type; it switches
// screens on the round's events and on the tab bar's presses, advances the interstitial controller's clock
// and the two reward cool-downs every frame, and hands other parts the panels they need.
//
// Screen flow: lobby -> RoundStarted -> battle -> RoundEnded -> win or lose (an era-changing win goes
// straight to RoundRequestRestart) -> RoundEndRewardReached -> end reward -> RoundRequestRestart -> lobby, or
// the era-change screen whose continue leads to the lobby.
class UIHandler final : public engine::Component, public engine::di::IInjectable, public IPlayersScreens {
public:
    // Makes a reward cool-down (minutes of real time, the profile, which reward).
    using TimerFactory = std::function<std::unique_ptr<ITimerRewardCurrency>(
        float cooldownMinutes, Data::PlayerSave* playerSave, TimerRewardType type)>;

    // Authored.
    std::vector<engine::Ref<BasePanel>> _panels;
    engine::Ref<PanelSwitcher> _panelSwitcher;
    engine::Ref<UpgradePanel> _upgradePanel;
    engine::Ref<BasePanel> _towerPanel;
    engine::Ref<BasePanel> _shopPanel;
    engine::Ref<BasePanel> _settingsPanel;
    engine::Ref<HealthBarsContainer> _healthBarsContainer;
    engine::Ref<SettingsButtonWidget> _settingsButtonWidget;
    engine::Ref<BasePanel> _expViewPanel;
    engine::Ref<SpellBookPanel> _spellBookPanel;
    engine::Ref<TutorialManagersController> _tutorialManagersController;  // none: no tutorials
    // The reward cool-downs' maker; empty: the saved cool-downs on the project's wall clock
    // (TimerRewardCurrency), or, without a clock or a profile, cool-downs that never run
    // (NullTimerRewardCurrency).
    TimerFactory _timerFactory;

    void InjectFrom(engine::di::Container& container) override;
    // Any may be missing (a screen's test): what needs it then does nothing.
    void Construct(GlobalGameEventBus* eventBus, RoundDataManager* roundManager, Data::PlayerSave* playerSave,
                   Data::GameBalance* balance, ISController* iSController);

    // Once, from the entry point, after the level, the players and the board. Throws std::logic_error
    // without a tab bar, or when called twice.
    void Init(Level* level);

    // Settings: the settings screen over whatever is shown, hiding nothing. Any other type: every
    // registered screen hidden, then the first registered one of that type shown (none: nothing shown).
    void ShowByPanelType(UIPanels type);
    // The lobby with the settings button, the tab bar and, from the spell book's level on, the experience
    // panel.
    void ShowLobby();

    // The first registered panel that is a T; none when no panel is.
    template <class T>
    T* GetPanel() const {
        for (const auto& panel : _panels) {
            if (auto* typed = dynamic_cast<T*>(panel.Get())) {
                return typed;
            }
        }
        return nullptr;
    }
    // The first registered panel reporting that type; none when no panel does.
    BasePanel* GetPanelByType(UIPanels type) const;
    // The experience panel's first currency view of type T; none without that panel or such a view.
    template <class T>
    T* GetView() const {
        ExpViewPanel* panel = ExpPanel();
        return panel != nullptr ? panel->GetView<T>() : nullptr;
    }
    // The experience panel's first counter of that resource (the end-reward tokens fly there); none when no
    // counter carries it (gold and gems, as a rule).
    CurrencyViewBase* GetDiceExpViewTarget(Velto_Runeclash::Skills::TypeResource type) const;

    HealthBarsContainer* HealthBars() const { return _healthBarsContainer.Get(); }
    // --- IPlayersScreens ---
    // Hide every registered screen and show the revive screen, or the battle screen.
    void ShowRevive() override;
    void ShowBattle() override;
    void EnabledObjectSkillFeedback(bool enabled) override;
    // The registered RevivePanel's events; throw std::logic_error when none is registered.
    engine::Event<>& RewardGeted() override;
    engine::Event<>& OnClickCloseButton() override;

    PanelSwitcher* GetPanelSwitcher() const { return _panelSwitcher.Get(); }
    StartPanel* GetStartPanel() const { return _startPanel.Get(); }
    ITimerRewardCurrency* RewardGemsTimer() const { return _rewardGemsTimer.get(); }
    ITimerRewardCurrency* RewardSkillTimer() const { return _rewardSkillTimer.get(); }
    bool Initialized() const { return _level != nullptr; }

    // The frame step: the interstitial controller's clock, then the gems and the skill cool-downs.
    void Update() override;
    // Drops every subscription of Init.
    void OnDestroy() override;

private:
    ExpViewPanel* ExpPanel() const { return dynamic_cast<ExpViewPanel*>(_expViewPanel.Get()); }
    void ShowOnlyPanel(UIPanels type);
    void HideAll();
    void ShowPanel(BasePanel* panel);
    void HidePanel(BasePanel* panel);
    void SetSettingsButtonShown(bool shown);
    int SavedLevel() const;
    int OpenSpellBookPanel() const;

    void OnRoundStarted(GameEvent e, const std::any& payload);
    void OnRoundEnded(GameEvent e, const std::any& payload);
    void OnRoundEndRewardReached(GameEvent e, const std::any& payload);
    void OnRoundRequestRestart(GameEvent e, const std::any& payload);
    void OnRoundUpgradeReceived(GameEvent e, const std::any& payload);
    void OnUpgradeReached(TypeTriggerUpgrade type);
    void OnTabClicked(int index);
    void Unsubscribe();

    std::unique_ptr<ITimerRewardCurrency> _rewardGemsTimer;
    std::unique_ptr<ITimerRewardCurrency> _rewardSkillTimer;
    Level* _level = nullptr;
    engine::Ref<StartPanel> _startPanel;
    GlobalGameEventBus* _eventBus = nullptr;
    RoundDataManager* _roundManager = nullptr;
    Data::PlayerSave* _playerSave = nullptr;
    Data::GameBalance* _balance = nullptr;
    ISController* _iSController = nullptr;
    const engine::IWallClock* _wallClock = nullptr;

    bool _subscribed = false;
    engine::EventHandlerId _upgradeReachedHandler = 0;
    engine::EventHandlerId _tabHandler = 0;
};

}  // namespace Velto::Runeclash::UI
