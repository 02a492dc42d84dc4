#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class FeedbackPlayer;
class Image;
class Slider;
}  // namespace engine::ui

namespace Velto::Runeclash::UI {

// A volume slider drawn as a sliced image that fills up to the value; at 0 or below it plays its off
// feedback when set up, else its on feedback.
class CustomSlider final : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ui::Image> _slicedFilledImage;
    engine::Ref<engine::ui::Slider> _slider;
    engine::Ref<engine::ui::FeedbackPlayer> _enabledPlayer;
    engine::Ref<engine::ui::FeedbackPlayer> _disabledPlayer;

    engine::ui::Slider* Slider() const { return _slider.Get(); }

    // The slider's value (clamped to its range; its listeners hear a change), then the feedback.
    void Setup(float initValue);
    // The fill follows the slider's value.
    void Update() override;
};

}  // namespace Velto::Runeclash::UI
