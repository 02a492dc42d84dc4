#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/tween/Sequence.h"
#include "game/UI/BasePanel.h"
#include "game/UI/EndReward/CurrencySettingsData.h"

namespace engine::render {
class Camera;
}
namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui
namespace Velto {
class DiceConfigsController;
}
namespace Velto::Runeclash::Data {
class DiceConfig;
class GameBalance;
class PlayerSave;
class SoundsConfig;
}  // namespace Velto::Runeclash::Data
namespace Velto::Velto_Runeclash::RoundReward {
class RewardManager;
class RoundRewardConfig;
}  // namespace Velto::Velto_Runeclash::RoundReward
namespace Velto::Velto_Runeclash::Skills {
class ResourceController;
}
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}
class IWatcher;

namespace Velto::Runeclash::UI {

class CurrencyViewBase;
class ExpirienceObject;
class KeyLockElement;
class RewardAnimator;
class RewardCubeAnimator;
class UIHandler;

// The end-reward screen: the counters step back to before the round's gains, the clouds close and open, the
// chest falls on the chest camera's spot and, once the player has swiped the key across the lock, opens and
// throws each reward's tokens to its counter (a reward without a counter throws none: it was granted all
// the same by the win or lose screen). The tab bar rolls in locked meanwhile. The wait for the tokens and
// the one for the die are each cut at 15 s of game time. Then the first die the player has reached and not
// yet owns is granted and rises out of the chest, and its pick-up button ends the screen; without one the
// screen ends at once. Ending dispatches RoundRequestRestart, once per showing.
class BattleEndRewardPanel final : public BasePanel {
public:
    using CurrencySettingsData = UI::CurrencySettingsData;

    static constexpr int kDelayMS = 210;
    static constexpr int kMaxTimeWaiting = 15000;  // milliseconds of game time

    // Authored.
    engine::Ref<RewardAnimator> _rewardAnimator;
    engine::Ref<KeyLockElement> _keyLockElement;
    engine::Ref<RewardCubeAnimator> _rewardCubeAnimator;
    std::vector<engine::Ref<CurrencyViewBase>> _currencyViews;
    engine::Ref<engine::ui::RectTransform> _leftCloudsPanel;
    engine::Ref<engine::ui::RectTransform> _rightCloudsPanel;
    float _targetPositionX = 960.0f;
    float _durationMove = 1.0f;
    float _delayUnfade = 0.5f;
    engine::Ref<engine::Transform> _tittle;
    engine::Ref<engine::ui::Button> _pickUpButton;
    // Draws the chest, tokens and die over the screens; on only while the screen shows.
    engine::Ref<engine::render::Camera> _modelsCamera;
    float _scaleDuration = 0.5f;
    bool _isIntaractiveOpenChest = true;
    bool _isOneCurrency = false;
    // The token templates, found by the names the round rewards give.
    std::vector<engine::TemplateRef<ExpirienceObject>> _tokenTemplates;

    using InjectBase = BasePanel;
    void InjectFrom(engine::di::Container& container) override;
    // Any may be missing (a screen's test): what needs it is then skipped.
    void Construct(UIHandler* uiHandler, Data::GameBalance* balance,
                   DiceConfigsController* diceConfigsController, IWatcher* watcher,
                   Data::PlayerSave* playerSave, ResultOwnerSystem::ResultOwnersContainer* board,
                   Data::SoundsConfig* sounds, Velto_Runeclash::RoundReward::RewardManager* rewardManager,
                   Velto_Runeclash::RoundReward::RoundRewardConfig* roundRewardConfig,
                   Velto_Runeclash::Skills::ResourceController* resourceController);

    UIPanels PanelType() const override { return UIPanels::BattleEndReward; }

    void Awake() override;
    void OnDestroy() override;

    // The pick-up step, as a press of its button does it (once per showing).
    void PickUp();

    // The first die of the balance's list the player does not own and has reached (its era's first
    // configuration); none when every reached die is owned.
    std::shared_ptr<Data::DiceConfig> FindNewDice() const;
    // The records the chest gets, one per prepared reward in order.
    std::vector<CurrencySettingsData> BuildSettings() const;
    // The die unlocked by this showing, until its pick-up; none otherwise.
    const std::shared_ptr<Data::DiceConfig>& NewDiceConfig() const { return _newDiceConfig; }
    bool ChestSequenceRunning() const { return _chestSequenceRunning; }
    int Restarts() const { return _restarts; }

protected:
    engine::async::Task<> OnShow() override;
    engine::async::Task<> OnHide() override;

private:
    void CloseClouds(engine::async::CancellationToken token);
    void OpenClouds(engine::async::CancellationToken token);
    void PrepareRewardAnimator();
    engine::async::Task<> ChestSequence(engine::async::CancellationToken token);
    engine::async::Task<> UnlockDice(std::shared_ptr<Data::DiceConfig> dice,
                                     engine::async::CancellationToken token);
    void ResetOwnedDiceChanges();
    void RequestRestart();
    void ShowTitleAndButton();
    engine::TemplateRef<ExpirienceObject> TokenTemplate(const std::string& name) const;

    UIHandler* _uiHandler = nullptr;
    Data::GameBalance* _balance = nullptr;
    DiceConfigsController* _diceConfigsController = nullptr;
    IWatcher* _watcher = nullptr;
    Data::PlayerSave* _playerSave = nullptr;
    ResultOwnerSystem::ResultOwnersContainer* _board = nullptr;
    Data::SoundsConfig* _sounds = nullptr;
    Velto_Runeclash::RoundReward::RewardManager* _rewardManager = nullptr;
    Velto_Runeclash::RoundReward::RoundRewardConfig* _roundRewardConfig = nullptr;
    Velto_Runeclash::Skills::ResourceController* _resourceController = nullptr;

    glm::vec2 _leftStart{0.0f};
    glm::vec2 _rightStart{0.0f};
    engine::tween::Sequence _sequence;
    std::shared_ptr<Data::DiceConfig> _newDiceConfig;
    engine::async::CancellationTokenSource _tokenSource;
    engine::EventHandlerId _pickUpHandler = 0;
    bool _awoken = false;
    bool _chestSequenceRunning = false;
    bool _ended = true;  // this showing has dispatched its RoundRequestRestart (or none is showing)
    int _restarts = 0;
};

}  // namespace Velto::Runeclash::UI
