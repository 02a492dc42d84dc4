#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>

namespace runeclash {

// Boots the game headless over a throw-away save (the arena opens skills, which saves them), loads the test
// arena scene with an authored fight and plays it until a tower falls or the time runs out, then prints one
// JSON object: {"winner": "Blue" | "Red" | null, "seconds": game time, "waves": {"Blue": n, "Red": n},
// "towerHealth": {"Blue": h, "Red": h}, "unitsAlive": {"Blue": n, "Red": n}}. An arena file that cannot be
// used is refused by name on the error stream (exit status 2).
class ArenaCommand {
public:
    struct Options {
        std::filesystem::path assetsDir = "assets";
        // Empty: <assets>/arena/arena.json.
        std::filesystem::path arenaFile;
        std::uint64_t seed = 7;
        float seconds = 300.0f;  // game time at most
    };

    static int Run(const Options& options, std::ostream& out, std::ostream& err);
};

}  // namespace runeclash
