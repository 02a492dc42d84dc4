/*
 * Plays the button click clip when a toggle reports a state. Awake subscribes to the toggle on the
 * same object and keeps the id, OnValueChanged plays through the sound manager, and OnDestroy
 * unsubscribes. Until Construct has supplied both collaborators, a report passes in silence.
 */
#include "game/Sounds/UIGameToggleClickSound.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "game/Configs/SoundsConfig.h"
#include "game/SoundManager/SoundManager.h"
#include "game/UI/Settings/Toggle.h"

namespace Velto::Runeclash::Sounds {

void UIGameToggleClickSound::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void UIGameToggleClickSound::Construct(Velto::Runeclash::Data::SoundsConfig* sounds, SoundManager* manager) {
    _sounds = sounds;
    _manager = manager;
}

void UIGameToggleClickSound::Awake() {
    UIGame::Toggle* toggle = GetComponent<UIGame::Toggle>();
    if (toggle == nullptr) {
        throw std::logic_error("UIGameToggleClickSound on '" + gameObject().name() +
                               "' needs a toggle on its object");
    }
    _toggle = toggle;
    // The handler captures this, so OnDestroy has to remove it while the toggle lives on.
    _listener = toggle->StateChanged.Add([this](bool isOn) { OnValueChanged(isOn); });
}

void UIGameToggleClickSound::OnDestroy() {
    if (UIGame::Toggle* toggle = _toggle.Get()) {
        toggle->StateChanged.Remove(_listener);
    }
    _toggle.Reset();
}

// The state is ignored, so on and off sound alike.
void UIGameToggleClickSound::OnValueChanged(bool /*isOn*/) {
    if (_sounds != nullptr && _manager.Get() != nullptr) {
        _manager->PlaySound(_sounds->ButtonClick, false, 1.0f);
    }
}

}  // namespace Velto::Runeclash::Sounds
