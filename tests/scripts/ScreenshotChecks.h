#pragma once

// The pass/fail bookkeeping shared by the screenshot checkers: each check prints one line, and the process
// exits non-zero when any failed.
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace screenshot_checks {

inline int& Failures() {
    static int failures = 0;
    return failures;
}

inline void Check(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok) {
        ++Failures();
    }
}

inline std::string Describe(const glm::u8vec4& p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

// A line "point WHAT X Y" of a screenshot's report: where the camera put WHAT, in window pixels from the
// lower left corner.
struct ScreenPoint {
    std::string what;
    glm::vec2 at{0.0f};
};

inline std::optional<ScreenPoint> ParsePoint(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    ScreenPoint point;
    if (words >> word && word == "point" && words >> point.what >> point.at.x >> point.at.y) {
        return point;
    }
    return std::nullopt;
}

// Prints the verdict and gives the process's exit code.
inline int Finish() {
    std::printf("%s\n", Failures() == 0 ? "all checks passed" : "some checks failed");
    return Failures() == 0 ? 0 : 1;
}

}  // namespace screenshot_checks
