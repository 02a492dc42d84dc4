/*
 * Gives a toggle, a slider and a button one common face, so a screen can treat its rows alike.
 * Setup picks the control, subscribes to it and shows the initial state; toggle and slider changes
 * then pass through OnStateChanged, while a button raises OnClick with the key and saves nothing.
 * _listening and _handler serve whichever control was picked.
 */
#include "game/UI/Settings/SettingsContent.h"

#include <stdexcept>

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "game/UI/Settings/CustomSlider.h"
#include "game/UI/Settings/Toggle.h"

namespace Velto::Runeclash::UI {

void SettingsContent::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<SaveRepositoryManager>());
}

void SettingsContent::Setup(const GameSettings::Value& initialState) {
    if (_title.Get() != nullptr) {
        _title->SetText(_name);
    }
    if (UIGame::Toggle* toggle = _toggle.Get()) {
        if (!_listening) {
            // Subscribed before the toggle's Setup, which raises StateChanged at once: the initial
            // state therefore passes through OnStateChanged and is saved too.
            _handler = toggle->StateChanged.Add([this](bool state) { OnStateChanged(state); });
            _listening = true;
        }
        const bool* state = std::get_if<bool>(&initialState);
        // A value of another type shows as off; in a slider row it shows as 0.
        toggle->Setup(state != nullptr && *state);
        return;
    }
    if (CustomSlider* slider = _customSlider.Get()) {
        if (!_listening && slider->Slider() != nullptr) {
            _handler = slider->Slider()->onValueChanged().AddListener(
                [this](float value) { OnStateChanged(value); });
            _listening = true;
        }
        const float* value = std::get_if<float>(&initialState);
        slider->Setup(value != nullptr ? *value : 0.0f);
        return;
    }
    if (_button.Get() == nullptr) {
        throw std::logic_error("No button assigned");
    }
    if (!_listening) {
        _handler = _button->onClick().AddListener([this] { OnClick.Invoke(_key); });
        _listening = true;
    }
}

void SettingsContent::OnStateChanged(const GameSettings::Value& value) {
    // Listeners hear the change before it is written, and hear it even when there is no save
    // manager.
    StateChanged.Invoke(_key, value);
    if (_saves == nullptr) {
        return;
    }
    if (const bool* state = std::get_if<bool>(&value)) {
        _saves->Save(_key, *state);
    } else if (const float* number = std::get_if<float>(&value)) {
        _saves->Save(_key, *number);
    }
}

void SettingsContent::OnDestroy() {
    if (!_listening) {
        return;
    }
    _listening = false;
    // Tests the controls in the same order as Setup, because _handler belongs to the first one
    // found there.
    if (UIGame::Toggle* toggle = _toggle.Get()) {
        toggle->StateChanged.Remove(_handler);
    } else if (CustomSlider* slider = _customSlider.Get(); slider != nullptr && slider->Slider() != nullptr) {
        slider->Slider()->onValueChanged().RemoveListener(_handler);
    } else if (_button.Get() != nullptr) {
        _button->onClick().RemoveListener(_handler);
    }
}

}  // namespace Velto::Runeclash::UI
