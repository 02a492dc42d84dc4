#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/Skills/Currency/TypeResource.h"
#include "game/UI/BasePanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class FeedbackPlayer;
class Image;
class Text;
}  // namespace engine::ui
namespace Velto::IAPShop {
class ShopItemManager;
}
namespace Velto::Runeclash::Data {
class GameBalance;
class PlayerSave;
}  // namespace Velto::Runeclash::Data
namespace Velto::Velto_Runeclash::Skills {
class IResourceController;
class SkillBuyCounter;
class SkillCostGetter;
}  // namespace Velto::Velto_Runeclash::Skills
class Level;

namespace Velto::Runeclash::UI {

class ITimerRewardCurrency;
class IslandsViewController;
class ProgressStageBar;
class RewardTimerButton;
class TimerRewardCurrency;

// The lobby between rounds: the battle button, the browser of era islands with the era's stage bar, the
// free-gems button on its cool-down and the side buttons. Only the island of the player's era can start the
// battle, and a press starts at most one round per visit (every refresh of the lobby allows one press). From
// the level that opens the other tabs, the starter offer shows while it may be offered, then the premium
// offer; both follow every counted use of a shop item.
class StartPanel final : public BasePanel {
public:
    // The free-gems amount draws from a generator of its own, so the lobby takes nothing from the battles'.
    static constexpr unsigned long long kRewardSeed = 0x9e3779b9;

    // Authored (any may be missing in a screen's test).
    engine::Ref<engine::ui::Button> _battleButton;
    engine::Ref<ProgressStageBar> _progressStageBar;
    Velto_Runeclash::Skills::TypeResource _typeResource = Velto_Runeclash::Skills::TypeResource::Rubin;
    engine::Ref<IslandsViewController> _islandsViewController;
    engine::Ref<engine::ui::Image> _battleIdcon;
    engine::Ref<engine::ui::Text> _battleText;
    engine::Ref<engine::GameObject> _battleButtonVfx;
    engine::Ref<engine::ui::FeedbackPlayer> _shine;
    glm::vec4 _fadeColor{0.55f, 0.55f, 0.55f, 1.0f};
    engine::Ref<engine::GameObject> _buttonsPopUp;
    engine::Ref<engine::GameObject> _starterPackButton;
    engine::Ref<engine::GameObject> _premiumPackButton;
    engine::Ref<RewardTimerButton> _rewardGemsButton;

    UIPanels PanelType() const override { return UIPanels::Start; }

    using InjectBase = BasePanel;
    void InjectFrom(engine::di::Container& container) override;
    void Construct(Data::GameBalance* balance, Data::PlayerSave* playerSave,
                   Velto_Runeclash::Skills::IResourceController* resourceController,
                   Velto_Runeclash::Skills::SkillCostGetter* skillCostGetter,
                   Velto_Runeclash::Skills::SkillBuyCounter* skillBuyCounter);

    void Awake() override;
    void OnDestroy() override;
    // Once, from the shell: the level, and the free-gems cool-down (may be none, or one the button cannot
    // run: the button stays hidden then). The cool-down must outlive the panel.
    void Init(Level* level, ITimerRewardCurrency* timerRewardCurrency);

    // The battle button's step.
    void StartBattle();
    // Refreshes the lobby (each show): the islands back on the era, the era's bar, the battle button
    // pressable and a press allowed again, the free-gems and side buttons.
    void UpdateInfo();
    void ChangeStartBattleButtonActiveState(bool isActive);
    void ChangeLockSwitchIslandButtons(bool isUnlock);

    bool IsStartPressed() const { return _isStartPressed; }
    int BattlesStarted() const { return _battlesStarted; }
    bool IsBattleButtonActive() const { return _battleActive; }
    int Reward() const { return _reward; }

protected:
    engine::async::Task<> OnShow() override;

private:
    void ChangeActiveStateBattleButton(bool active);
    void OnIslandChanged(int index);
    void UpdateRewardButton();
    // The starter and premium offer buttons and the side-button container.
    void UpdateOfferButtons();
    void OnRewardGeted();
    int SavedLevel() const;

    Data::GameBalance* _balance = nullptr;
    Data::PlayerSave* _playerSave = nullptr;
    Velto_Runeclash::Skills::IResourceController* _resourceController = nullptr;
    Velto_Runeclash::Skills::SkillCostGetter* _skillCostGetter = nullptr;
    Velto_Runeclash::Skills::SkillBuyCounter* _skillBuyCounter = nullptr;
    Level* _level = nullptr;
    std::shared_ptr<TimerRewardCurrency> _timer;
    bool _isStartPressed = false;
    bool _isFirstTimeShow = true;
    bool _battleActive = true;
    int _reward = 0;
    int _battlesStarted = 0;
    engine::tween::Tween _battleScale;
    engine::Random _random{kRewardSeed};
    engine::EventHandlerId _clickHandler = 0;
    engine::EventHandlerId _islandHandler = 0;
    engine::EventHandlerId _rewardHandler = 0;
    Velto::IAPShop::ShopItemManager* _shopItemManager = nullptr;
    engine::EventHandlerId _usedItemHandler = 0;
    bool _listening = false;
    bool _initialised = false;
};

}  // namespace Velto::Runeclash::UI
