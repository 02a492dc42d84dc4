#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "game/Utils/GameEvent.h"

namespace Velto {
class GlobalGameEventBus;
}
namespace Velto::Runeclash::Data {
class SoundsConfig;
}
class SoundManager;

namespace Velto::Runeclash::Sounds {

// The game scene's background sound: the ambient loop from the start (volume 1); the first upgrade received
// in a round stops it and starts the battle music (looping, volume 0.2); the round's end stops the music and
// brings the ambient loop back. Plays from its injected collaborators when it wakes, so it is injected
// before.
class AmbientStarter final : public engine::Component, public engine::di::IInjectable {
public:
    static constexpr float kAmbientVolume = 1.0f;
    static constexpr float kBattleMusicVolume = 0.2f;

    void InjectFrom(engine::di::Container& container) override;
    void Construct(Velto::Runeclash::Data::SoundsConfig* soundsConfig, SoundManager* soundManager,
                   Velto::GlobalGameEventBus* globalGameEventBus);

    bool IsFirstCubeReached() const { return _isFirstCubeReached; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnRoundUpgradeReceived(Velto::GameEvent e, const std::any& payload);
    void OnRoundEnded(Velto::GameEvent e, const std::any& payload);
    void PlayAmbient();
    void Unsubscribe();

    Velto::Runeclash::Data::SoundsConfig* _sounds = nullptr;
    engine::Ref<SoundManager> _manager;  // the singleton, which outlives scenes
    Velto::GlobalGameEventBus* _eventBus = nullptr;
    bool _isFirstCubeReached = false;
};

}  // namespace Velto::Runeclash::Sounds
