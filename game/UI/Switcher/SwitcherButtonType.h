#pragma once

#include <cstdint>

namespace Velto::Runeclash::UI {

// The tabs of the bottom bar; a tab's index in the bar equals its kind.
enum class SwitcherButtonType : std::int32_t {
    Tower = 0,
    SkillBook = 1,
    Battle = 2,
    Upgrade = 3,
    Shop = 4,
};

}  // namespace Velto::Runeclash::UI
