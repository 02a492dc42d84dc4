// The unit skills' effects in a window (under a virtual display, xvfb-run), with the game on pipes (control
// channel, event printing, UI listing). A window's frames follow real time, so screenshots are asked for
// again and again until the awaited effect is printed, and the pixels are checked where the game put it.
//
//   game_unit_skills_check <runeclash> <output folder> buffs
//     StunChance and PoisonMastery selected, the blue die (its fighters carry StunChance) and the purple
//     one (its shooters carry PoisonMastery) on the board: a battle frame prints an enemy unit under the
//     stun's effect and one under the poison's; there the pixels show yellow and green.
//   game_unit_skills_check <runeclash> <output folder> double-strike
//     DoubleStrike open in the save: a click on its card in a level-up offer selects it ("skills 11"), and
//     the next unit spawned shows the orange aura where the game prints it. Before the pick no unit does.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "tests/scripts/LobbyBattle.h"
#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedPlay.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;
using engine::render::Image;
using scripted::Click;
using scripted::Listed;
using scripted::ScriptedProcess;

namespace {

constexpr double kBootSeconds = 120.0;
constexpr double kAnswerSeconds = 120.0;
constexpr double kRoundSeconds = 300.0;
// How long the effects are looked for in screenshots.
constexpr double kLookSeconds = 300.0;
// Screenshots in a row that may fail to read before the look ends.
constexpr int kUnreadLimit = 5;
// Pixels of an effect's colour that show it.
constexpr int kMinPixels = 3;

constexpr const char* kStunEffect = "Effect:VfxStunChance";
constexpr const char* kPoisonEffect = "Effect:VfxPoisonMastery";
constexpr const char* kDoubleStrikeEffect = "Effect:VfxDoubleStrike";
constexpr int kDoubleStrike = 11;
// How far above the player tower's printed point a unit is clear of the tower's roof.
constexpr float kPastTowerPixels = 180.0f;

struct Point {
    std::string what;
    // The unit the effect is on ("BlueUnit", "RedUnit"); empty for other points.
    std::string owner;
    float x = 0.0f;
    float y = 0.0f;  // from the lower left corner
};

struct Shot {
    std::optional<Image> image;
    std::vector<Point> points;
};

// Saves a screenshot through the control channel and gathers the scene's points printed after it; each
// effect point is tied to the unit printed just before it.
Shot Screenshot(ScriptedProcess& game, const std::filesystem::path& png) {
    Shot shot;
    std::filesystem::remove(png);
    const std::size_t from = game.lines().size();
    game.Send("screenshot " + png.string());
    if (!game.WaitFor("Screenshot saved to", kAnswerSeconds)) {
        return shot;
    }
    game.ReadFor(0.3);  // the scene's points follow
    std::string unit;
    bool saved = false;
    for (std::size_t i = from; i < game.lines().size(); ++i) {
        const std::string& line = game.lines()[i];
        if (line.rfind("Screenshot saved to", 0) == 0) {
            if (saved) {
                break;  // a later screenshot's
            }
            saved = true;
            continue;
        }
        const auto point = saved ? ParsePoint(line) : std::nullopt;
        if (!point) {
            continue;
        }
        Point p;
        p.what = point->what;
        p.x = point->at.x;
        p.y = point->at.y;
        if (p.what == "BlueUnit" || p.what == "RedUnit") {
            unit = p.what;
        } else if (p.what.rfind("Effect:", 0) == 0) {
            p.owner = unit;
        } else {
            unit.clear();
        }
        shot.points.push_back(p);
    }
    // The answer can come before the file is complete on a busy machine: a few more tries.
    std::string error;
    for (int attempt = 0; attempt < 10 && !shot.image; ++attempt) {
        if (attempt > 0) {
            game.ReadFor(0.2);
        }
        shot.image = engine::render::PngFile::Read(png.string(), &error);
    }
    if (!shot.image) {
        std::printf("  screenshot %s not read: %s\n", png.string().c_str(), error.c_str());
    }
    return shot;
}

std::optional<Point> FindEffect(const Shot& shot, const std::string& effect, const std::string& owner) {
    for (const Point& p : shot.points) {
        if (p.what == effect && p.owner == owner) {
            return p;
        }
    }
    return std::nullopt;
}

// Pixels that pass `test` around an effect's point, mostly above it where its particles rise.
int Around(const Image& image, const Point& at, const std::function<bool(const glm::u8vec4&)>& test) {
    const int cx = static_cast<int>(at.x);
    const int cy = image.height - 1 - static_cast<int>(at.y);
    int count = 0;
    for (int y = std::max(0, cy - 70); y < std::min(image.height, cy + 20); ++y) {
        for (int x = std::max(0, cx - 35); x < std::min(image.width, cx + 35); ++x) {
            count += test(image.Pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The stun's yellow (255, 230, 26) and the poison's green (89, 230, 51); the grass, the units, the numbers
// and the bars (pure green and red) pass neither.
bool IsStunYellow(const glm::u8vec4& p) {
    return p.r > 215 && p.g > 190 && p.g < 250 && p.b < 80;
}
bool IsPoisonGreen(const glm::u8vec4& p) {
    return p.g > 190 && p.r > 50 && p.r < 140 && p.b > 15 && p.b < 100;
}
// DoubleStrike's orange (255, 140, 26).
bool IsStrikeOrange(const glm::u8vec4& p) {
    return p.r > 220 && p.g > 100 && p.g < 185 && p.b < 80;
}

std::string Where(const Point& p) {
    return std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y));
}

bool IsShownCard(const Listed& e) {
    return e.screen == "Cards" && e.interactable && e.name.size() > 4 && e.name.rfind("Card", 0) == 0;
}

std::string Shown(const Shot& shot, const std::string& what) {
    std::string text;
    for (const Point& p : shot.points) {
        if (p.what.rfind("Effect:", 0) == 0) {
            text += " " + p.owner + "/" + p.what.substr(7);
        }
    }
    return what + (text.empty() ? " (no effects printed)" : " (printed:" + text + ")");
}

void Buffs(ScriptedProcess& game, const std::filesystem::path& out, const std::string& exe) {
    const std::filesystem::path data = out / "game_unit_skills_buffs.save";
    std::filesystem::remove_all(data);
    Check(game.Start({exe, "--control", "--print-events", "--no-splash", "--data", data.string(), "--seed",
                      "7", "--dice", "1,3", "--picks", "first", "--select-skills", "33:5,31:5"}),
          "the game starts with StunChance and PoisonMastery selected and the blue and purple dice");
    Check(game.WaitFor("event RoundStarted", kBootSeconds), "the first round starts");
    Check(game.WaitFor("skills 33 31", kAnswerSeconds), "the game prints both skills selected");

    // The stun lasts two seconds and comes on a share of the hits: screenshots follow each other closely.
    const std::filesystem::path png = out / "game_unit_skills_buffs.png";
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kLookSeconds);
    std::optional<Point> stun;
    std::optional<Point> poison;
    int yellow = 0;
    int green = 0;
    int shots = 0;
    int unread = 0;
    int printed = 0;
    while (std::chrono::steady_clock::now() < end) {
        const Shot shot = Screenshot(game, png);
        ++shots;
        if (!shot.image) {
            // The game may still be writing the file when it is read; give up only when it keeps failing.
            if (++unread >= kUnreadLimit) {
                break;
            }
            continue;
        }
        unread = 0;
        const std::optional<Point> stunHere = FindEffect(shot, kStunEffect, "RedUnit");
        const std::optional<Point> poisonHere = FindEffect(shot, kPoisonEffect, "RedUnit");
        if (!stunHere || !poisonHere) {
            continue;
        }
        // An effect just begun has few particles yet, and the bars drawn over the units hide some: the
        // frames that print both are tried until the colours show.
        ++printed;
        stun = stunHere;
        poison = poisonHere;
        yellow = Around(*shot.image, *stun, IsStunYellow);
        green = Around(*shot.image, *poison, IsPoisonGreen);
        std::filesystem::copy_file(png, out / "game_unit_skills_buffs_found.png",
                                   std::filesystem::copy_options::overwrite_existing);
        if (yellow >= kMinPixels && green >= kMinPixels) {
            break;
        }
    }
    Check(stun && poison, "a battle frame prints a stunned and a poisoned enemy unit (" +
                              std::to_string(printed) + " of " + std::to_string(shots) + " screenshots)");
    if (stun && poison) {
        Check(yellow >= kMinPixels, "the stun's yellow shows where it is printed (" + Where(*stun) +
                                        "): " + std::to_string(yellow) + " pixels");
        Check(green >= kMinPixels, "the poison's green shows where it is printed (" + Where(*poison) +
                                       "): " + std::to_string(green) + " pixels");
    }
}

// The "offer ..." lines of the last offer printed since the index: card name, kind and id.
std::vector<std::pair<std::string, std::pair<std::string, int>>> LastOffer(const ScriptedProcess& game,
                                                                           std::size_t from) {
    std::vector<std::pair<std::string, std::pair<std::string, int>>> offer;
    bool inOffer = false;
    for (std::size_t i = from; i < game.lines().size(); ++i) {
        const std::string& line = game.lines()[i];
        if (line.rfind("offer ", 0) != 0) {
            inOffer = false;
            continue;
        }
        if (!inOffer) {
            offer.clear();
            inOffer = true;
        }
        std::istringstream in(line.substr(6));
        std::string name;
        std::string kind;
        int id = 0;
        in >> name >> kind >> id;
        offer.push_back({name, {kind, id}});
    }
    return offer;
}

void DoubleStrike(ScriptedProcess& game, const std::filesystem::path& out, const std::string& exe) {
    const std::filesystem::path data = out / "game_unit_skills_double_strike.save";
    std::filesystem::remove_all(data);
    Check(game.Start({exe, "--ui-list", "--control", "--print-events", "--no-splash", "--data", data.string(),
                      "--level", "2", "--skills", "11:5"}),
          "the game starts with DoubleStrike open");
    Check(scripted::PressLobbyBattle(game, kBootSeconds), "the lobby's battle button is pressed");
    Check(game.WaitFor("event RoundStarted", kBootSeconds), "the first round starts");

    // The opening offer brings a die; later offers are answered with their first card until DoubleStrike
    // is offered.
    bool picked = false;
    bool sawBefore = false;
    std::size_t from = game.lines().size();
    int offers = 0;
    std::size_t clickedAt = 0;
    while (!picked) {
        const bool offered = game.ReadUntil(
            [](const std::string& line) {
                return line.rfind("offer ", 0) == 0 || line.rfind("event RoundEnded", 0) == 0;
            },
            kRoundSeconds);
        if (!offered || game.lines().back().rfind("event RoundEnded", 0) == 0) {
            break;
        }
        game.ReadFor(0.3);  // the rest of the offer's lines
        const auto offer = LastOffer(game, from);
        const auto skill = std::find_if(offer.begin(), offer.end(), [](const auto& c) {
            return c.second.first == "skill" && c.second.second == kDoubleStrike;
        });
        const std::string chosen = skill != offer.end() ? skill->first : offer.front().first;
        const std::optional<Listed> target = game.WaitForListed(
            [&chosen](const Listed& e) { return IsShownCard(e) && e.name == chosen; }, kAnswerSeconds);
        if (!target) {
            Check(false, "the offered " + chosen + " is listed");
            break;
        }
        if (skill != offer.end() && offers > 0) {
            // Units are out by now: none carries the aura before the pick.
            const Shot before = Screenshot(game, out / "game_unit_skills_before_pick.png");
            sawBefore = before.image.has_value();
            Check(!FindEffect(before, kDoubleStrikeEffect, "BlueUnit"),
                  Shown(before, "before the pick no unit carries the orange aura"));
        }
        from = game.lines().size();
        clickedAt = from;
        Click(game, *target);
        Check(game.WaitFor("event RoundUpgradeReceived", kAnswerSeconds),
              "the click on " + chosen + " picks it");
        ++offers;
        picked = skill != offer.end();
        if (!picked) {
            from = game.lines().size();
        }
    }
    Check(picked, "DoubleStrike was offered and its card clicked within the round");
    if (!picked) {
        return;
    }
    Check(sawBefore, "a screenshot was taken before the pick");
    const auto printed = [&game, clickedAt]() {
        for (std::size_t i = clickedAt; i < game.lines().size(); ++i) {
            if (game.lines()[i] == "skills 11") {
                return true;
            }
        }
        return false;
    };
    Check(printed() || game.WaitFor("skills 11", kAnswerSeconds),
          "the game prints DoubleStrike selected after the pick");

    const std::filesystem::path png = out / "game_unit_skills_double_strike.png";
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kLookSeconds);
    std::optional<Point> aura;
    int orange = 0;
    int shots = 0;
    int unread = 0;
    Shot last;
    while (std::chrono::steady_clock::now() < end) {
        game.ReadFor(0.5);
        last = Screenshot(game, png);
        ++shots;
        if (!last.image) {
            if (++unread >= kUnreadLimit) {
                break;
            }
            continue;
        }
        unread = 0;
        const std::optional<Point> here = FindEffect(last, kDoubleStrikeEffect, "BlueUnit");
        // A unit just spawned is still behind its tower's roof: wait until it has marched past it.
        const auto tower = std::find_if(last.points.begin(), last.points.end(),
                                        [](const Point& p) { return p.what == "PlayerTower"; });
        if (!here || tower == last.points.end() || here->y < tower->y + kPastTowerPixels) {
            continue;
        }
        // Tried over the frames that print it until the colour shows (an aura just begun has few
        // particles yet).
        aura = here;
        orange = Around(*last.image, *aura, IsStrikeOrange);
        std::filesystem::copy_file(png, out / "game_unit_skills_double_strike_found.png",
                                   std::filesystem::copy_options::overwrite_existing);
        if (orange >= kMinPixels) {
            break;
        }
    }
    Check(aura.has_value(), Shown(last, "a unit spawned after the pick carries the orange aura (" +
                                            std::to_string(shots) + " screenshots)"));
    if (aura) {
        Check(orange >= kMinPixels, "the orange shows where it is printed (" + Where(*aura) +
                                        "): " + std::to_string(orange) + " pixels");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: game_unit_skills_check <runeclash> <output folder> buffs|double-strike\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path out = argv[2];
    const std::string mode = argv[3];
    ScriptedProcess game;
    game.echo = std::getenv("RUNECLASH_CHECK_ECHO") != nullptr;
    if (mode == "buffs") {
        Buffs(game, out, exe);
    } else if (mode == "double-strike") {
        DoubleStrike(game, out, exe);
    } else {
        std::fprintf(stderr, "unknown check '%s'\n", mode.c_str());
        return 2;
    }
    Check(game.Stop() == 0, "the game quits cleanly");
    return Finish();
}
