#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "game/Sounds/TypeClickSound.h"

namespace engine::ui {
class Button;
}
namespace Velto::Runeclash::Data {
class SoundsConfig;
}
class SoundManager;

namespace Velto::Runeclash::Sounds {

// Gives the button on its object its click: by _typeClickSound the configuration's ButtonClick, ArrowClick,
// OpenScreen or OpenWindow, through the sound manager's guarded play (not looping, volume 1). Needs a button
// on its object (std::logic_error when it wakes without one).
class ButtonClickSound final : public engine::Component, public engine::di::IInjectable {
public:
    TypeClickSound _typeClickSound = TypeClickSound::Default;

    void InjectFrom(engine::di::Container& container) override;
    void Construct(Velto::Runeclash::Data::SoundsConfig* sounds, SoundManager* manager);

    // The clip of a kind of click; empty for a value that is no kind.
    static std::string ClipOf(const Velto::Runeclash::Data::SoundsConfig& sounds, TypeClickSound type);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Velto::Runeclash::Data::SoundsConfig* _sounds = nullptr;
    engine::Ref<SoundManager> _manager;  // the singleton, which outlives scenes
    engine::Ref<engine::ui::Button> _button;
    engine::EventHandlerId _listener = 0;
};

}  // namespace Velto::Runeclash::Sounds
