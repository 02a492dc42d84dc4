#pragma once

#include <vector>

#include "engine/core/Event.h"

namespace engine {
class World;
}

namespace engine::anim {

class Animator;

// Runs every animator of a world: made on first use as a world extension, it advances each enabled and active
// animator once a frame in the NavigationAnimation step (after navigation), in creation order, by the
// frame's game dt. Animators added while it runs first advance on the next frame.
class AnimationSystem {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem& Current();

    void Step(float dt);
    int animatorCount() const;

    void Register(Animator& animator);
    void Unregister(Animator& animator);

private:
    void Compact();

    World& _world;
    EventHandlerId _phaseHandler = 0;
    std::vector<Animator*> _animators;
    int _holes = 0;
    bool _stepping = false;
};

}  // namespace engine::anim
