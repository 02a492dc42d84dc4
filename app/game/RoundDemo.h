#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>

namespace runeclash {

// Boots the game headless and plays rounds from the lobby's start button: kills are stood in for by a steady
// trickle of experience, and the rounds are won and lost in turn after a while of battle. Prints the round's
// events with their game time.
class RoundDemo {
public:
    struct Options {
        float seconds = 40.0f;  // game time to play
        std::uint64_t seed = 7;
        std::filesystem::path assetsDir = "assets";  // the balance folder, read as it is
        // The save's folder; empty: a throw-away one, since the demo's rounds are not the player's.
        std::filesystem::path dataDir;
        float battleSeconds = 8.0f;  // how long each battle goes on before its tower falls
        int expPerSecond = 12;
    };

    static int Run(const Options& options, std::ostream& out);
};

}  // namespace runeclash
