#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Sequence.h"

namespace engine::render {
class ParticleSystem;
}
namespace engine::ui {
class Image;
}
namespace Velto::Runeclash::Data {
class DiceConfig;
class GameBalance;
class PlayerSave;
}  // namespace Velto::Runeclash::Data
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}

namespace Velto::Runeclash::UI {

class ElementRotator;
class RewardAnimator;

// The reveal of a newly won die: its model (the rotator at index die id − 1) jumps out of the chest while
// growing, turning and darkening the screen behind; at the top the callback runs; then it settles and
// spins. The rotators are checked against the balance's dice when it wakes (std::invalid_argument naming a
// die without one); a die outside them is not shown (the callback still runs and the reveal is over at once).
class RewardCubeAnimator final : public engine::Component, public engine::di::IInjectable {
public:
    // Authored.
    std::vector<engine::Ref<ElementRotator>> _elementRotators;
    engine::Ref<engine::ui::Image> _fadePanel;
    engine::Ref<engine::render::ParticleSystem> _outlineVFX;
    engine::Ref<engine::render::ParticleSystem> _sparksVFX;
    engine::Ref<engine::render::ParticleSystem> _lightVFX;
    std::string _openSFX;
    glm::vec3 _spawnOffset{0.0f, 0.5f, 0.0f};
    glm::vec3 _targetPositionCube{0.0f, 3.0f, 0.0f};  // world
    glm::vec3 _targetRotateUp{0.0f, 360.0f, 0.0f};
    glm::vec3 _targetScaleCubeStepOne{1.6f, 1.6f, 1.6f};
    glm::vec3 _targetScaleCubeStepTwo{1.2f, 1.2f, 1.2f};
    float _jumpPower = 5.0f;
    float _moveDurationCube = 0.8f;
    float _rotateDuration = 0.8f;
    float _moveScaleCube = 0.3f;
    float _rotateOvershoot = 10.0f;
    float _targetValue = 0.9f;

    void InjectFrom(engine::di::Container& container) override;
    void Construct(Data::GameBalance* balance);
    void Awake() override;
    void OnDestroy() override;

    void ShowRewardCube(std::shared_ptr<Data::DiceConfig> dice, RewardAnimator* chest,
                        Data::PlayerSave* playerSave, ResultOwnerSystem::ResultOwnersContainer* board,
                        Data::GameBalance* balance, std::function<void()> callback);
    engine::async::Task<> WaitForAnimationOver();
    void HideAnimator();

    bool IsAnimationRunning() const { return _isAnimationRunning; }
    // The rotator of the die being shown; none when none is.
    ElementRotator* CurrentRotator() const { return _currentRotator.Get(); }

private:
    Data::GameBalance* _balance = nullptr;
    engine::Ref<ElementRotator> _currentRotator;
    engine::tween::Sequence _sequence;
    bool _isAnimationRunning = false;
    glm::vec4 _fadeColor{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Velto::Runeclash::UI
