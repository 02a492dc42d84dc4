#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// A small burst drawn on its canvas at its element: `count` quads fly out from the centre in evenly spread
// directions, shrinking and fading over `lifetime` seconds of real time (it runs while the game is paused).
// It starts whenever its object becomes active (and on Play), stops when deactivated. With `loop` it bursts
// again from the centre each time its lifetime ends, until stopped or deactivated. Headless it keeps the
// same clock, so tests can read where each quad is. It never takes touches.
class UiParticleBurst final : public Graphic {
public:
    int count = 8;
    float lifetime = 0.6f;
    float speed = 600.0f;     // canvas units per second
    float startSize = 48.0f;  // canvas units, shrinking to 0
    std::string sprite = "Circle";
    bool loop = false;

    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    float Elapsed() const { return _elapsed; }
    // Bursts begun again by the loop since the last Play.
    int RepeatedBursts() const { return _bursts; }
    // Offset of quad i from the element's pivot, in canvas units, now.
    glm::vec2 ParticleOffset(int index) const;
    // Alpha factor of every quad now (1 at the start, 0 at the end).
    float FadeNow() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Populate(const UiDrawContext& context) override;

private:
    bool _playing = false;
    float _elapsed = 0.0f;
    int _bursts = 0;
};

}  // namespace engine::ui
