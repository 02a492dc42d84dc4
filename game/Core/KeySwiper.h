#pragma once

#include "engine/core/Ref.h"

namespace engine {
class World;
}
namespace Velto::Runeclash::UI {
class KeyLockElement;
}

// Swipes the end reward's key across its lock as a player's finger would, for headless runs: once the key
// takes swipes, a touch goes down at the track's left end, moves right over kSwipeFrames frames to past its
// right end and is lifted once the key has reached the lock.
class KeySwiper {
public:
    static constexpr int kFingerId = 7;
    static constexpr int kSwipeFrames = 12;

    // The key is the end-reward screen's; the swiper only reads it and touches the screen.
    KeySwiper(engine::World& world, Velto::Runeclash::UI::KeyLockElement* key);

    // Each frame.
    void Update();

    // Swipes started so far.
    int Swipes() const { return _swipes; }

private:
    engine::World& _world;
    engine::Ref<Velto::Runeclash::UI::KeyLockElement> _key;
    int _frame = -1;  // frames into the running swipe; -1 while none runs
    int _swipes = 0;
};
