#pragma once

#include <string>
#include <vector>

namespace engine::anim {

// A point of a clip at which the animator calls the handler registered under `function`.
struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string function;
};

// The timing of one animation: how long it lasts, whether it repeats, and its events. It stands in for the
// authored motion; what the model does meanwhile is not modelled.
struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    std::vector<AnimationEvent> events;
};

}  // namespace engine::anim
