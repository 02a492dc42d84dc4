#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "game/ResultOwnerSystem/Cube/CubeAsset.h"

namespace engine {
class Transform;
}
namespace Velto::Runeclash {
class DiceBoardSpot;
}

namespace ResultOwnerSystem {

class Cube;

// Plays a die's tween sequences in game time: the idle pulse, the throw, the drop onto a board spot and the
// slide off the board. At most one sequence runs; every new animation kills the running one without its
// completion, so an interrupted throw raises nothing.
class CubeAnimator {
public:
    static constexpr float kMoveOutDur = 3.0f;  // seconds of the slide off the board

    CubeAnimator(Cube& cube, engine::Transform& model);
    ~CubeAnimator();
    CubeAnimator(const CubeAnimator&) = delete;
    CubeAnimator& operator=(const CubeAnimator&) = delete;

    // The model's scale pulses for ever (while the render system draws; else it rests at its default scale);
    // nothing while the die leaves the board.
    void PlayIdleAnimation();
    // Jump and turn to the current face, then the landing bounce; JumpAnimationEnded at its end. Nothing
    // while the die leaves the board.
    void PlayJumpAnimation();
    // From above the screen onto the spot in two legs; RequestAnimationEnded at its end.
    void PlayRequestAnimation(Velto::Runeclash::DiceBoardSpot& spot);
    // To the target over kMoveOutDur while the model goes back to its local origin; HideAnimationEnded at its
    // end.
    void PlayHideAnimation(const glm::vec3& target);
    // The rest pose on a spot: shown again, `pos` kept, the model's world angles kept, the model at its
    // origin.
    void SetDefaultPos(const glm::vec3& pos);
    void SetDefaultSale();
    // The landing feedback: ground-contact sound, light haptic, ground-contact particles.
    void OnGroundReached();
    void Kill();

    bool IsHiden() const { return _isHiden; }
    const glm::vec3& DefaultScale() const { return _defaultScale; }
    const glm::vec3& ModelStartPos() const { return _modelStartPos; }
    const glm::vec3& ModelStartRotation() const { return _modelStartRotation; }
    const engine::tween::Sequence& CurrentSequence() const { return _sequence; }
    // How many landings (throws that reached the ground) this die has had.
    int GroundContactCount() const { return _groundContacts; }

    engine::Event<>& JumpAnimationEnded() { return _jumpAnimationEnded; }
    engine::Event<>& HideAnimationEnded() { return _hideAnimationEnded; }
    engine::Event<>& RequestAnimationEnded() { return _requestAnimationEnded; }

private:
    void NewSequence();

    Cube& _cube;
    const CubeAsset& _cubeAsset;
    engine::Transform& _model;
    bool _isHiden = false;
    glm::vec3 _defaultScale{1.0f};
    glm::vec3 _modelStartPos{0.0f};
    glm::vec3 _modelStartRotation{0.0f};
    engine::tween::Sequence _sequence;
    int _groundContacts = 0;
    // Completions that fire after the animator has gone must not reach it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    engine::Event<> _jumpAnimationEnded;
    engine::Event<> _hideAnimationEnded;
    engine::Event<> _requestAnimationEnded;
};

}  // namespace ResultOwnerSystem
