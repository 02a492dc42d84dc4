#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TemplateRef.h"
#include "game/ResultOwnerSystem/Cube/CubeAsset.h"
#include "game/ResultOwnerSystem/Cube/ResultProperties.h"

namespace engine {
class Transform;
}
namespace engine::render {
class MeshRenderer;
}
namespace Velto {
class DiceConfigsController;
class GlobalGameEventBus;
}  // namespace Velto
namespace Velto::Runeclash {
class BorderConfig;
class DiceBoardSpot;
}  // namespace Velto::Runeclash
namespace Velto::Runeclash::Data {
class PlayerSave;
}
class ParticleController;

namespace ResultOwnerSystem {

class Border;
class CubeAnimator;

// The die in a holder: six faces with their results, the throw that picks a face, and the animations. The
// face results are filled from the die's configuration at its saved level when the die is made and at every
// round start.
class Cube final : public engine::Component {
public:
    static constexpr float kBuffEffectHeight = 1.15f;

    Cube();
    ~Cube() override;

    // Once, by the holder: makes the animator, labels every face and fills it.
    void Init(Velto::DiceConfigsController* diceConfigsController, Velto::GlobalGameEventBus* eventBus,
              Velto::Runeclash::Data::PlayerSave* playerSave, int diceId);
    // A throw: a uniform pick in the face table; the first face with that label becomes the current face and
    // its result is returned. A label that no face carries gives a new, empty result (no units) and keeps the
    // current face.
    std::shared_ptr<ResultProperties> GetRandomResult();
    void PlayJumpAnimation();
    void PlayIdleAnimation();
    void PlayRequestAnimation(Velto::Runeclash::DiceBoardSpot& spot);
    void PlayHideAnimation(const glm::vec3& target);
    // Cuts a slide off the board short: no HideAnimationEnded, the model back at rest as at the slide's end.
    void StopHideAnimation();
    // The face-upgrade effect; ends by raising StartMoveAnimationEnded.
    void Upgrade();
    void AnimateBorders();

    const CubeAsset& GetCubeAsset() const { return *_cubeAsset; }
    const std::vector<Border*>& Borders() const { return _borders; }
    const std::vector<Velto::Runeclash::BorderConfig*>& BorderConfigs() const { return _borderConfigs; }
    CubeAnimator* Animator() const { return _cubeAnimator.get(); }
    engine::render::MeshRenderer* CubeMesh() const { return _cubeMesh; }
    engine::Transform* Model() const { return _model; }
    Border* CurrentBorder() const { return _currentBorder; }
    bool IsGrounded() const { return _isGrounded; }

    engine::Event<>& JumpAnimationEnded() { return _jumpAnimationEnded; }
    engine::Event<>& StartMoveAnimationEnded() { return _startMoveAnimationEnded; }
    engine::Event<>& HideAnimationEnded() { return _hideAnimationEnded; }
    engine::Event<>& RequestAnimationEnded() { return _requestAnimationEnded; }

    void OnDestroy() override;

    // Authored.
    std::shared_ptr<CubeAsset> _cubeAsset;
    engine::TemplateRef<ParticleController> _buffEffect;
    engine::Transform* _model = nullptr;
    engine::render::MeshRenderer* _cubeMesh = nullptr;
    std::vector<Border*> _borders;

private:
    void OnJumpAnimationEnded();
    void OnStartMoveAnimationEnded();
    void OnHideAnimationEnded();
    void OnRequestAnimationEnded();
    void DropAnimatorSubscriptions();

    std::unique_ptr<CubeAnimator> _cubeAnimator;
    std::vector<Velto::Runeclash::BorderConfig*> _borderConfigs;
    Border* _currentBorder = nullptr;
    bool _isGrounded = true;
    engine::EventHandlerId _jumpHandler = 0;
    engine::EventHandlerId _hideHandler = 0;
    engine::EventHandlerId _requestHandler = 0;
    engine::Event<> _jumpAnimationEnded;
    engine::Event<> _startMoveAnimationEnded;
    engine::Event<> _hideAnimationEnded;
    engine::Event<> _requestAnimationEnded;
};

}  // namespace ResultOwnerSystem
