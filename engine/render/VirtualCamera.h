#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine::render {

// A camera placement that the camera brain can show. Of the enabled ones the highest priority is shown (on a
// tie, the one enabled last). It stands at its own transform, or at the follow target plus followOffset, and
// looks along its own forward, or at the look-at target. The noise stage shakes it by amplitudeGain.
class VirtualCamera : public engine::Component {
public:
    int priority() const { return _priority; }
    void SetPriority(int value) { _priority = value; }

    engine::Transform* follow() const { return _follow.Get(); }
    engine::Transform* lookAt() const { return _lookAt.Get(); }
    void SetFollow(engine::Transform* target) { _follow = target; }
    void SetLookAt(engine::Transform* target) { _lookAt = target; }
    const glm::vec3& followOffset() const { return _followOffset; }
    void SetFollowOffset(const glm::vec3& value) { _followOffset = value; }

    // The lens: vertical field of view in degrees.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    // Noise stage: 0 is still; 1 moves the view by about a tenth of a unit and a degree.
    float amplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float value) { _amplitudeGain = value; }
    float frequencyGain() const { return _frequencyGain; }
    void SetFrequencyGain(float value) { _frequencyGain = value; }

    glm::vec3 DesiredPosition() const;
    glm::quat DesiredRotation() const;
    // Grows each time it becomes enabled, for the tie rule.
    long long activationStamp() const { return _activationStamp; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int _priority = 10;
    engine::Ref<engine::Transform> _follow;
    engine::Ref<engine::Transform> _lookAt;
    glm::vec3 _followOffset{0.0f};
    float _fieldOfView = 60.0f;
    float _amplitudeGain = 0.0f;
    float _frequencyGain = 1.0f;
    long long _activationStamp = 0;
    bool _registered = false;
};

}  // namespace engine::render
