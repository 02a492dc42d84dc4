#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/render/Particle.h"

namespace engine::render {

// A timed burst of small particles, drawn as camera-facing squares. It plays for `duration` seconds (again
// and again when looping), emitting a burst at each start (the first on the step after Play) and
// `rateOverTime` per second; particles fly out
// from the object in all directions and fade. It counts as stopped once it no longer emits and its last
// particle has died; `stopped` is raised then. Runs in game time unless `useUnscaledTime`.
// Its randomness is its own (seeded), so effects never disturb the game's generator.
// While the world's render system is switched off (a headless run: nothing can draw them) the particles
// only age, which is all that decides when the system stops: their place and flight are not worked out
// (they read as at the origin, unmoving). The same random draws are made either way. Headless, the particles
// born on one step are kept as one group (a count, an age, a lifetime), since they age alike.
class ParticleSystem : public engine::Component {
public:
    ParticleSystem();

    // Settings
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float startLifetime = 0.5f;
    float startSpeed = 2.0f;
    float startSize = 0.15f;
    Color startColor = kWhite;
    // Alpha multiplies from 1 to this over each particle's life.
    float endAlpha = 0.0f;
    float gravity = 0.0f;
    float rateOverTime = 0.0f;
    int burstCount = 10;
    int maxParticles = 200;
    float shapeRadius = 0.1f;
    std::uint32_t randomSeed = 1;

    // Also plays or stops the particle systems below it (withChildren).
    void Play(bool withChildren = true);
    // Stops emitting; the live particles finish unless clear, which ends everything at once.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear();

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    bool isStopped() const { return !_playing; }
    // Seconds into the current cycle.
    float time() const { return _time; }
    int particleCount() const { return static_cast<int>(_particles.size()) + _groupedCount; }
    // The live particles while drawn; empty while the render system is off (see particleCount).
    const std::vector<Particle>& particles() const { return _particles; }

    engine::Event<ParticleSystem&>& stopped() { return _stopped; }

    // Advances by dt seconds (Update does this with the frame time).
    void Simulate(float dt);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // `drawn` is Drawn() for this step (nothing an emit runs can switch the render system).
    void Emit(int count, bool drawn);
    float NextUnit();  // 0 to 1
    // Whether anything may draw the particles: the render system is on (or there is none to ask).
    bool Drawn() const;
    void FinishIfDone();
    // Moves the live particles between the drawn list and the headless groups as the render system turns.
    void Regroup(bool drawn);

    // Particles born on the same step: they age by the same steps, so they die together.
    struct Group {
        float age = 0.0f;
        float lifetime = 1.0f;
        int count = 0;
    };

    std::vector<Particle> _particles;
    std::vector<Group> _groups;
    int _groupedCount = 0;
    bool _playing = false;
    bool _emitting = false;
    bool _autoPlayed = false;
    bool _burstPending = false;
    float _time = 0.0f;
    float _emitAccumulator = 0.0f;
    std::uint32_t _state = 1;
    engine::Event<ParticleSystem&> _stopped;
    bool _registered = false;
};

}  // namespace engine::render
