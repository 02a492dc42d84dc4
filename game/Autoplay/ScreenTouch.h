#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Rect.h"

namespace engine {
class World;
}

// A finger's tap as the autoplayer makes it: down at the centre of a listed rectangle (window pixels from
// the top left), lifted kHoldFrames frames later, both through the input system's touch queue, so the touch
// takes the UI's own routing (UiPointerFeed) as a player's finger does.
class ScreenTouch {
public:
    static constexpr int kFingerId = 79;
    static constexpr int kHoldFrames = 2;

    explicit ScreenTouch(engine::World& world);

    // Starts a tap; false (nothing done) while the last one is still down.
    bool Tap(const engine::render::Rect& windowRect);
    // Each frame: lifts the finger when its time has come.
    void Update();
    bool Down() const { return _framesLeft > 0; }

private:
    engine::World& _world;
    glm::vec2 _point{0.0f};
    int _framesLeft = 0;
};
