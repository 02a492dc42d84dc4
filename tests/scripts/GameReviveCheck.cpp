// The revive screen in a window (under a virtual display, xvfb-run), played as a player would: the game runs
// over a copy of the balance whose player's tower is weak and whose first wave is a crowd, with a rewarded
// advertisement always available, so the tower falls while waves remain and the revive is offered. Every
// click goes to the centre of a rectangle the game listed.
//   take: the ring shows round the timer (green pixels in the rectangle printed below, fewer a few seconds
//         later as it empties); a click on the revive button revives the tower at half its health with ten
//         units, and the round goes on.
//   wait: nobody answers; the round is lost once the ring has run out, not before.
//
//   game_revive_check <runeclash> <assets folder> <output folder> take|wait
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/PngFile.h"
#include "tests/scripts/BalanceCopy.h"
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
// The crowd of the first wave reaches the weak tower well within this.
constexpr double kFallSeconds = 240.0;
constexpr double kAnswerSeconds = 120.0;
// The screen's layout (1080 x 1920 canvas units): the revive button is 560 wide, centred 260 below the
// middle; the ring is 460 across, centred 200 above it.
constexpr float kButtonWidth = 560.0f;
constexpr float kRingAboveButton = 460.0f;
constexpr float kRingSize = 460.0f;

bool IsReviveButton(const Listed& e) {
    return e.screen == "Revive" && e.name == "ReviveButton" && e.interactable;
}

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string Describe() const {
        return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
               std::to_string(height);
    }
};

// The ring's rectangle in window pixels, from the revive button's listed one.
Box RingBox(const Listed& button) {
    const float scale = static_cast<float>(button.width) / kButtonWidth;
    const int size = static_cast<int>(std::lround(kRingSize * scale));
    const int cy = button.centerY() - static_cast<int>(std::lround(kRingAboveButton * scale));
    return {button.centerX() - size / 2, cy - size / 2, size, size};
}

// The ring's green, bright over the shade (the battle behind it is darkened).
int RingPixels(const engine::render::Image& image, const Box& box) {
    int count = 0;
    for (int y = std::max(0, box.y); y < std::min(image.height, box.y + box.height); ++y) {
        for (int x = std::max(0, box.x); x < std::min(image.width, box.x + box.width); ++x) {
            const auto p = image.Pixel(x, y);
            count += p.g > 180 && p.g > p.r + 70 && p.g > p.b + 60 ? 1 : 0;
        }
    }
    return count;
}

int Screenshot(ScriptedProcess& game, const std::filesystem::path& png, const Box& ring) {
    std::filesystem::remove(png);
    game.Send("screenshot " + png.string());
    Check(game.WaitFor("Screenshot saved to", kAnswerSeconds), "screenshot " + png.filename().string());
    const auto image = engine::render::PngFile::Read(png.string());
    if (!image) {
        Check(false, "the screenshot reads back from " + png.string());
        return 0;
    }
    return RingPixels(*image, ring);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: game_revive_check <runeclash> <assets folder> <output folder> take|wait\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path out = argv[3];
    const std::string mode = argv[4];
    const std::filesystem::path assets = out / ("game_revive_" + mode + "_assets");
    Check(scripted::WeakTowerAssets(argv[2], assets, 0),
          "a weak-tower copy of the balance in " + assets.string());
    const std::filesystem::path data = out / ("game_revive_" + mode + ".save");
    std::filesystem::remove_all(data);

    ScriptedProcess game;
    game.echo = true;
    Check(game.Start({exe, "--ui-list", "--control", "--print-events", "--data", data.string(), "--assets",
                      assets.string(), "--level", "1", "--picks", "first", "--ads", "available",
                      "--no-splash"}),
          "the game starts");
    Check(game.WaitFor("event RoundStarted", kBootSeconds), "the first round starts");
    const auto button = game.WaitForListed(IsReviveButton, kFallSeconds);
    Check(button.has_value(), "the fallen tower brings the revive screen with its button listed");
    if (!button) {
        game.Stop();
        return Finish();
    }
    const auto shown = std::chrono::steady_clock::now();
    std::size_t from = game.lines().size();

    if (mode == "take") {
        const Box ring = RingBox(*button);
        std::printf("ring %s\n", ring.Describe().c_str());
        game.WaitFrames(150);  // the fade-in
        const int full = Screenshot(game, out / "game_revive_ring.png", ring);
        Check(full >= 300, "the ring shows in " + ring.Describe() + " (" + std::to_string(full) + " pixels)");
        // The ring follows the game's real time, which a slow frame does not move by more than its cap.
        game.WaitFrames(300);
        const int later = Screenshot(game, out / "game_revive_ring_later.png", ring);
        Check(later < full * 19 / 20 && later > 0,
              "and empties as the seconds go (" + std::to_string(later) + " pixels 5 s later)");

        const auto now = game.WaitForListed(IsReviveButton, kAnswerSeconds);
        Check(now.has_value(), "the revive button is still listed");
        from = game.lines().size();
        Click(game, now.value_or(*button));
        Check(game.WaitFor("revived ", kAnswerSeconds), "the click on the revive button revives");
        double health = 0.0;
        double fullHealth = 0.0;
        int units = 0;
        const bool parsed = std::sscanf(game.lines().back().c_str(), "revived health %lf of %lf units %d",
                                        &health, &fullHealth, &units) == 3;
        Check(parsed && fullHealth > 0.0 && std::abs(health - fullHealth / 2.0) < 0.01,
              "the tower is at half its health: " + game.lines().back());
        Check(parsed && units == 10, "ten units are sent");
        game.WaitFrames(180);
        Check(game.Count("event RoundEnded false", from) == 0, "the round goes on");

        // The round then ends either way (the ten units may take the enemy tower before a second fall, which
        // no second offer would follow), and the round-end screens' Continue lead back to the lobby.
        Check(game.WaitFor("event RoundEnded", kFallSeconds), "the round ends");
        std::printf("round result: %s\n", game.lines().back().c_str());
        int revives = 0;
        for (std::size_t i = from; i < game.lines().size(); ++i) {
            revives += game.lines()[i].rfind("revived ", 0) == 0 ? 1 : 0;
        }
        Check(revives == 1, "with the one revive only");
        Check(scripted::ContinueToLobby(game, kAnswerSeconds),
              "the round-end screen's Continue is clicked and the end reward's key swiped");
        const auto lobby = game.WaitForListed(
            [](const Listed& e) { return e.screen == "Start" && e.name == "BattleButton" && e.interactable; },
            kAnswerSeconds);
        Check(lobby.has_value(), "the lobby shows its battle button");
    } else {
        Check(game.WaitFor("event RoundEnded", kAnswerSeconds), "the unanswered round ends");
        const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - shown).count();
        Check(game.lines().back() == "event RoundEnded false", "as a loss: " + game.lines().back());
        Check(waited >= 10.0, "once the ring has run out: " + std::to_string(waited) + " s after it showed");
        bool revived = false;
        for (std::size_t i = from; i < game.lines().size(); ++i) {
            revived = revived || game.lines()[i].rfind("revived ", 0) == 0;
        }
        Check(!revived, "without a revive");
    }
    Check(game.Stop() == 0, "the game quits cleanly");
    return Finish();
}
