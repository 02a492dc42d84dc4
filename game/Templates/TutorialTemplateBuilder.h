#pragma once

#include <string>

namespace engine {
class Transform;
}
namespace CoreTutorial {
class TutorialManager;
}

// Builds tutorial runners as a scene would hold them: an object named `name`, stretched over its parent,
// holding the dimming "Dimming" (black, with the cutout whose hole is "Hole"), the hole "Hole" (a circle,
// 240 x 240) and the hand "Hand" (a pointing glyph whose fingertip is its pivot). The runner has `steps`
// steps, none set yet, each with the hand shown and no start or target; the object is left inactive so the
// caller can fill them in before the runner wakes (SetActive(true)).
class TutorialTemplateBuilder {
public:
    static constexpr const char* kDimmingName = "Dimming";
    static constexpr const char* kHoleName = "Hole";
    static constexpr const char* kHandName = "Hand";
    static constexpr const char* kHandSprite = "Icon/hand-pointer";
    static constexpr const char* kHoleSprite = "Circle";
    static constexpr float kHoleSize = 240.0f;
    static constexpr float kHandSize = 150.0f;

    static CoreTutorial::TutorialManager& BuildRunner(engine::Transform& parent, const std::string& name,
                                                      int steps);
};
