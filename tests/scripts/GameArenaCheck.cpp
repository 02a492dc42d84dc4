// The test arena in a window (under a virtual display, xvfb-run): a screenshot of the authored fight at a
// frame where both sides have units on the field shows each tower and each unit in its side's colour at the
// points the game prints, and the JSON line after it counts units of both sides alive and no winner yet; the
// same fight run headless to its end names a winner whose enemy's tower has fallen.
// The frame is counted in frames of fixed game time, so a loaded machine only makes the check slower.
//
//   game_arena_check <runeclash> <output folder>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/PngFile.h"
#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedProcess.h"

using engine::render::Image;
using namespace screenshot_checks;

namespace {

// About six seconds into the fight: the first waves of both sides have met in the middle of the field.
constexpr int kFrame = 400;

using Pixel = glm::u8vec4;

bool IsBlue(const Pixel& p) {
    return p.b > 120 && p.b > 1.5 * p.r && p.b > 1.25 * p.g;
}
bool IsRed(const Pixel& p) {
    return p.r > 90 && p.r > 1.6 * p.g && p.r > 1.6 * p.b;
}

struct Run {
    std::string output;
    std::multimap<std::string, glm::vec2> points;
    nlohmann::json result;  // the last line that is a JSON object
    bool Has(const std::string& prefix) const { return output.find(prefix) != std::string::npos; }
};

Run RunArena(const std::string& command) {
    Run run;
    std::printf("running %s\n", command.c_str());
    std::fflush(stdout);
    int status = 0;
    run.output = scripted::RunToEnd(command, &status);
    Check(status == 0, "the arena ran to its end (status " + std::to_string(status) + ")");
    std::istringstream text(run.output);
    for (std::string line; std::getline(text, line);) {
        if (const auto point = ParsePoint(line)) {
            run.points.emplace(point->what, point->at);
        } else if (line.rfind('{', 0) == 0) {
            run.result = nlohmann::json::parse(line, nullptr, false);
        }
    }
    return run;
}

// Points are printed from the bottom left corner, the picture's rows go down from the top.
int CountAround(const Image& image, const glm::vec2& at, int radius, bool (*test)(const Pixel&)) {
    int count = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const int x = std::clamp(static_cast<int>(at.x) + dx, 0, image.width - 1);
            const int y = std::clamp(image.height - 1 - static_cast<int>(at.y) + dy, 0, image.height - 1);
            count += test(image.Pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

std::string Where(const glm::vec2& at) {
    return std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
}

void CheckShownFight(const std::string& exe, const std::filesystem::path& out) {
    const std::filesystem::path png = out / "game_arena.png";
    std::filesystem::remove(png);
    const Run run = RunArena("'" + exe + "' --arena --screenshot '" + png.string() + "' --screenshot-frame " +
                             std::to_string(kFrame) + " 2>&1");
    Check(run.Has("Window: "), "the arena opened a window");
    Check(run.Has("Screenshot saved to " + png.string() + " at frame " + std::to_string(kFrame)),
          "the fight's frame " + std::to_string(kFrame) + " was saved");
    const auto image = engine::render::PngFile::Read(png.string());
    Check(image.has_value(), png.string() + " reads back");
    if (!image) {
        std::printf("%s", run.output.c_str());
        return;
    }
    // The units are a few pixels wide in a window of 540: the radius grows with the window.
    const int unitRadius = std::max(4, image->width / 90);
    const int towerRadius = std::max(8, image->width / 40);
    struct Side {
        const char* tower;
        const char* units;
        const char* colour;
        bool (*test)(const Pixel&);
    };
    for (const Side& side :
         {Side{"PlayerTower", "BlueUnit", "blue", IsBlue}, Side{"EnemyTower", "RedUnit", "red", IsRed}}) {
        const auto tower = run.points.find(side.tower);
        Check(tower != run.points.end(), std::string(side.tower) + " is on the screen");
        if (tower != run.points.end()) {
            const int count = CountAround(*image, tower->second, towerRadius, side.test);
            Check(count > towerRadius * towerRadius, std::string(side.tower) + " is drawn " + side.colour +
                                                         " at " + Where(tower->second) + " (" +
                                                         std::to_string(count) + " pixels)");
        }
        const auto [first, last] = run.points.equal_range(side.units);
        Check(first != last, std::string("units ") + side.units + " are on the field");
        for (auto it = first; it != last; ++it) {
            const int count = CountAround(*image, it->second, unitRadius, side.test);
            // A quarter of the square around the unit's body, so a point beside it fails.
            Check(count * 4 >= (2 * unitRadius + 1) * (2 * unitRadius + 1),
                  std::string(side.units) + " is drawn " + side.colour + " at " + Where(it->second) + " (" +
                      std::to_string(count) + " pixels)");
        }
    }
    Check(run.result.is_object(), "the JSON result comes after the screenshot");
    if (run.result.is_object()) {
        Check(run.result.value("winner", nlohmann::json()).is_null(), "no winner yet at the screenshot");
        const auto alive = run.result.value("unitsAlive", nlohmann::json::object());
        Check(alive.value("Blue", 0) == static_cast<int>(run.points.count("BlueUnit")) &&
                  alive.value("Red", 0) == static_cast<int>(run.points.count("RedUnit")),
              "the living units counted are the ones shown: " + alive.dump());
    }
    if (Failures() > 0) {
        std::printf("%s", run.output.c_str());
    }
}

void CheckFightToItsEnd(const std::string& exe) {
    const Run run = RunArena("'" + exe + "' --arena --headless");
    Check(run.result.is_object(), "the headless fight prints its JSON result");
    if (!run.result.is_object()) {
        std::printf("%s", run.output.c_str());
        return;
    }
    const nlohmann::json winner = run.result.value("winner", nlohmann::json());
    Check(winner == "Blue" || winner == "Red", "the fight names its winner: " + run.result.dump());
    if (winner.is_string()) {
        const std::string loser = winner == "Blue" ? "Red" : "Blue";
        const auto health = run.result.at("towerHealth");
        Check(health.value(loser, 1.0) <= 0.0 && health.value(winner.get<std::string>(), 0.0) > 0.0,
              "the loser's tower fell and the winner's stands: " + health.dump());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::printf("usage: game_arena_check <runeclash> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path out = argv[2];
    CheckShownFight(exe, out);
    CheckFightToItsEnd(exe);
    return Finish();
}
