// The screen shell in a window (under a virtual display, xvfb-run), driven as a player would: every click
// goes to the centre of a rectangle the game listed, and pixels are read inside listed rectangles.
//   1. At the second level the game opens on the lobby with the Battle tab current (wider than the others,
//      its background filled) and the tabs not yet open showing the lock in the lock tint; a click on the
//      battle button starts the round.
//   2. At the fourth level every tab is open (white icons); a click on the Tower tab makes it current and
//      leaves the lobby, a click on the Battle tab brings the lobby back.
//
//   game_shell_check <runeclash> <output folder>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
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
// The canvas the screens are laid out on is this wide.
constexpr double kCanvasWidth = 1080.0;
constexpr std::array<const char*, 5> kTabs = {"TabTower", "TabSkillBook", "TabBattle", "TabUpgrade",
                                              "TabShop"};
// The icon's centre below the tab's top, in canvas units: when current, and when not.
constexpr double kCurrentIconDrop = 65.0;
constexpr double kIconDrop = 87.5;
constexpr double kCurrentIconSize = 90.0;
constexpr double kIconSize = 112.0;

std::optional<Listed> Find(const std::vector<Listed>& listing, const std::string& screen,
                           const std::string& name) {
    for (const Listed& e : listing) {
        if (e.screen == screen && e.name == name) {
            return e;
        }
    }
    return std::nullopt;
}

bool StartGame(ScriptedProcess& game, const std::string& exe, const std::filesystem::path& data,
               const std::string& level) {
    std::filesystem::remove_all(data);
    return game.Start({exe, "--ui-list", "--control", "--print-events", "--data", data.string(), "--level",
                       level, "--no-splash"});
}

// The lobby with its five tabs listed; the listing then.
std::vector<Listed> WaitForLobby(ScriptedProcess& game) {
    const auto battle = game.WaitForListed(
        [](const Listed& e) { return e.screen == "Start" && e.name == "BattleButton" && e.interactable; },
        kBootSeconds);
    Check(battle.has_value(), "the lobby lists its battle button");
    // The tab bar settles in its first frames (its widths follow the canvas).
    game.WaitFrames(60);
    game.Send("list");
    game.WaitFor("ui-list", kAnswerSeconds);
    game.ReadFor(0.5);
    return game.listing();
}

struct IconPixels {
    int lockTint = 0;  // near the lock tint
    int white = 0;
};

// Pixels of the icon's box in the tab.
IconPixels CountIcon(const engine::render::Image& image, const Listed& tab, bool current, double scale) {
    const double drop = (current ? kCurrentIconDrop : kIconDrop) * scale;
    const double half = (current ? kCurrentIconSize : kIconSize) * scale * 0.5;
    const int cx = tab.centerX();
    const int cy = tab.y + static_cast<int>(drop);
    IconPixels counts;
    for (int y = cy - static_cast<int>(half); y <= cy + static_cast<int>(half); ++y) {
        for (int x = cx - static_cast<int>(half); x <= cx + static_cast<int>(half); ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
                continue;
            }
            const glm::u8vec4 p = image.Pixel(x, y);
            if (p.r > 225 && p.g > 225 && p.b > 225) {
                ++counts.white;
            }
            if (std::abs(p.r - 107) < 22 && std::abs(p.g - 107) < 22 && std::abs(p.b - 122) < 22) {
                ++counts.lockTint;
            }
        }
    }
    return counts;
}

// The tab's background beside its icon and label: filled in the tab colour (blue) when current.
bool FilledBackground(const engine::render::Image& image, const Listed& tab) {
    const glm::u8vec4 p = image.Pixel(tab.x + tab.width / 6, tab.centerY());
    return p.b > 180 && p.b > p.r + 80;
}

void CheckLobbyPicture(ScriptedProcess& game, const std::vector<Listed>& listing,
                       const std::filesystem::path& png, const std::vector<bool>& open) {
    std::filesystem::remove(png);
    game.Send("screenshot " + png.string());
    Check(game.WaitFor("Screenshot saved to", kAnswerSeconds), "screenshot of the lobby: " + png.string());
    const auto image = engine::render::PngFile::Read(png);
    Check(image.has_value(), "the screenshot reads back");
    if (!image) {
        return;
    }
    const double scale = image->width / kCanvasWidth;
    const auto battle = Find(listing, "Switcher", "TabBattle");
    const auto tower = Find(listing, "Switcher", "TabTower");
    Check(battle && tower && battle->width * 130 > tower->width * 180,
          "the current Battle tab is wider than the others");
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const auto tab = Find(listing, "Switcher", kTabs[i]);
        Check(tab.has_value(), std::string(kTabs[i]) + " is listed");
        if (!tab) {
            continue;
        }
        const bool current = i == 2;
        const IconPixels icon = CountIcon(*image, *tab, current, scale);
        const std::string where = std::string(kTabs[i]) + " at " + std::to_string(tab->x) + " " +
                                  std::to_string(tab->y) + " " + std::to_string(tab->width) + " " +
                                  std::to_string(tab->height);
        // Glyph edges blend into the bar, so a few pixels of the other kind are always there.
        if (open[i]) {
            Check(icon.white >= 30 && icon.lockTint * 5 < icon.white,
                  where + " shows its icon in white (" + std::to_string(icon.white) + " white, " +
                      std::to_string(icon.lockTint) + " lock-tinted pixels)");
        } else {
            Check(icon.lockTint >= 30 && icon.white * 5 < icon.lockTint,
                  where + " shows the lock in the lock tint (" + std::to_string(icon.lockTint) + " tinted, " +
                      std::to_string(icon.white) + " white pixels)");
        }
        Check(FilledBackground(*image, *tab) == current,
              where + (current ? " has the filled background of the current tab"
                               : " has the outlined background of a tab that is not current"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: game_shell_check <runeclash> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path out = argv[2];

    {
        // 1. The second level: Battle and Upgrade open, the others locked.
        ScriptedProcess game;
        game.echo = true;
        Check(StartGame(game, exe, out / "game_shell_level2.save", "2"),
              "the game starts at the second level");
        const std::vector<Listed> listing = WaitForLobby(game);
        Check(game.Count("event RoundStarted") == 0, "no round starts before the battle button is pressed");
        CheckLobbyPicture(game, listing, out / "game_shell_lobby_level2.png",
                          {false, false, true, true, false});
        if (const auto battle = Find(listing, "Start", "BattleButton")) {
            Click(game, *battle);
            Check(game.WaitFor("event RoundStarted", kAnswerSeconds),
                  "a click on the battle button starts the round");
        }
        Check(game.Stop() == 0, "the game quits cleanly");
    }
    {
        // 2. The fourth level: every tab open; Tower, then Battle.
        ScriptedProcess game;
        game.echo = true;
        Check(StartGame(game, exe, out / "game_shell_level4.save", "4"),
              "the game starts at the fourth level");
        const std::vector<Listed> listing = WaitForLobby(game);
        CheckLobbyPicture(game, listing, out / "game_shell_lobby_level4.png", {true, true, true, true, true});
        if (const auto tower = Find(listing, "Switcher", "TabTower")) {
            Click(game, *tower);
            const auto current = game.WaitForListed(
                [](const Listed& e) {
                    return e.screen == "Switcher" && e.name == "TabTower" && !e.interactable;
                },
                kAnswerSeconds);
            Check(current.has_value(), "a click on the Tower tab makes it current");
            game.ReadFor(0.5);
            Check(!Find(game.listing(), "Start", "BattleButton"), "and the lobby is gone");
            const auto battleTab = Find(game.listing(), "Switcher", "TabBattle");
            Check(battleTab && battleTab->interactable, "the Battle tab can be pressed again");
            if (battleTab) {
                Click(game, *battleTab);
                const auto lobby = game.WaitForListed(
                    [](const Listed& e) {
                        return e.screen == "Start" && e.name == "BattleButton" && e.interactable;
                    },
                    kAnswerSeconds);
                Check(lobby.has_value(), "a click on the Battle tab brings the lobby back");
                const auto again = Find(game.listing(), "Switcher", "TabBattle");
                Check(again && !again->interactable, "with the Battle tab current");
            }
        }
        Check(game.Count("event RoundStarted") == 0, "the tabs start no round");
        Check(game.Stop() == 0, "the game quits cleanly");
    }
    return Finish();
}
