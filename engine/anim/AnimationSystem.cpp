/*
 * Keeps a list of plain animator pointers and advances the enabled ones in each
 * NavigationAnimation phase. Register appends and records the slot; Unregister blanks that slot
 * and counts a hole, so indices stay valid even when an event handler destroys animators during a
 * Step. The next Step closes the holes before it starts.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace engine::anim {

AnimationSystem::AnimationSystem(World& world) : _world(world) {
    // Navigation steps first in the shared phase, so animation events see this frame's positions.
    world.Extension<nav::NavigationSystem>();
    _phaseHandler = world.AddPhaseHandler(FramePhase::NavigationAnimation,
                                          [this] { Step(_world.GetClock().deltaTime()); });
}

AnimationSystem::~AnimationSystem() {
    // Animators that outlive the system are marked unregistered, so their OnDestroy does not look
    // for it.
    for (Animator* animator : _animators) {
        if (animator != nullptr) {
            animator->_registered = false;
            animator->_slot = -1;
        }
    }
}

AnimationSystem& AnimationSystem::Current() {
    return World::Current().Extension<AnimationSystem>();
}

int AnimationSystem::animatorCount() const {
    return static_cast<int>(_animators.size()) - _holes;
}

void AnimationSystem::Register(Animator& animator) {
    if (animator._registered) {
        return;
    }
    animator._registered = true;
    animator._slot = static_cast<int>(_animators.size());
    _animators.push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
    if (!animator._registered) {
        return;
    }
    _animators[static_cast<std::size_t>(animator._slot)] = nullptr;
    ++_holes;
    animator._registered = false;
    animator._slot = -1;
}

void AnimationSystem::Compact() {
    if (_holes == 0 || _stepping) {
        return;
    }
    // Keeps the order of creation, but moves entries, so every slot is rewritten.
    std::erase(_animators, nullptr);
    for (std::size_t i = 0; i < _animators.size(); ++i) {
        _animators[i]->_slot = static_cast<int>(i);
    }
    _holes = 0;
}

void AnimationSystem::Step(float dt) {
    // An event handler that calls Step again would advance animators twice.
    if (_stepping) {
        return;
    }
    Compact();
    _stepping = true;
    struct Scope {
        bool& flag;
        ~Scope() { flag = false; }
    } scope{_stepping};
    // Animators made by an event during this step wait for the next one.
    const std::size_t count = _animators.size();
    // Goes by index because a handler may register animators and reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = _animators[i];
        if (animator != nullptr && animator->IsAlive() && animator->isActiveAndEnabled()) {
            animator->Advance(dt);
        }
    }
}

}  // namespace engine::anim
