/*
 * Simulates short-lived particles and tells listeners when an effect has ended. Play only arms the
 * state; Simulate, which Update calls with the frame time, first brings the live particles into
 * the form that suits the render system, then emits a waiting burst, ages and removes particles,
 * emits more and checks for the end. Between steps the live particles sit either in _particles or
 * in _groups, and _groupedCount must stay the sum of the group counts. Stop and Simulate both end
 * through FinishIfDone, the one place that raises the event.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

ParticleSystem::ParticleSystem() = default;

void ParticleSystem::Awake() {
    gameObject().world().Extension<RenderSystem>().Register(*this);
    _registered = true;
    if (playOnAwake && !_autoPlayed) {
        _autoPlayed = true;
        // Starts only itself, since a child system decides by its own playOnAwake in its own
        // Awake.
        Play(false);
    }
}

void ParticleSystem::OnDestroy() {
    if (_registered) {
        if (auto* system = gameObject().world().TryExtension<RenderSystem>()) {
            system->Unregister(*this);
        }
        _registered = false;
    }
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>(true)) {
            if (child != this) {
                child->Play(false);
            }
        }
    }
    // A system that is still emitting carries on undisturbed; one that was stopped but has
    // particles left starts a new cycle beside them.
    if (_playing && _emitting) {
        return;
    }
    // A zero state would keep xorshift at zero for good, so a zero seed becomes 1.
    _state = randomSeed == 0 ? 1u : randomSeed;
    _playing = true;
    _emitting = true;
    _time = 0.0f;
    _emitAccumulator = 0.0f;
    // Emitted on the next step, so settings and placement made right after Play still count.
    _burstPending = true;
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (withChildren) {
        for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>(true)) {
            if (child != this) {
                child->Stop(false, clear);
            }
        }
    }
    // Cancels a burst that Play has armed but no step has emitted yet.
    _burstPending = false;
    if (!_playing) {
        if (clear) {
            Clear();
        }
        return;
    }
    _emitting = false;
    if (clear) {
        Clear();
    }
    FinishIfDone();
}

void ParticleSystem::Clear() {
    _particles.clear();
    _groups.clear();
    _groupedCount = 0;
}

void ParticleSystem::Regroup(bool drawn) {
    if (drawn && !_groups.empty()) {
        for (const Group& group : _groups) {
            Particle p;
            p.age = group.age;
            p.lifetime = group.lifetime;
            // A group keeps no size or colour, so the current settings are used.
            p.size = startSize;
            p.color = startColor;
            _particles.insert(_particles.end(), static_cast<std::size_t>(group.count), p);
        }
        _groups.clear();
        _groupedCount = 0;
    } else if (!drawn && !_particles.empty()) {
        for (const Particle& p : _particles) {
            // Exact float comparison works because particles born on one step add the same dt
            // values and stay neighbours in the list.
            if (_groups.empty() || _groups.back().age != p.age || _groups.back().lifetime != p.lifetime) {
                _groups.push_back(Group{p.age, p.lifetime, 0});
            }
            ++_groups.back().count;
            ++_groupedCount;
        }
        _particles.clear();
    }
}

void ParticleSystem::Update() {
    // Many stopped systems wait on pooled effects: they skip the clock.
    if (!_playing) {
        return;
    }
    Simulate(useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (!_playing) {
        return;
    }
    const bool drawn = Drawn();
    if (drawn ? !_groups.empty() : !_particles.empty()) {
        Regroup(drawn);
    }
    // Comes before the dt test, so a step of zero still emits the burst; in a longer step these
    // particles age by dt at once.
    if (_burstPending) {
        _burstPending = false;
        Emit(burstCount, drawn);
    }
    if (dt <= 0.0f) {
        return;
    }
    if (drawn) {
        for (Particle& p : _particles) {
            p.age += dt;
            p.velocity.y -= gravity * dt;
            p.position += p.velocity * dt;
        }
        std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    } else {
        for (Group& group : _groups) {
            group.age += dt;
        }
        std::erase_if(_groups, [this](const Group& group) {
            if (group.age < group.lifetime) {
                return false;
            }
            _groupedCount -= group.count;
            return true;
        });
    }

    if (_emitting) {
        _time += dt;
        if (_time >= duration) {
            if (loop && duration > 0.0f) {
                // With a duration of 1, a time of 0.9 and a dt of 0.25 give 1.15, which wraps to
                // 0.15. A step that spans several cycles still emits one burst.
                _time = std::fmod(_time, duration);
                Emit(burstCount, drawn);
            } else {
                _time = duration;
                _emitting = false;
            }
        }
        // The fraction is carried over: at a rate of 10 and a dt of 0.25 the sum is 2.5, so 2 are
        // emitted and 0.5 stays, and the next step reaches 3. This also runs on the step that ends
        // the emission.
        _emitAccumulator += rateOverTime * dt;
        const int count = static_cast<int>(_emitAccumulator);
        _emitAccumulator -= static_cast<float>(count);
        if (count > 0) {
            Emit(count, drawn);
        }
    }
    if (!_emitting) {
        FinishIfDone();
    }
}

void ParticleSystem::FinishIfDone() {
    if (_playing && !_emitting && particleCount() == 0) {
        // Cleared before the event, so that a listener may call Play and start a new run.
        _playing = false;
        _stopped.Invoke(*this);
    }
}

bool ParticleSystem::Drawn() const {
    const auto* system = gameObject().world().TryExtension<RenderSystem>();
    return system == nullptr || system->enabled();
}

float ParticleSystem::NextUnit() {
    // xorshift32: the same sequence on every platform.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 4294967295.0f;
}

void ParticleSystem::Emit(int count, bool drawn) {
    if (count <= 0 || !IsAlive()) {
        return;
    }
    if (!drawn) {
        const int room = std::max(0, maxParticles - particleCount());
        const int made = std::min(count, room);
        if (made <= 0) {
            return;
        }
        // Uses up three numbers per particle, as the drawn path does: with 195 of 200 alive and 10
        // asked for, 5 are made and 15 numbers drawn.
        for (int i = 0; i < made * 3; ++i) {
            NextUnit();
        }
        const float lifetime = std::max(0.001f, startLifetime);
        if (_groups.empty() || _groups.back().age != 0.0f || _groups.back().lifetime != lifetime) {
            _groups.push_back(Group{0.0f, lifetime, 0});
        }
        _groups.back().count += made;
        _groupedCount += made;
        return;
    }
    const glm::vec3 origin = transform().position();
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        // A direction uniform on the sphere.
        const float z = NextUnit() * 2.0f - 1.0f;
        const float a = NextUnit() * 6.2831853f;
        const float spread = NextUnit();
        Particle p;
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const glm::vec3 dir(r * std::cos(a), r * std::sin(a), z);
        // The spread picks a distance from the centre, from 0 to shapeRadius, along the direction
        // of flight.
        p.position = origin + dir * shapeRadius * spread;
        p.velocity = dir * startSpeed;
        p.lifetime = std::max(0.001f, startLifetime);
        p.size = startSize;
        p.color = startColor;
        _particles.push_back(p);
    }
}

}  // namespace engine::render
