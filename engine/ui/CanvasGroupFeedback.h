#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Feedback.h"

namespace engine::ui {

// Fades a canvas group: alpha = RemapZero + (RemapOne - RemapZero) * curve(t). A fade in is 0 -> 1, a fade
// out the same step with the two ends swapped.
class CanvasGroupFeedback final : public Feedback {
public:
    explicit CanvasGroupFeedback(CanvasGroup* target = nullptr) : _target(target) {}

    float RemapZero = 0.0f;
    float RemapOne = 1.0f;

    CanvasGroup* target() const { return _target.Get(); }
    void SetTarget(CanvasGroup* target) { _target = target; }

    void Capture() override;
    void Apply(float t) override;
    void Restore() override;

private:
    engine::Ref<CanvasGroup> _target;
    float _captured = 1.0f;
};

}  // namespace engine::ui
