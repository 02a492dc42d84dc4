#pragma once

#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::physics {
class Rigidbody;
}
namespace Velto::Utility {
class RigidbodyGravity;
}

namespace Velto::Runeclash::UI {

class CurrencyViewBase;

// One pooled reward token. Init throws it out of the chest with a random push and spin under its own
// gravity; once it has fallen back below twice its start height and settled for 0.5 s it jumps to the
// point in front of the main camera under its counter's icon, shrinking to half its size, hands the counter
// its load (Reward truncated) and goes back to the pool. Needs a Rigidbody and a RigidbodyGravity on its
// object (std::logic_error when it wakes without them).
class ExpirienceObject final : public engine::Component {
public:
    static constexpr float kMoveDur = 0.5f;

    // Authored.
    float _force = 30.0f;
    float _torque = 5.0f;
    float _jumpPower = 5.0f;
    int _jumpCount = 1;
    glm::vec3 _dirFrom{-0.3f, 1.0f, -0.3f};
    glm::vec3 _dirTo{0.3f, 1.0f, 0.3f};
    glm::vec3 _maxTorque{1.0f, 1.0f, 1.0f};

    // reward: what the token carries; Reward() is one more, so 2.5 adds 3 and 3.0 adds 4 on arrival.
    // target none: the token lands nowhere and goes back to the pool when its flight is over.
    void Init(CurrencyViewBase* target, float reward);

    bool IsAnimationPlaying() const { return _isAnimationPlaying; }
    float Reward() const { return _reward; }
    // The point it flies to, in front of the main camera under the target's icon; the start position
    // without a camera or icon.
    glm::vec3 TargetPoint() const;

    void Awake() override;

private:
    engine::async::Task<> Fly(int flight);
    void Arrive(int flight);

    engine::Ref<engine::physics::Rigidbody> _body;
    engine::Ref<Velto::Utility::RigidbodyGravity> _gravity;
    engine::Ref<CurrencyViewBase> _target;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _startScale{0.0f};
    float _reward = 0.0f;
    bool _isAnimationPlaying = false;
    int _flight = 0;  // grows at every Init, so a flight left from an earlier use stops
};

}  // namespace Velto::Runeclash::UI
