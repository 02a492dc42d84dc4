/*
 * Plays the card click clip when an assigned button is clicked. Awake hooks the button, OnClick
 * reads the collaborators at the click, and OnDestroy unhooks.
 */
#include "game/Sounds/CardClickSound.h"

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "game/Configs/SoundsConfig.h"
#include "game/SoundManager/SoundManager.h"

namespace Velto::Runeclash::Sounds {

void CardClickSound::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void CardClickSound::Construct(Velto::Runeclash::Data::SoundsConfig* sounds, SoundManager* manager) {
    _sounds = sounds;
    _manager = manager;
}

void CardClickSound::Awake() {
    if (engine::ui::Button* button = _button.Get()) {
        // Kept apart from the public _button, so OnDestroy unhooks the button that holds the
        // listener even if _button is reassigned.
        _bound = button;
        _listener = button->onClick().AddListener([this] { OnClick(); });
    }
}

void CardClickSound::OnDestroy() {
    if (engine::ui::Button* button = _bound.Get()) {
        button->onClick().RemoveListener(_listener);
    }
    _bound.Reset();
}

void CardClickSound::OnClick() {
    if (_sounds != nullptr && _manager.Get() != nullptr) {
        _manager->PlaySound(_sounds->CardClick, false, 1.0f);
    }
}

}  // namespace Velto::Runeclash::Sounds
