#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Feedback.h"

namespace engine::ui {

// Moves a transform, in world space, from where it is when the feedback starts (its first write of a run) to
// where its destination is: position = from + (destination - from) * curve(t). The destination is a transform
// (followed while it moves), set when the player is built or later through its label (FeedbackPlayer::Find);
// without one the feedback writes nothing.
class PositionFeedback final : public Feedback {
public:
    explicit PositionFeedback(engine::Transform* target = nullptr, engine::Transform* destination = nullptr)
        : _target(target), _destination(destination) {}

    engine::Transform* target() const { return _target.Get(); }
    void SetTarget(engine::Transform* target) { _target = target; }
    engine::Transform* destination() const { return _destination.Get(); }
    void SetDestination(engine::Transform* destination) { _destination = destination; }

    void Capture() override;
    void Apply(float t) override;
    void Restore() override;
    void Trigger() override { _started = false; }

private:
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _destination;
    glm::vec3 _captured{0.0f};
    glm::vec3 _from{0.0f};
    bool _started = false;
};

}  // namespace engine::ui
