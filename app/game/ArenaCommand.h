#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace runeclash {

// Boots the game headless over a throw-away save (the arena opens skills, which saves them), loads the test
// arena scene with an authored fight and plays it until a tower falls or the time runs out, then prints one
// JSON object: {"winner": "Blue" | "Red" | null, "seconds": game time, "waves": {"Blue": n, "Red": n},
// "towerHealth": {"Blue": h, "Red": h}, "unitsAlive": {"Blue": n, "Red": n}}. An arena file that cannot be
// used is refused by name on the error stream (exit status 2).
// With window set it opens a window where one can (not with the dummy video driver or without a display; the
// reason goes to the error stream and the fight plays headless) and shows the fight through the arena's
// camera until a tower falls, the window closes or the time runs out, stepping one frame's time a frame so
// that a frame number stands for the same moment of the fight on any machine. With a screenshot path it saves
// frame screenshotFrame and stops, first printing "point WHAT X Y" (window pixels) for each tower and unit
// on the screen (PlayerTower, EnemyTower, BlueUnit, RedUnit). The JSON line comes last either way.
class ArenaCommand {
public:
    struct Options {
        std::filesystem::path assetsDir = "assets";
        // Empty: <assets>/arena/arena.json.
        std::filesystem::path arenaFile;
        std::uint64_t seed = 7;
        float seconds = 300.0f;  // game time at most
        bool window = false;
        std::string screenshotPath;
        int screenshotFrame = 1;
    };

    static int Run(const Options& options, std::ostream& out, std::ostream& err);
};

}  // namespace runeclash
