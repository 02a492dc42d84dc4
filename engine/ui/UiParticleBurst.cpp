/*
 * Runs one clock, `_elapsed`, and derives the whole burst from it: position, size and alpha of
 * each quad are computed on demand, with no per-particle state. Update advances the clock, and
 * Populate draws from it while playing.
 */
#include "engine/ui/UiParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

void UiParticleBurst::Awake() {
    Graphic::Awake();
    SetRaycastTarget(false);
}

void UiParticleBurst::Play() {
    _elapsed = 0.0f;
    _bursts = 0;
    // A lifetime of zero or less never starts, which also keeps Update from dividing by it in
    // fmod.
    _playing = lifetime > 0.0f;
}

void UiParticleBurst::OnEnable() {
    Play();
}

void UiParticleBurst::OnDisable() {
    _playing = false;
}

void UiParticleBurst::Update() {
    if (!_playing) {
        return;
    }
    _elapsed += engine::Time::unscaledDeltaTime();
    if (_elapsed >= lifetime) {
        if (loop) {
            // A new burst from the centre, keeping the time past the end so the rhythm holds.
            _elapsed = std::fmod(_elapsed, lifetime);
            // Counts one burst per update, even if a long frame skipped several lifetimes.
            ++_bursts;
            return;
        }
        _elapsed = lifetime;
        _playing = false;
    }
}

float UiParticleBurst::FadeNow() const {
    return lifetime > 0.0f ? std::clamp(1.0f - _elapsed / lifetime, 0.0f, 1.0f) : 0.0f;
}

glm::vec2 UiParticleBurst::ParticleOffset(int index) const {
    // With 8 quads, index 2 gets a quarter turn; at speed 600 after 0.3 seconds it is 180 units
    // straight up.
    const float angle =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(std::max(count, 1));
    const float distance = speed * _elapsed;
    return {std::cos(angle) * distance, std::sin(angle) * distance};
}

void UiParticleBurst::Populate(const UiDrawContext& context) {
    if (!_playing) {
        return;
    }
    const float fade = FadeNow();
    glm::vec4 color = DrawColor(context.alpha);
    color.a *= fade;
    const float size = startSize * fade;
    if (color.a <= 0.0f || size <= 0.0f) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        const glm::vec2 offset = ParticleOffset(i);
        engine::render::OverlayQuad quad =
            context.QuadFor({offset.x - size * 0.5f, offset.y - size * 0.5f, size, size});
        quad.sprite = sprite;
        quad.color = color;
        context.Add(std::move(quad));
    }
}

}  // namespace engine::ui
