#pragma once

namespace Velto::Runeclash::Data {

// One level row of a die.
struct DiceStats {
    float Cooldown = 0.0f;  // seconds of game time between two throws
    int ExpCap = 0;         // experience of the die's colour that the next level-up costs

    friend bool operator==(const DiceStats&, const DiceStats&) = default;
};

// Cooldown difference only; the cap of a difference is 0.
inline DiceStats operator-(const DiceStats& a, const DiceStats& b) {
    return DiceStats{a.Cooldown - b.Cooldown, 0};
}

}  // namespace Velto::Runeclash::Data
