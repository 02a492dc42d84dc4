/*
 * Copies a slider's normalised value into an image's fill, and at setup plays the feedback that
 * matches the value.
 */
#include "game/UI/Settings/CustomSlider.h"

#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Velto::Runeclash::UI {

void CustomSlider::Setup(float initValue) {
    engine::ui::Slider* slider = _slider.Get();
    if (slider == nullptr) {
        return;
    }
    slider->SetValue(initValue);
    // Tests the slider's own value, not initValue, so clamping counts: with a minimum of 0, -0.5
    // plays _disabledPlayer.
    if (engine::ui::FeedbackPlayer* player =
            (slider->value() <= 0.0f ? _disabledPlayer : _enabledPlayer).Get()) {
        player->Play();
    }
    Update();
}

void CustomSlider::Update() {
    if (_slider.Get() != nullptr && _slicedFilledImage.Get() != nullptr) {
        _slicedFilledImage->SetFillAmount(_slider->normalizedValue());
    }
}

}  // namespace Velto::Runeclash::UI
