#pragma once

namespace Velto::Runeclash::Data {

// The colour of a die.
enum class TypeDice {
    blue = 0,
    green = 1,
    purple = 2,
    yellow = 3,
    teal = 4,
    noUse = 5,
};

}  // namespace Velto::Runeclash::Data
