#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

namespace engine::ui {
class Button;
}
namespace Velto::Runeclash::Data {
class SoundsConfig;
}
class SoundManager;

namespace Velto::Runeclash::Sounds {

// The configuration's CardClick on every click of _button (a card's), through the sound manager's guarded
// play (not looping, volume 1). Without a button it does nothing.
class CardClickSound final : public engine::Component, public engine::di::IInjectable {
public:
    // Authored.
    engine::Ref<engine::ui::Button> _button;

    void InjectFrom(engine::di::Container& container) override;
    void Construct(Velto::Runeclash::Data::SoundsConfig* sounds, SoundManager* manager);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Velto::Runeclash::Data::SoundsConfig* _sounds = nullptr;
    engine::Ref<SoundManager> _manager;  // the singleton, which outlives scenes
    engine::Ref<engine::ui::Button> _bound;
    engine::EventHandlerId _listener = 0;
};

}  // namespace Velto::Runeclash::Sounds
