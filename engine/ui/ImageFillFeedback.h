#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Feedback.h"
#include "engine/ui/Image.h"

namespace engine::ui {

// Fills an image: fill amount = RemapZero + (RemapOne - RemapZero) * curve(t), clamped to [0, 1] by the
// image.
class ImageFillFeedback final : public Feedback {
public:
    explicit ImageFillFeedback(Image* target = nullptr) : _target(target) {}

    float RemapZero = 0.0f;
    float RemapOne = 1.0f;

    Image* target() const { return _target.Get(); }
    void SetTarget(Image* target) { _target = target; }

    void Capture() override;
    void Apply(float t) override;
    void Restore() override;

private:
    engine::Ref<Image> _target;
    float _captured = 1.0f;
};

}  // namespace engine::ui
