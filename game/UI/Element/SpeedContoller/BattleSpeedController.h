#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

namespace engine {
class GameObject;
}
namespace Velto {
class GlobalGameEventBus;
}
namespace Velto::Runeclash::Data {
class GameBalance;
class PlayerSave;
}  // namespace Velto::Runeclash::Data
class BattleSpeedButton;

// The battle-speed selector of the battle screen: cycles through the balance's speed choices, saves the
// chosen index in the profile and announces the factor on the bus (RoundTimeSpeedReceived). It announces the
// saved choice each time it is enabled, so the chosen speed applies in every battle while it sits on the
// battle screen, which shows after each round start.
class BattleSpeedController : public engine::Component, public engine::di::IInjectable {
public:
    // Runs the injection method below (its collaborators are complete only in the source).
    void InjectFrom(engine::di::Container& container) override;

    void Inject(Velto::Runeclash::Data::GameBalance* gameBalance, Velto::GlobalGameEventBus* eventBus,
                Velto::Runeclash::Data::PlayerSave* playerSave);

    // The authored objects that the selector hides when it is enabled.
    void SetRewardSpeedObjects(std::vector<engine::GameObject*> objects) {
        _rewardSpeedObject = std::move(objects);
    }

    // Finds the speed button among the children and reads the saved index (0 when the balance has no such
    // entry any more).
    void Awake() override;
    // Shows the button, hides the reward objects and announces the current factor.
    void OnEnable() override;

    // The next choice (after the last, the first): announced and saved at once.
    void ClickSpeedUp();

    int IndexSpeedMultiplier() const { return _indexSpeedMultiplier; }
    // The factor of the current choice; 1 when the balance has none.
    float CurrentMultiplier() const;
    BattleSpeedButton* SpeedButton() const { return _battleSpeedButton.Get(); }

private:
    int ChoiceCount() const;
    void Publish() const;

    engine::Ref<BattleSpeedButton> _battleSpeedButton;
    std::vector<engine::GameObject*> _rewardSpeedObject;
    int _indexSpeedMultiplier = 0;

    Velto::Runeclash::Data::GameBalance* _gameBalance = nullptr;
    Velto::GlobalGameEventBus* _eventBus = nullptr;
    Velto::Runeclash::Data::PlayerSave* _playerSave = nullptr;
};
