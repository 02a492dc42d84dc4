// The lobby, the settings screen and the era change in a window (under a virtual display, xvfb-run), played
// as a player would: every click goes to the centre of a rectangle the game listed, and pixels are read at
// places laid out from a listed rectangle (the screens are laid out on a 1080 x 1920 canvas).
//   lobby:   at the saved level 9 the lobby shows the second era's island, the yellow "2" of "AREA 2 /8" and
//            the second cell of the stage bar current; a click on the next island greys the battle button, a
//            click back brings it back; the battle button clicked twice starts one round; in the round the
//            settings button opens the settings, the music switch mutes the music (the game prints it) and
//            Close lets the round go on.
//   new-age: over a copy of the balance whose enemy towers are weak, winning the eighth level plays the era
//            change; its Continue opens the "NEW AGE" window with a row for each of the three owned dice.
//
//   game_lobby_check <runeclash> <output folder> lobby
//   game_lobby_check <runeclash> <output folder> new-age <assets folder>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/PngFile.h"
#include "tests/scripts/BalanceCopy.h"
#include "tests/scripts/DieColours.h"
#include "tests/scripts/LobbyBattle.h"
#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedPlay.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;
using scripted::Click;
using scripted::Listed;
using scripted::ScriptedProcess;

namespace {

constexpr double kBootSeconds = 120.0;
constexpr double kAnswerSeconds = 120.0;
constexpr double kRoundSeconds = 240.0;

// Canvas places (1080 x 1920, y up from the middle) of what the checks look at.
constexpr float kBattleWidth = 560.0f;
constexpr float kBattleY = -420.0f;
constexpr float kCellsY = 610.0f;
constexpr float kFirstCellX = -357.0f;  // 8 cells of 96 with 6 between, centred
constexpr float kCellStep = 102.0f;
constexpr float kAreaY = 510.0f;
constexpr float kIslandY = 80.0f;
constexpr float kCloseWidth = 420.0f;
constexpr float kCloseY = -620.0f;
constexpr float kFirstRowY = 135.0f;
constexpr float kRowStep = 140.0f;
constexpr float kRowCellX = -180.0f;

// Window pixels of canvas places, from a listed element whose canvas width and place are known.
struct Mapping {
    double scale = 1.0;
    double originX = 0.0;
    double originY = 0.0;

    static Mapping From(const Listed& e, float canvasWidth, float canvasX, float canvasY) {
        Mapping m;
        m.scale = static_cast<double>(e.width) / canvasWidth;
        m.originX = e.centerX() - canvasX * m.scale;
        m.originY = e.centerY() + canvasY * m.scale;
        return m;
    }
    // A box of canvas size w x h round a canvas place, as a listed rectangle.
    Listed Box(float x, float y, float w, float h) const {
        Listed r;
        r.width = static_cast<int>(std::lround(w * scale));
        r.height = static_cast<int>(std::lround(h * scale));
        r.x = static_cast<int>(std::lround(originX + x * scale)) - r.width / 2;
        r.y = static_cast<int>(std::lround(originY - y * scale)) - r.height / 2;
        return r;
    }
    glm::u8vec4 At(const engine::render::Image& image, float x, float y) const {
        const Listed r = Box(x, y, 0.0f, 0.0f);
        return image.Pixel(std::clamp(r.x, 0, image.width - 1), std::clamp(r.y, 0, image.height - 1));
    }
};

template <class Test>
int Count(const engine::render::Image& image, const Listed& r, Test test) {
    int count = 0;
    for (int y = std::max(0, r.y); y < std::min(image.height, r.y + r.height); ++y) {
        for (int x = std::max(0, r.x); x < std::min(image.width, r.x + r.width); ++x) {
            count += test(image.Pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool White(const glm::u8vec4& p) {
    return p.r > 225 && p.g > 225 && p.b > 225;
}
bool Yellow(const glm::u8vec4& p) {
    return p.r > 200 && p.g > 180 && p.b < 110;
}
bool Green(const glm::u8vec4& p) {
    return p.g > p.r + 50 && p.g > p.b + 40;
}
bool Orange(const glm::u8vec4& p) {
    return p.r > 200 && p.g > 90 && p.g < 190 && p.b < 90;
}
bool Grey(const glm::u8vec4& p) {
    return std::abs(p.r - p.g) < 25 && std::abs(p.g - p.b) < 35 && p.r > 50 && p.r < 150;
}

std::optional<Listed> Find(const std::vector<Listed>& listing, const std::string& screen,
                           const std::string& name) {
    for (const Listed& e : listing) {
        if (e.screen == screen && e.name == name) {
            return e;
        }
    }
    return std::nullopt;
}

std::optional<engine::render::Image> Screenshot(ScriptedProcess& game, const std::filesystem::path& png) {
    std::filesystem::remove(png);
    game.Send("screenshot " + png.string());
    Check(game.WaitFor("Screenshot saved to", kAnswerSeconds), "screenshot " + png.filename().string());
    auto image = engine::render::PngFile::Read(png.string());
    Check(image.has_value(), "the screenshot reads back from " + png.string());
    return image;
}

std::optional<Listed> WaitBattle(ScriptedProcess& game, bool interactable) {
    return game.WaitForListed(
        [interactable](const Listed& e) {
            return e.screen == "Start" && e.name == "BattleButton" && e.interactable == interactable;
        },
        kAnswerSeconds);
}

bool IsCard(const Listed& e) {
    return e.screen == "Cards" && e.name.size() > 4 && e.name.rfind("Card", 0) == 0 && e.interactable;
}

// The round's offers answered by a click on their first card, until the round ends; false when it did not.
bool PlayRound(ScriptedProcess& game) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kRoundSeconds);
    while (std::chrono::steady_clock::now() < end) {
        if (game.ReadUntil([](const std::string& l) { return l.rfind("event RoundEnded", 0) == 0; }, 2.0)) {
            return true;
        }
        for (const Listed& e : game.listing()) {
            if (IsCard(e)) {
                Click(game, e);
                break;
            }
        }
    }
    return false;
}

void Lobby(const std::string& exe, const std::filesystem::path& out) {
    const std::filesystem::path data = out / "game_lobby.save";
    std::filesystem::remove_all(data);
    ScriptedProcess game;
    game.echo = true;
    Check(game.Start({exe, "--ui-list", "--control", "--print-events", "--data", data.string(), "--level",
                      "10", "--no-splash"}),
          "the game starts at the saved level 9");
    const auto battle = game.WaitForListed(
        [](const Listed& e) { return e.screen == "Start" && e.name == "BattleButton" && e.interactable; },
        kBootSeconds);
    Check(battle.has_value(), "the lobby lists its battle button");
    if (!battle) {
        return;
    }
    // The battle button grows in; the listing after that gives its full size.
    game.WaitFrames(120);
    game.Send("list");
    game.WaitFor("ui-list", kAnswerSeconds);
    game.WaitFrames(30);
    const Listed grown = Find(game.listing(), "Start", "BattleButton").value_or(*battle);
    const Mapping map = Mapping::From(grown, kBattleWidth, 0.0f, kBattleY);
    const auto prev = Find(game.listing(), "Start", "PrevIsland");
    const auto next = Find(game.listing(), "Start", "NextIsland");
    Check(prev && prev->interactable && next && next->interactable,
          "on the second of four islands both arrows can be pressed");

    if (const auto image = Screenshot(game, out / "game_lobby_level9.png")) {
        const char* states[8] = {"passed", "current", "later", "later", "later", "later", "later", "later"};
        for (int i = 0; i < 8; ++i) {
            const glm::u8vec4 p = map.At(*image, kFirstCellX + kCellStep * static_cast<float>(i), kCellsY);
            const bool ok = i == 0 ? Green(p) : i == 1 ? Orange(p) : Grey(p);
            Check(ok, "stage cell " + std::to_string(i + 1) + " shows " + states[i] + " " + Describe(p));
        }
        const Listed area = map.Box(0.0f, kAreaY, 600.0f, 70.0f);
        const int yellow = Count(*image, area, Yellow);
        const int white = Count(*image, area, White);
        Check(yellow >= 15 && white >= 40, "the area text shows a yellow figure among white letters (" +
                                               std::to_string(yellow) + " yellow, " + std::to_string(white) +
                                               " white pixels)");
        // The yellow figure stands after "AREA ": right of the middle, left of " /8".
        const int yellowLeft = Count(*image, map.Box(-150.0f, kAreaY, 300.0f, 70.0f), Yellow);
        Check(yellow > yellowLeft * 2, "the figure is the one after AREA");
        const int icon = Count(*image, map.Box(0.0f, kIslandY, 220.0f, 260.0f), White);
        Check(icon >= 150,
              "the era's island is in the middle, its icon lit (" + std::to_string(icon) + " white)");
        const int battleWhite = Count(*image, grown, White);
        Check(battleWhite >= 100,
              "the battle button's label and icon are white (" + std::to_string(battleWhite) + ")");
    }

    // Next island: the battle button greys; back: it is lit again.
    if (next) {
        Click(game, *next);
        const auto grey = WaitBattle(game, false);
        Check(grey.has_value(), "on the next island the battle button cannot be pressed");
        game.WaitFrames(60);
        if (const auto image = Screenshot(game, out / "game_lobby_next_island.png"); image && grey) {
            const int battleWhite = Count(*image, *grey, White);
            Check(battleWhite < 20,
                  "and its label and icon are grey (" + std::to_string(battleWhite) + " white)");
        }
        const auto back = Find(game.listing(), "Start", "PrevIsland");
        Check(back && back->interactable, "the arrow back can be pressed");
        if (back) {
            Click(game, *back);
            Check(WaitBattle(game, true).has_value(),
                  "back on the era's island the battle button is lit again");
            game.WaitFrames(60);
        }
    }

    // The battle button clicked twice: one round.
    const auto lit = WaitBattle(game, true);
    const std::size_t from = game.lines().size();
    if (lit) {
        Click(game, *lit);
        game.ReadFor(0.1);
        Click(game, *lit);
    }
    game.WaitFrames(180);
    Check(game.Count("event RoundStarted", from) >= 1, "a click on the battle button starts the round");
    Check(game.Count("event RoundStarted", from) == 1, "the second click starts no second round");
    const auto card = game.WaitForListed(IsCard, kAnswerSeconds);
    Check(card.has_value(), "the round's first offer lists its cards");
    if (card) {
        Click(game, *card);
        Check(game.WaitFor("event RoundUpgradePicked", kAnswerSeconds), "a click on a card takes it");
    }

    // Settings in the round: the music off, then closed.
    const auto settings = game.WaitForListed(
        [](const Listed& e) { return e.name == "SettingsButton" && e.interactable; }, kRoundSeconds);
    Check(settings.has_value(), "the settings button is listed in the round");
    if (!settings) {
        return;
    }
    Click(game, *settings);
    const auto music = game.WaitForListed(
        [](const Listed& e) { return e.screen == "Settings" && e.name == "OnMusicSwitch" && e.interactable; },
        kAnswerSeconds);
    Check(music.has_value(), "the settings screen lists its music switch");
    Check(game.Count("event RoundPauseSet true", from) >= 1, "the open settings hold the round");
    if (!music) {
        return;
    }
    game.WaitFrames(30);
    Screenshot(game, out / "game_lobby_settings.png");
    Click(game, *music);
    Check(game.WaitFor("music muted", kAnswerSeconds), "a click on the music switch mutes the music");
    const auto close = Find(game.listing(), "Settings", "Close");
    Check(close.has_value(), "the settings screen lists Close");
    if (close) {
        Click(game, *close);
        Check(game.WaitFor("event RoundPauseSet false", kAnswerSeconds), "Close lets the round go on");
        Check(game.WaitGameSeconds(0.3, kAnswerSeconds), "the round's time runs again");
    }
    Check(game.Stop() == 0, "the game quits cleanly");
}

// A copy of the balance whose enemy towers fall at the first hits and whose enemies at one blow, harmless.
bool WeakEnemyAssets(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!scripted::CopyAssets(from, to)) {
        return false;
    }
    const std::filesystem::path environment = to / "balance" / "environment.json";
    nlohmann::json data = nlohmann::json::parse(scripted::ReadText(environment), nullptr, false);
    if (!data.is_object() || !data.contains("EnemyTowers") || !data["EnemyTowers"].is_array()) {
        std::printf("%s holds no enemy towers\n", environment.c_str());
        return false;
    }
    for (auto& tower : data["EnemyTowers"]) {
        tower["Health"] = 5;
    }
    std::ofstream(environment) << data.dump(1);
    return scripted::OneBlowEnemies(to);
}

void NewAge(const std::string& exe, const std::filesystem::path& out,
            const std::filesystem::path& sourceAssets) {
    const std::filesystem::path assets = out / "game_new_age_assets";
    Check(WeakEnemyAssets(sourceAssets, assets), "a weak-enemy copy of the balance in " + assets.string());
    const std::filesystem::path data = out / "game_new_age.save";
    std::filesystem::remove_all(data);
    ScriptedProcess game;
    game.echo = true;
    Check(game.Start({exe, "--ui-list", "--control", "--print-events", "--data", data.string(), "--assets",
                      assets.string(), "--level", "8", "--no-splash"}),
          "the game starts at the eighth level");
    Check(scripted::PressLobbyBattle(game, kBootSeconds), "the lobby's battle button is clicked");
    Check(PlayRound(game) && game.lines().back() == "event RoundEnded true", "the eighth level is won");
    const auto proceed = game.WaitForListed(
        [](const Listed& e) {
            return e.screen == "TransitionAge" && e.name == "Continue" && e.interactable && e.width > 100;
        },
        kAnswerSeconds);
    Check(proceed.has_value(), "the era change shows its Continue once the new era has come in");
    if (!proceed) {
        return;
    }
    game.WaitFrames(60);
    Screenshot(game, out / "game_new_age_transition.png");
    const auto grown = Find(game.listing(), "TransitionAge", "Continue");
    Click(game, grown.value_or(*proceed));
    const auto close = game.WaitForListed(
        [](const Listed& e) { return e.screen != "Settings" && e.name == "Close" && e.interactable; },
        kAnswerSeconds);
    Check(close.has_value(), "Continue opens the NEW AGE window with its Close");
    Check(WaitBattle(game, true).has_value(), "over the lobby");
    if (!close) {
        return;
    }
    game.WaitFrames(30);
    const auto image = Screenshot(game, out / "game_new_age.png");
    if (image) {
        const Mapping map = Mapping::From(*close, kCloseWidth, 0.0f, kCloseY);
        const auto colours = DieColours(assets);
        for (int row = 0; row < 4; ++row) {
            const float y = kFirstRowY - kRowStep * static_cast<float>(row);
            const int first = DieColourPixels(*image, map.Box(kRowCellX, y, 110.0f, 110.0f), colours);
            const int second = DieColourPixels(*image, map.Box(-kRowCellX, y, 110.0f, 110.0f), colours);
            if (row < 3) {
                Check(first >= 100 && second >= 100,
                      "row " + std::to_string(row + 1) + " shows the die before and after in its colour (" +
                          std::to_string(first) + ", " + std::to_string(second) + " pixels)");
            } else {
                Check(first < 30 && second < 30, "there is no fourth row (" + std::to_string(first) + ", " +
                                                     std::to_string(second) + " pixels)");
            }
        }
    }
    Click(game, *close);
    game.WaitFrames(90);  // the fade-out
    if (const auto closed = Screenshot(game, out / "game_new_age_closed.png"); closed && image) {
        // A corner of the window's dark panel, clear of its rows, texts and button.
        const Mapping map = Mapping::From(*close, kCloseWidth, 0.0f, kCloseY);
        const Listed corner = map.Box(330.0f, -460.0f, 100.0f, 100.0f);
        const auto panel = [](const glm::u8vec4& p) {
            return std::abs(p.r - 26) < 16 && std::abs(p.g - 31) < 16 && std::abs(p.b - 56) < 20;
        };
        const int area = corner.width * corner.height;
        const int before = Count(*image, corner, panel);
        const int after = Count(*closed, corner, panel);
        Check(before * 2 > area && after * 10 < area, "Close puts the window away (" +
                                                          std::to_string(before) + " panel pixels, then " +
                                                          std::to_string(after) + ")");
    }
    Check(game.Stop() == 0, "the game quits cleanly");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: game_lobby_check <runeclash> <output folder> lobby | new-age <assets folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path out = argv[2];
    const std::string mode = argv[3];
    if (mode == "lobby") {
        Lobby(exe, out);
    } else if (mode == "new-age" && argc >= 5) {
        NewAge(exe, out, argv[4]);
    } else {
        std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
        return 2;
    }
    return Finish();
}
