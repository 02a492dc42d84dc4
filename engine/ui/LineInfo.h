#pragma once

namespace engine::ui {

// One line of a laid-out text.
struct LineInfo {
    int firstCharacter = 0;
    int lastCharacter = -1;  // inclusive; below firstCharacter for an empty last line
    float width = 0.0f;      // without trailing blanks
    float height = 0.0f;
    float top = 0.0f;
    float baseline = 0.0f;
};

}  // namespace engine::ui
