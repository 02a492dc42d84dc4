/*
 * Binds a button's click event to a sound picked by kind. Awake adds the listener and keeps its
 * id, OnClick maps the kind to a clip name through ClipOf and hands it to the sound manager, and
 * OnDestroy removes the listener. The collaborators are read at the click, so Construct may run
 * before or after Awake.
 */
#include "game/Sounds/ButtonClickSound.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "game/Configs/SoundsConfig.h"
#include "game/SoundManager/SoundManager.h"

namespace Velto::Runeclash::Sounds {

void ButtonClickSound::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void ButtonClickSound::Construct(Velto::Runeclash::Data::SoundsConfig* sounds, SoundManager* manager) {
    _sounds = sounds;
    _manager = manager;
}

std::string ButtonClickSound::ClipOf(const Velto::Runeclash::Data::SoundsConfig& sounds,
                                     TypeClickSound type) {
    switch (type) {
        case TypeClickSound::Default:
            return sounds.ButtonClick;
        case TypeClickSound::Arrow:
            return sounds.ArrowClick;
        case TypeClickSound::OpenScreen:
            return sounds.OpenScreen;
        case TypeClickSound::OpenWindow:
            return sounds.OpenWindow;
    }
    // Reached only by a value outside the enum, such as a cast integer; OnClick plays nothing for
    // the empty name.
    return {};
}

void ButtonClickSound::Awake() {
    engine::ui::Button* button = GetComponent<engine::ui::Button>();
    if (button == nullptr) {
        throw std::logic_error("ButtonClickSound on '" + gameObject().name() +
                               "' needs a button on its object");
    }
    _button = button;
    // The listener captures this, so it must not outlive the component; the id is what OnDestroy
    // needs to remove it.
    _listener = button->onClick().AddListener([this] { OnClick(); });
}

void ButtonClickSound::OnDestroy() {
    if (engine::ui::Button* button = _button.Get()) {
        button->onClick().RemoveListener(_listener);
    }
    _button.Reset();
}

void ButtonClickSound::OnClick() {
    if (_sounds == nullptr || _manager.Get() == nullptr) {
        return;
    }
    const std::string clip = ClipOf(*_sounds, _typeClickSound);
    if (!clip.empty()) {
        _manager->PlaySound(clip, false, 1.0f);
    }
}

}  // namespace Velto::Runeclash::Sounds
