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

// The colour's name as the balance files, the analytics lines and the screens' labels spell it.
constexpr const char* TypeDiceName(TypeDice type) {
    switch (type) {
        case TypeDice::blue:
            return "blue";
        case TypeDice::green:
            return "green";
        case TypeDice::purple:
            return "purple";
        case TypeDice::yellow:
            return "yellow";
        case TypeDice::teal:
            return "teal";
        case TypeDice::noUse:
            break;
    }
    return "noUse";
}

}  // namespace Velto::Runeclash::Data
