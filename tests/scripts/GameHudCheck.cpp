// The battle screen in a window (under a virtual display, xvfb-run), driven as a player would: the game runs
// with its UI listing, control channel and event printing on pipes, with a remote-configuration file in its
// data folder giving the speed factor 1.5, and the offers answered by presses on their first card.
//   1. A screenshot in battle, taken while the experience bar is on screen and partly filled: the bar shows
//      gold up to the share the game prints and its dark background after it, and the wave counter's text
//      ("wave  N/M") is drawn where the game says it is.
//   2. The speed button, found in the listing, is clicked twice by SDL mouse events: the game's time scale
//      goes from 1.5 to 2.25 (remote 1.5 x the second choice's 1.5), then to 3 (1.5 x 2).
//
//   game_hud_check <runeclash> <output folder>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;
using scripted::Listed;
using scripted::ScriptedProcess;

namespace {

constexpr double kBootSeconds = 120.0;
constexpr double kAnswerSeconds = 120.0;
constexpr int kShots = 12;

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct HudState {
    std::optional<Box> bar;
    std::optional<Box> fill;
    std::optional<Box> wave;
    float value = -1.0f;
    float alpha = -1.0f;
    std::string waveText;
};

std::optional<Box> ParseBox(const std::string& line, const std::string& prefix) {
    if (line.rfind(prefix, 0) != 0) {
        return std::nullopt;
    }
    Box b;
    std::istringstream in(line.substr(prefix.size()));
    if (!(in >> b.x >> b.y >> b.width >> b.height)) {
        return std::nullopt;
    }
    return b;
}

HudState ReadHud(const ScriptedProcess& game, std::size_t from) {
    HudState state;
    for (std::size_t i = from; i < game.lines().size(); ++i) {
        const std::string& line = game.lines()[i];
        if (auto b = ParseBox(line, "hud ExpBar ")) {
            state.bar = b;
            std::sscanf(line.c_str(), "hud ExpBar %*d %*d %*d %*d value %f alpha %f", &state.value,
                        &state.alpha);
        } else if (auto f = ParseBox(line, "hud ExpFill ")) {
            state.fill = f;
        } else if (auto w = ParseBox(line, "hud WaveText ")) {
            state.wave = w;
        } else if (line.rfind("text WaveText ", 0) == 0) {
            state.waveText = line.substr(14);
        }
    }
    return state;
}

bool Gold(const glm::u8vec4& p) {
    return p.r > 200 && p.g > 150 && p.b < 120;
}

// The share of the row's pixels between x0 and x1 (exclusive) that pass the test.
template <class Test>
float RowShare(const engine::render::Image& image, int y, int x0, int x1, Test test) {
    int n = 0;
    int hits = 0;
    for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
        ++n;
        hits += test(image.Pixel(x, y)) ? 1 : 0;
    }
    return n > 0 ? static_cast<float>(hits) / static_cast<float>(n) : 0.0f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: game_hud_check <runeclash> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path out = argv[2];
    const std::filesystem::path data = out / "game_hud_check.save";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::ofstream(data / "remote_config.json") << "{\"F_SPEED_MULTIPLIER\": 1.5}\n";

    ScriptedProcess game;
    game.echo = true;
    Check(game.Start({exe, "--ui-list", "--control", "--print-events", "--data", data.string(), "--level",
                      "2", "--no-splash", "--picks", "first"}),
          "the game starts with the remote speed factor 1.5");
    Check(game.WaitFor("event RoundStarted", kBootSeconds), "the first round starts");
    Check(game.WaitFor("timescale 1.5", kAnswerSeconds),
          "the battle runs at the remote factor: timescale 1.5");

    // 1. The experience bar and the wave counter in a screenshot.
    std::optional<engine::render::Image> image;
    HudState hud;
    for (int shot = 0; shot < kShots; ++shot) {
        game.WaitFrames(120);
        const std::filesystem::path png = out / "game_hud_battle.png";
        std::filesystem::remove(png);
        const std::size_t from = game.lines().size();
        game.Send("screenshot " + png.string());
        if (!game.WaitFor("Screenshot saved to", kAnswerSeconds)) {
            break;
        }
        game.ReadFor(0.5);  // the scene's lines follow
        hud = ReadHud(game, from);
        if (hud.bar && hud.fill && hud.alpha >= 0.99f && hud.value > 0.08f && hud.value < 0.92f) {
            image = engine::render::PngFile::Read(png.string());
            break;
        }
    }
    Check(image.has_value() && hud.bar && hud.fill,
          "a screenshot with the experience bar on screen and partly filled (value " +
              std::to_string(hud.value) + ")");
    if (image && hud.bar && hud.fill) {
        const Box& bar = *hud.bar;
        const Box& fill = *hud.fill;
        const int filledTo = bar.x + static_cast<int>(static_cast<float>(bar.width) * hud.value + 0.5f);
        Check(std::abs(fill.x + fill.width - filledTo) <= 3 && std::abs(fill.x - bar.x) <= 3,
              "the fill spans the printed share of the bar: ends at " + std::to_string(fill.x + fill.width) +
                  ", share " + std::to_string(filledTo));
        const int row = bar.y + bar.height / 2;
        const float gold = RowShare(*image, row, bar.x + 14, filledTo - 6, Gold);
        const float dark = RowShare(*image, row, filledTo + 6, bar.x + bar.width - 14,
                                    [](const glm::u8vec4& p) { return !Gold(p) && p.r < 120 && p.g < 120; });
        Check(gold >= 0.6f, "the bar is gold up to its share: " + std::to_string(gold) + " of the row");
        Check(dark >= 0.6f, "and dark after it: " + std::to_string(dark) + " of the row");
    }
    Check(hud.waveText.rfind("wave  ", 0) == 0 || hud.waveText == "last wave",
          "the wave counter says \"" + hud.waveText + "\"");
    if (image && hud.wave) {
        const Box& w = *hud.wave;
        int white = 0;
        for (int y = std::max(0, w.y); y < std::min(image->height, w.y + w.height); ++y) {
            for (int x = std::max(0, w.x); x < std::min(image->width, w.x + w.width); ++x) {
                const auto p = image->Pixel(x, y);
                white += p.r > 220 && p.g > 220 && p.b > 220;
            }
        }
        Check(white >= 30, "the wave counter's text is drawn: " + std::to_string(white) + " white pixels");
    }

    // 2. The speed button clicked twice.
    const auto isSpeed = [](const Listed& e) {
        return e.screen == "Battle" && e.interactable && e.name == "BattleSpeedButton";
    };
    const std::optional<Listed> speed = game.WaitForListed(isSpeed, kAnswerSeconds);
    Check(speed.has_value(), "the speed button is listed on the battle screen");
    if (speed) {
        const std::string click =
            "click " + std::to_string(speed->centerX()) + " " + std::to_string(speed->centerY());
        game.Send(click);
        Check(game.WaitFor("timescale 2.25", kAnswerSeconds), "the first press: timescale 2.25");
        game.Send(click);
        Check(game.WaitFor("timescale 3", kAnswerSeconds), "the second press: timescale 3");
    }
    Check(game.Stop() == 0, "the game quits cleanly");
    return Finish();
}
