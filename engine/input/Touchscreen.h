#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/TouchPhase.h"

namespace engine::input {

// The fingers on the screen. The primary touch is the finger that went down while no primary was held; it
// stays primary until it lifts, and the next finger to go down after that becomes the primary one. Its
// position stays where it was last seen; its delta adds up over a frame and goes back to zero when the next
// frame's input begins.
class Touchscreen {
public:
    bool primaryPressed() const { return _primaryId >= 0; }
    glm::vec2 primaryPosition() const { return _primaryPosition; }
    glm::vec2 primaryDelta() const { return _primaryDelta; }
    int primaryFingerId() const { return _primaryId; }
    int activeTouchCount() const { return static_cast<int>(_fingers.size()); }

    void Apply(int fingerId, TouchPhase phase, glm::vec2 position);
    void BeginFrame() { _primaryDelta = glm::vec2(0.0f); }
    void ReleaseAll();

private:
    struct Finger {
        int id = 0;
        glm::vec2 position{0.0f};
    };

    std::vector<Finger> _fingers;
    int _primaryId = -1;
    glm::vec2 _primaryPosition{0.0f};
    glm::vec2 _primaryDelta{0.0f};
};

}  // namespace engine::input
