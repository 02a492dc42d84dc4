// The Upgrade tab in a window (under a virtual display, xvfb-run), driven as a player would: every click goes
// to the centre of a rectangle the game listed. The save is made for the check: a first short headless run
// writes a fresh one at the third level, whose dice and experience are then set (blue at level 7 with 250 of
// the 300 its next level costs, green owned at level 1 with 50 of 20).
//   1. The Upgrade tab, then the blue tile: the die page shows the experience with its orange figure and,
//      free level-ups being on from the third level, the orange free button instead of the level-up button
//      (screenshot). The free button raises blue to level 8 without spending (printed).
//   2. Now 250 of 400: the level-up button is back, grey and not pressable (screenshot).
//   3. The next arrow opens green; UPGRADE spends 20 and raises green to level 2 (printed).
//   4. A unit button opens the unit page, with the unit's model in the die's green drawn over it
//      (screenshot); its back button returns to the die page.
//   5. After quitting, the save holds both levels and what was left of the experience.
//
//   game_upgrade_check <runeclash> <output folder>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/PngFile.h"
#include "tests/scripts/SaveFile.h"
#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedPlay.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;
using scripted::Click;
using scripted::Listed;
using scripted::Named;
using scripted::ReadSave;
using scripted::Record;
using scripted::ScriptedProcess;
using scripted::WriteSave;

namespace {

constexpr double kBootSeconds = 120.0;
constexpr double kAnswerSeconds = 120.0;
constexpr double kCanvasWidth = 1080.0;
constexpr double kCanvasHeight = 1920.0;
// The experience line of the die page: its centre and size on the canvas (centre origin, y up).
constexpr double kExperienceX = 40.0;
constexpr double kExperienceY = -500.0;
constexpr double kExperienceWidth = 400.0;
constexpr double kExperienceHeight = 70.0;

std::optional<engine::render::Image> Screenshot(ScriptedProcess& game, const std::filesystem::path& png) {
    std::filesystem::remove(png);
    game.Send("screenshot " + png.string());
    Check(game.WaitFor("Screenshot saved to", kAnswerSeconds), "screenshot: " + png.string());
    auto image = engine::render::PngFile::Read(png);
    Check(image.has_value(), "the screenshot reads back");
    return image;
}

bool Orange(const glm::u8vec4& p) {
    return p.r > 200 && p.g > 100 && p.g < 200 && p.b < 90;
}
bool Grey(const glm::u8vec4& p) {
    return p.r > 80 && p.r < 150 && std::abs(p.r - p.g) < 16 && std::abs(p.g - p.b) < 20;
}
bool Green(const glm::u8vec4& p) {
    return p.g > 120 && p.g > p.r + 50 && p.g > p.b + 50;
}

// Pixels that pass the test in a rectangle of the window (top-left origin).
int CountIn(const engine::render::Image& image, int x0, int y0, int width, int height,
            bool (*test)(const glm::u8vec4&)) {
    int hits = 0;
    for (int y = std::max(y0, 0); y < y0 + height && y < image.height; ++y) {
        for (int x = std::max(x0, 0); x < x0 + width && x < image.width; ++x) {
            hits += test(image.Pixel(x, y)) ? 1 : 0;
        }
    }
    return hits;
}

// The listed button's face inside its edge, where the label does not reach.
int CountInButton(const engine::render::Image& image, const Listed& b, bool (*test)(const glm::u8vec4&)) {
    return CountIn(image, b.x + 6, b.y + 6, b.width / 6, b.height - 12, test);
}

int CountInExperience(const engine::render::Image& image, bool (*test)(const glm::u8vec4&)) {
    const double sx = image.width / kCanvasWidth;
    const double sy = image.height / kCanvasHeight;
    const int x = static_cast<int>((kCanvasWidth / 2 + kExperienceX - kExperienceWidth / 2) * sx);
    const int y = static_cast<int>((kCanvasHeight / 2 - kExperienceY - kExperienceHeight / 2) * sy);
    return CountIn(image, x, y, static_cast<int>(kExperienceWidth * sx),
                   static_cast<int>(kExperienceHeight * sy), test);
}

// Blue at level 7 with 250 experience, green owned at level 1 with 50.
void PrepareSave(nlohmann::json& save) {
    save["Dice"]["value"]["Available"] =
        nlohmann::json::array({{{"CurrentVersion", 0}, {"Id", 1}, {"UpgradeLevel", 7}},
                               {{"CurrentVersion", 0}, {"Id", 2}, {"UpgradeLevel", 1}}});
    save["ResourceControllerKey"]["value"]["Resources"]["Blue"] = 250;
    save["ResourceControllerKey"]["value"]["Resources"]["Green"] = 50;
}

int DieLevel(const nlohmann::json& save, int id) {
    for (const auto& die : Record(save, "Dice").value("Available", nlohmann::json::array())) {
        if (die.value("Id", -1) == id) {
            return die.value("UpgradeLevel", -1);
        }
    }
    return -1;
}

int Amount(const nlohmann::json& save, const char* colour) {
    const nlohmann::json resources =
        Record(save, "ResourceControllerKey").value("Resources", nlohmann::json::object());
    return resources.value(colour, -1);
}

void CheckSaveAfter(const nlohmann::json& save) {
    Check(DieLevel(save, 1) == 8, "blue is saved at level 8 (" + std::to_string(DieLevel(save, 1)) + ")");
    Check(Amount(save, "Blue") == 250,
          "the free level-up spent no blue experience (" + std::to_string(Amount(save, "Blue")) + ")");
    Check(DieLevel(save, 2) == 2, "green is saved at level 2 (" + std::to_string(DieLevel(save, 2)) + ")");
    Check(Amount(save, "Green") == 30,
          "the level-up spent the 20 of green's cap (" + std::to_string(Amount(save, "Green")) + " left)");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: game_upgrade_check <runeclash> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path out = argv[2];
    const std::filesystem::path data = out / "game_upgrade.save";
    std::filesystem::remove_all(data);

    {
        // The fresh save at the third level.
        ScriptedProcess first;
        Check(first.Start({exe, "--headless", "--seconds", "1", "--level", "3", "--data", data.string()}),
              "a short headless run writes the save");
        first.ReadFor(0.5);
        first.Stop();
    }
    auto save = ReadSave(data);
    Check(save.has_value(), "the save is in the data folder");
    if (!save) {
        return Finish();
    }
    PrepareSave(*save);
    WriteSave(data, *save);

    ScriptedProcess game;
    game.echo = true;
    Check(
        game.Start({exe, "--ui-list", "--control", "--print-events", "--data", data.string(), "--no-splash"}),
        "the game starts on the prepared save");
    Check(game.WaitForListed(Named("Start", "BattleButton", true), kBootSeconds).has_value(),
          "the game opens on the lobby");
    // The tab bar settles in its first frames.
    game.WaitFrames(60);
    game.Send("list");
    game.WaitFor("ui-list", kAnswerSeconds);
    game.ReadFor(0.5);
    const auto tab = game.WaitForListed(Named("Switcher", "TabUpgrade", true), kAnswerSeconds);
    Check(tab.has_value(), "the lobby lists the Upgrade tab");
    if (!tab) {
        return Finish();
    }
    Click(game, *tab);
    const auto tile = game.WaitForListed(Named("MainUpgrades", "CubeTile1", true), kAnswerSeconds);
    Check(tile.has_value(), "the Upgrade tab opens the list with the blue tile");
    if (!tile) {
        for (const Listed& e : game.listing()) {
            std::fprintf(stderr, "listed %s %s %d\n", e.screen.c_str(), e.name.c_str(),
                         e.interactable ? 1 : 0);
        }
        return Finish();
    }
    Click(game, *tile);
    const auto free = game.WaitForListed(Named("Upgrade", "FreeUpgrade", true), kAnswerSeconds);
    Check(free.has_value(), "the blue page offers the free level-up");
    if (!free) {
        return Finish();
    }
    game.ReadFor(0.5);
    if (const auto image = Screenshot(game, out / "game_upgrade_free.png")) {
        const int orange = CountInExperience(*image, Orange);
        Check(orange >= 40,
              "the experience shows its figure in orange (" + std::to_string(orange) + " pixels)");
        const int freeFace = CountInButton(*image, *free, Orange);
        Check(freeFace * 2 > (free->width / 6) * (free->height - 12),
              "the free button is orange (" + std::to_string(freeFace) + " pixels)");
    }

    Click(game, *free);
    Check(game.WaitFor("event DiceIdleUpgraded 1", kAnswerSeconds),
          "the free level-up raises blue (printed)");
    const auto grey = game.WaitForListed(Named("Upgrade", "UpgradeButton", false), kAnswerSeconds);
    Check(grey.has_value(), "then the level-up button is back and cannot be pressed");
    game.ReadFor(0.5);
    if (grey) {
        if (const auto image = Screenshot(game, out / "game_upgrade_grey.png")) {
            const int face = CountInButton(*image, *grey, Grey);
            Check(face * 2 > (grey->width / 6) * (grey->height - 12),
                  "the UPGRADE button is grey (" + std::to_string(face) + " pixels)");
            Check(CountInButton(*image, *grey, Green) == 0, "and not green");
        }
    }

    if (const auto next = game.WaitForListed(Named("Upgrade", "NextCube", true), kAnswerSeconds)) {
        Click(game, *next);
        const auto upgrade = game.WaitForListed(Named("Upgrade", "UpgradeButton", true), kAnswerSeconds);
        Check(upgrade.has_value(), "the next arrow opens green, whose level-up can be pressed");
        if (upgrade) {
            Click(game, *upgrade);
            Check(game.WaitFor("event DiceIdleUpgraded 2", kAnswerSeconds), "UPGRADE raises green (printed)");
        }
    } else {
        Check(false, "the blue page has the next arrow");
    }

    if (const auto unit = game.WaitForListed(Named("Upgrade", "Unit1", true), kAnswerSeconds)) {
        Click(game, *unit);
        const auto back = game.WaitForListed(Named("Upgrade", "UnitBack", true), kAnswerSeconds);
        Check(back.has_value(), "a unit button opens the unit page");
        game.ReadFor(0.5);
        if (const auto image = Screenshot(game, out / "game_upgrade_unit.png")) {
            // The model camera's part of the screen: 0.3 to 0.7 across, 0.2 to 0.42 down (the statistic rows
            // start below).
            const int model = CountIn(*image, image->width * 3 / 10, image->height / 5, image->width * 2 / 5,
                                      image->height * 11 / 50, Green);
            Check(model >= 200, "the green die's unit model is drawn over the page (" +
                                    std::to_string(model) + " green pixels)");
        }
        if (back) {
            Click(game, *back);
            Check(game.WaitForListed(Named("Upgrade", "Unit1", true), kAnswerSeconds).has_value(),
                  "its back button returns to the die page");
        }
    } else {
        Check(false, "the green page lists its first unit");
    }
    Check(game.Stop() == 0, "the game quits cleanly");

    if (const auto after = ReadSave(data)) {
        CheckSaveAfter(*after);
    } else {
        Check(false, "the save reads back");
    }
    return Finish();
}
