#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::render {
class ParticleSystem;
}

// A pooled particle effect: it plays every time it is taken from the pool (its object enabled) and returns
// itself to the pool once its particle system has stopped by itself. A looping system (a unit's aura) never
// stops by itself: its holder hides it and shows it again. Every effect template of combat and of
// the skills is one. Needs a particle system on its object.
class ParticleController final : public engine::Component {
public:
    ParticleController() = default;

    engine::render::ParticleSystem* System() const { return _particleSystem; }
    // An effect held in a unit's list: it loops until its holder hides it and never returns itself to the
    // pool (the list still holds it, and another unit would take it).
    void SetHeld(bool held);
    bool IsHeld() const { return _held; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnStopped();

    engine::render::ParticleSystem* _particleSystem = nullptr;
    engine::EventHandlerId _stoppedHandler = 0;
    bool _returning = false;
    bool _held = false;
    bool _restarting = false;
};
