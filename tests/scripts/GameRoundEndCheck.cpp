// The win and lose screens in a window (under a virtual display, xvfb-run), played as a player would: the
// cards are clicked as they are offered and every click goes to the centre of a rectangle the game listed.
//   1. The first level, won: a screenshot of the win screen shows each reward cell's icon and its count (at
//      the rectangles the game printed) counted up to what was granted, and the chest at the wave bar's end;
//      its continue leads on to the end reward.
//   2. A copy of the balance whose player's tower is weak and whose second level opens with a crowd, played
//      at --level 2, is lost: continue is hidden until the doubled loot is taken; a double click on the
//      doubled loot grants once, as much again as the first grant, the cells count up to twice the first and
//      the chest is the full one; continue then leads on to the end reward.
//
//   game_round_end_check <runeclash> <assets folder> <output folder>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/PngFile.h"
#include "tests/scripts/BalanceCopy.h"
#include "tests/scripts/LobbyBattle.h"
#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedPlay.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;
using scripted::Amounts;
using scripted::Box;
using scripted::Click;
using scripted::Count;
using scripted::Listed;
using scripted::ScriptedProcess;

namespace {

constexpr double kBootSeconds = 120.0;
constexpr double kRoundSeconds = 400.0;
constexpr double kAnswerSeconds = 120.0;
// The counts take a second and a little more per cell; the entry under half a second.
constexpr double kCountSeconds = 2.5;

struct Cell {
    Box icon;
    Box count;
    std::string text;
};

struct Report {
    std::map<int, Cell> cells;
    std::optional<Box> chest;
    std::string chestSprite;
    int chestIndex = -1;
};

// The "endscreen" lines after the last screenshot line.
Report ReadReport(const std::vector<std::string>& lines, const std::string& screen) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("Screenshot saved to", 0) == 0) {
            from = i;
        }
    }
    Report report;
    for (std::size_t i = from; i < lines.size(); ++i) {
        std::istringstream in(lines[i]);
        std::string word;
        std::string name;
        in >> word >> name;
        if (word != "endscreen" || name != screen) {
            continue;
        }
        std::string kind;
        in >> kind;
        if (kind == "cell") {
            int index = 0;
            std::string part;
            Box box;
            std::string label;
            std::string value;
            in >> index >> part >> box.x >> box.y >> box.width >> box.height >> label >> value;
            (part == "icon" ? report.cells[index].icon : report.cells[index].count) = box;
            if (part == "count") {
                report.cells[index].text = value;
            }
        } else if (kind == "chest") {
            Box box;
            std::string label;
            std::string indexLabel;
            in >> box.x >> box.y >> box.width >> box.height >> label >> report.chestSprite >> indexLabel >>
                report.chestIndex;
            report.chest = box;
        }
    }
    return report;
}

std::vector<std::string> Granted(const ScriptedProcess& game, std::size_t from) {
    std::vector<std::string> found;
    for (std::size_t i = from; i < game.lines().size(); ++i) {
        if (game.lines()[i].rfind("granted ", 0) == 0) {
            found.push_back(game.lines()[i]);
        }
    }
    return found;
}

bool Bright(const glm::u8vec4& p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}

// A currency icon: a tile in the currency's colour with a white mark, lighter than the dark cell behind it.
bool Lit(const glm::u8vec4& p) {
    return std::max({p.r, p.g, p.b}) > 120;
}

bool Gold(const glm::u8vec4& p) {
    return p.r > 180 && p.g > 140 && p.b < 150 && p.r > p.b + 60;
}

std::optional<engine::render::Image> Screenshot(ScriptedProcess& game, const std::filesystem::path& png) {
    std::filesystem::remove(png);
    game.Send("screenshot " + png.string());
    Check(game.WaitFor("Screenshot saved to", kAnswerSeconds), "screenshot " + png.filename().string());
    game.ReadFor(0.5);  // the report lines after it
    return engine::render::PngFile::Read(png.string());
}

// The counts follow the game's time, which a loaded machine slows down: screenshots are taken until every
// shown cell has counted to its amount (or the tries run out); the last one is checked.
struct Shot {
    std::optional<engine::render::Image> image;
    Report report;
};

Shot ShotWhenCounted(ScriptedProcess& game, const std::filesystem::path& png, const std::string& screen,
                     const std::vector<std::pair<std::string, int>>& shown) {
    Shot shot;
    for (int attempt = 0; attempt < 30; ++attempt) {
        shot.image = Screenshot(game, png);
        shot.report = ReadReport(game.lines(), screen);
        bool counted = shot.report.cells.size() == shown.size();
        for (std::size_t i = 0; counted && i < shown.size(); ++i) {
            const auto cell = shot.report.cells.find(static_cast<int>(i));
            counted =
                cell != shot.report.cells.end() && cell->second.text == "x" + std::to_string(shown[i].second);
        }
        if (counted) {
            break;
        }
        game.WaitFrames(60);
    }
    return shot;
}

// Clicks the offered cards until the round ends; its result line.
std::optional<std::string> PlayRound(ScriptedProcess& game) {
    for (int looks = 0; looks < 4000; ++looks) {
        // Read from the start: the line may have come while a card was being clicked.
        for (const std::string& line : game.lines()) {
            if (line.rfind("event RoundEnded", 0) == 0) {
                return line;
            }
        }
        const auto card = game.WaitForListed(
            [](const Listed& e) {
                return e.screen == "Cards" && e.interactable && e.name.size() > 4 &&
                       e.name.rfind("Card", 0) == 0;
            },
            0.5);
        if (card) {
            game.WaitFrames(48);  // the card's entry
            Click(game, *card);
            game.WaitFrames(60);
        }
    }
    return std::nullopt;
}

bool IsEnd(const Listed& e, const std::string& screen, const std::string& name) {
    return e.screen == screen && e.name == name && e.interactable;
}

void CheckCells(const engine::render::Image& image, const Report& report, const std::string& what,
                const std::vector<std::pair<std::string, int>>& shown) {
    Check(report.cells.size() == shown.size(), what + ": a cell per reward (" +
                                                   std::to_string(report.cells.size()) + " for " +
                                                   std::to_string(shown.size()) + ")");
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto cell = report.cells.find(static_cast<int>(i));
        if (cell == report.cells.end()) {
            continue;
        }
        const Cell& c = cell->second;
        const std::string expected = "x" + std::to_string(shown[i].second);
        Check(c.text == expected, what + ": cell " + std::to_string(i) + " shows " + c.text + " for " +
                                      shown[i].first + " " + expected);
        const int icon = Count(image, c.icon, Lit);
        Check(icon * 3 >= c.icon.width * c.icon.height, what + ": cell " + std::to_string(i) + "'s icon in " +
                                                            c.icon.Describe() + " (" + std::to_string(icon) +
                                                            " pixels)");
        const int digits = Count(image, c.count, Bright);
        Check(digits >= 40, what + ": cell " + std::to_string(i) + "'s count in " + c.count.Describe() +
                                " (" + std::to_string(digits) + " pixels)");
    }
}

void CheckChest(const engine::render::Image& image, const Report& report, const std::string& what) {
    Check(report.chest.has_value(), what + ": the chest is printed");
    if (report.chest) {
        const int gold = Count(image, *report.chest, Gold);
        Check(gold >= 400, what + ": the chest " + report.chestSprite + " shows in " +
                               report.chest->Describe() + " (" + std::to_string(gold) + " pixels)");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: game_round_end_check <runeclash> <assets folder> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path source = argv[2];
    const std::filesystem::path out = argv[3];

    // 1. A first win.
    {
        const std::filesystem::path data = out / "game_round_end_win.save";
        std::filesystem::remove_all(data);
        ScriptedProcess game;
        game.echo = true;
        Check(game.Start({exe, "--ui-list", "--control", "--print-events", "--data", data.string(),
                          "--assets", source.string(), "--level", "1", "--no-splash"}),
              "the game starts on the first level");
        Check(game.WaitFor("event RoundStarted", kBootSeconds), "the first round starts");
        const auto ended = PlayRound(game);
        Check(ended.has_value() && *ended == "event RoundEnded true", "the first round is won");
        const auto next =
            game.WaitForListed([](const Listed& e) { return IsEnd(e, "Win", "Continue"); }, kAnswerSeconds);
        Check(next.has_value(), "the win screen lists its continue at once on the first level");
        const std::vector<std::string> granted = Granted(game, 0);
        Check(granted.size() == 1,
              "the win grants once: " + (granted.empty() ? std::string("none") : granted[0]));
        game.WaitFrames(static_cast<int>(kCountSeconds * 60.0));
        const auto firstAmounts =
            granted.empty() ? std::vector<std::pair<std::string, int>>{} : Amounts(granted[0]);
        const Shot shot = ShotWhenCounted(game, out / "game_round_end_win.png", "Win", firstAmounts);
        if (const auto& image = shot.image; image && !granted.empty()) {
            const Report& report = shot.report;
            CheckCells(*image, report, "win", firstAmounts);
            CheckChest(*image, report, "win");
            Check(report.chestIndex == 3, "a win earns the full chest");
        } else {
            Check(false, "the win screen's screenshot reads back");
        }
        const auto now = game.WaitForListed([](const Listed& e) { return IsEnd(e, "Win", "Continue"); }, 5.0);
        if (now) {
            const std::size_t from = game.lines().size();
            Click(game, *now);
            Check(game.WaitFor("event RoundEndRewardReached", kAnswerSeconds),
                  "continue leads to the end reward");
            Check(Granted(game, from).empty(), "and grants nothing more");
        }
        game.Stop();
    }

    // 2. A loss at saved level 2 and its doubled loot.
    {
        const std::filesystem::path assets = out / "game_round_end_assets";
        Check(scripted::WeakTowerAssets(source, assets, 1),
              "a weak-tower copy of the balance in " + assets.string());
        const std::filesystem::path data = out / "game_round_end_lose.save";
        std::filesystem::remove_all(data);
        ScriptedProcess game;
        game.echo = true;
        Check(game.Start({exe, "--ui-list", "--control", "--print-events", "--data", data.string(),
                          "--assets", assets.string(), "--level", "2", "--no-splash", "--revive", "decline"}),
              "the game starts on the second level");
        Check(scripted::PressLobbyBattle(game, kBootSeconds), "the lobby's battle button is pressed");
        Check(game.WaitFor("event RoundStarted", kBootSeconds), "the round starts");
        const auto ended = PlayRound(game);
        Check(ended.has_value() && *ended == "event RoundEnded false", "the weak tower loses the round");
        const auto loot = game.WaitForListed([](const Listed& e) { return IsEnd(e, "Lose", "DoubledLoot"); },
                                             kAnswerSeconds);
        Check(loot.has_value(), "the lose screen offers the doubled loot");
        game.WaitFrames(60);  // the entry
        const auto& listing = game.listing();
        Check(std::none_of(listing.begin(), listing.end(),
                           [](const Listed& e) { return e.name == "Continue"; }),
              "continue is hidden until the doubled loot is taken");
        const std::vector<std::string> firstGrant = Granted(game, 0);
        Check(firstGrant.size() == 1, "the loss grants once when shown: " +
                                          (firstGrant.empty() ? std::string("none") : firstGrant[0]));
        const auto button =
            game.WaitForListed([](const Listed& e) { return IsEnd(e, "Lose", "DoubledLoot"); }, 5.0);
        if (button && !firstGrant.empty()) {
            const std::size_t from = game.lines().size();
            Click(game, *button);
            Click(game, *button);  // a double click
            game.WaitFor("granted ", kAnswerSeconds);
            game.WaitFrames(static_cast<int>(kCountSeconds * 60.0));  // a second grant would come within this
            const std::vector<std::string> loot = Granted(game, from);
            Check(loot.size() == 1,
                  "the double click grants once (" + std::to_string(loot.size()) + " grants)");
            const auto first = Amounts(firstGrant[0]);
            if (!loot.empty()) {
                Check(Amounts(loot[0]) == first, "as much again as the first grant: " + loot[0]);
                Check(loot[0].size() >= 7 && loot[0].substr(loot[0].size() - 7) == "chest 3",
                      "and the full chest");
            }
            auto twice = first;
            for (auto& [name, value] : twice) {
                value *= 2;
            }
            const Shot shot = ShotWhenCounted(game, out / "game_round_end_lose.png", "Lose", twice);
            if (const auto& image = shot.image) {
                const Report& report = shot.report;
                CheckCells(*image, report, "lose after the doubled loot", twice);
                CheckChest(*image, report, "lose");
                Check(report.chestIndex == 3 && report.chestSprite == "Icon/trophy",
                      "the chest shown is the full one (" + report.chestSprite + ")");
            }
        }
        const auto next =
            game.WaitForListed([](const Listed& e) { return IsEnd(e, "Lose", "Continue"); }, kAnswerSeconds);
        Check(next.has_value(), "continue is listed once the doubled loot is taken");
        if (next) {
            Click(game, *next);
            Check(game.WaitFor("event RoundEndRewardReached", kAnswerSeconds),
                  "continue leads to the end reward");
        }
        game.Stop();
    }
    return Finish();
}
