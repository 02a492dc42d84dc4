#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

namespace UIGame {
class Toggle;
}
namespace Velto::Runeclash::Data {
class SoundsConfig;
}
class SoundManager;

namespace Velto::Runeclash::Sounds {

// The configuration's ButtonClick on every state the settings switch on its object reports (its first state
// too, when the toggle is set up), through the sound manager's guarded play. Needs a toggle on its object
// (std::logic_error when it wakes without one).
class UIGameToggleClickSound final : public engine::Component, public engine::di::IInjectable {
public:
    void InjectFrom(engine::di::Container& container) override;
    void Construct(Velto::Runeclash::Data::SoundsConfig* sounds, SoundManager* manager);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnValueChanged(bool isOn);

    Velto::Runeclash::Data::SoundsConfig* _sounds = nullptr;
    engine::Ref<SoundManager> _manager;  // the singleton, which outlives scenes
    engine::Ref<UIGame::Toggle> _toggle;
    engine::EventHandlerId _listener = 0;
};

}  // namespace Velto::Runeclash::Sounds
