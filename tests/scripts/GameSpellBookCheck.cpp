// The spell book in a window (under a virtual display, xvfb-run), shown at start by the game's --spell-book
// option with three skills opened for the run: Damage at level 2 and Cooldown at level 1 (both General) and
// the Blue Double Strike at level 3. The game runs with its UI listing and control channel on pipes, and
// every click goes to the centre of a rectangle the game listed.
//   1. Once the slots have faded in, a screenshot: the grid's first two cells are the General skills in
//      gold, the third the Blue one in blue, and the fourth a closed cell in neither colour.
//   2. A click on the Blue skill's cell opens the info window (its close button is listed); a click on that
//      button closes it again.
//   3. With gems put in the save before the start, a click on Buy opens a fourth skill: once its opening has
//      played, four cells of the grid are open, and the gems went down by the price.
//
//   game_spell_book_check <runeclash> <output folder>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "tests/scripts/SaveFile.h"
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
constexpr const char* kSkills = "38:2,40:1,11:3";
// Frames after which the fourth cell of the catalogue order has faded in (0.3 + 0.15 x 40 s at 60 frames a
// second): the fades follow frame time, which runs while the round waits for its opening offer.
constexpr int kFadedIn = 7 * 60;

bool IsSlot(const Listed& e) {
    return e.screen == "SpellBook" && e.name == "SpellBookSlot" && e.interactable;
}

// The listed slots in grid order: rows from the top, cells from the left.
std::vector<Listed> Slots(const std::vector<Listed>& listing) {
    std::vector<Listed> slots;
    std::copy_if(listing.begin(), listing.end(), std::back_inserter(slots), IsSlot);
    std::sort(slots.begin(), slots.end(),
              [](const Listed& a, const Listed& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return slots;
}

bool Gold(const glm::u8vec4& p) {
    return p.r > 150 && p.g > 110 && p.b < 130 && p.r > p.b + 80;
}
bool Blue(const glm::u8vec4& p) {
    return p.b > 150 && p.b > p.r + 60;
}
// An open cell is filled with its category's colour; a closed one is dark inside its frame.
bool Bright(const glm::u8vec4& p) {
    return std::max({p.r, p.g, p.b}) > 120;
}

// The share of the rectangle's inner half (top-left origin) that passes the test; every second pixel.
float Share(const engine::render::Image& image, const Listed& r, bool (*test)(const glm::u8vec4&)) {
    int hits = 0;
    int total = 0;
    for (int y = r.y + r.height / 4; y < r.y + r.height * 3 / 4 && y < image.height; y += 2) {
        for (int x = r.x + r.width / 4; x < r.x + r.width * 3 / 4 && x < image.width; x += 2) {
            hits += test(image.Pixel(x, y)) ? 1 : 0;
            ++total;
        }
    }
    return total == 0 ? 0.0f : static_cast<float>(hits) / static_cast<float>(total);
}

// Asks the game's frame until it has passed that one; false when it does not answer or get there.
bool WaitFrame(ScriptedProcess& game, int frame) {
    for (int attempt = 0; attempt < 400; ++attempt) {
        const std::size_t from = game.lines().size();
        game.Send("time");
        if (!game.ReadUntil([](const std::string& l) { return l.rfind("time ", 0) == 0; }, kAnswerSeconds)) {
            return false;
        }
        float seconds = 0.0f;
        int now = 0;
        for (std::size_t i = from; i < game.lines().size(); ++i) {
            std::sscanf(game.lines()[i].c_str(), "time %f frame %d", &seconds, &now);
        }
        if (now >= frame) {
            return true;
        }
        game.ReadFor(0.5);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: game_spell_book_check <runeclash> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path out = argv[2];
    const std::filesystem::path data = out / "game_spell_book_check.save";
    std::filesystem::remove_all(data);
    constexpr int kGems = 500;
    {
        // A short headless run writes the save, which then gets the gems for a purchase.
        ScriptedProcess first;
        Check(first.Start({exe, "--headless", "--seconds", "1", "--data", data.string()}),
              "a short headless run writes the save");
        first.ReadFor(0.5);
        first.Stop();
        auto save = scripted::ReadSave(data);
        Check(save.has_value(), "the save is in the data folder");
        if (save) {
            (*save)["ResourceControllerKey"]["value"]["Resources"]["Rubin"] = kGems;
            scripted::WriteSave(data, *save);
        }
    }

    ScriptedProcess game;
    Check(game.Start({exe, "--ui-list", "--control", "--data", data.string(), "--no-splash", "--spell-book",
                      "--skills", kSkills}),
          "the game starts with the spell book and skills " + std::string(kSkills));
    const std::optional<Listed> first = game.WaitForListed(IsSlot, kBootSeconds);
    Check(first.has_value(), "the spell book's slots are listed");
    if (!first) {
        game.Stop();
        return Finish();
    }

    // 1. The grid once faded in.
    Check(WaitFrame(game, kFadedIn), "the game runs on to frame " + std::to_string(kFadedIn));
    const std::filesystem::path png = out / "game_spell_book.png";
    std::filesystem::remove(png);
    game.Send("screenshot " + png.string());
    Check(game.WaitFor("Screenshot saved to", kAnswerSeconds), "screenshot of the spell book");
    game.ReadFor(0.5);
    const std::vector<Listed> slots = Slots(game.listing());
    Check(slots.size() >= 4, "at least four slots are on the screen (" + std::to_string(slots.size()) + ")");
    const auto image = engine::render::PngFile::Read(png.string());
    Check(image.has_value(), "the screenshot reads back");
    if (image && slots.size() >= 4) {
        for (int i = 0; i < 2; ++i) {
            const float gold = Share(*image, slots[static_cast<std::size_t>(i)], Gold);
            Check(gold > 0.3f,
                  "cell " + std::to_string(i + 1) + " (a General skill) is gold: " + std::to_string(gold));
        }
        const float blue = Share(*image, slots[2], Blue);
        Check(blue > 0.3f, "cell 3 (the Blue skill) is blue: " + std::to_string(blue));
        const float closedGold = Share(*image, slots[3], Gold);
        const float closedBlue = Share(*image, slots[3], Blue);
        Check(closedGold < 0.05f && closedBlue < 0.05f,
              "cell 4 (a closed skill) is neither: " + std::to_string(closedGold) + " " +
                  std::to_string(closedBlue));
    }

    // 2. The info window of the Blue skill, opened and closed by clicks.
    if (slots.size() >= 3) {
        Click(game, slots[2]);
        const auto close = game.WaitForListed(
            [](const Listed& e) {
                return e.screen == "SpellBook" && e.name == "InfoClose" && e.interactable;
            },
            kAnswerSeconds);
        Check(close.has_value(), "a click on the Blue skill lists the info window's close button");
        if (close) {
            Click(game, *close);
            bool closed = false;
            for (int attempt = 0; attempt < 240 && !closed; ++attempt) {
                game.ReadFor(0.5);
                closed = std::none_of(game.listing().begin(), game.listing().end(),
                                      [](const Listed& e) { return e.name == "InfoClose"; });
            }
            Check(closed, "its close button closes the info window");
        }
    }

    // 3. A purchase for gems.
    const auto buy = game.WaitForListed(
        [](const Listed& e) { return e.screen == "SpellBook" && e.name == "Buy" && e.interactable; },
        kAnswerSeconds);
    Check(buy.has_value(), "the Buy button is listed and pressable with the gems");
    if (buy) {
        Click(game, *buy);
        Check(game.WaitForListed([](const Listed& e) { return e.name == "FirstSlot"; }, kAnswerSeconds)
                  .has_value(),
              "the purchase opens the skill's opening");
        bool over = false;
        for (int attempt = 0; attempt < 240 && !over; ++attempt) {
            game.ReadFor(0.5);
            over = std::none_of(game.listing().begin(), game.listing().end(),
                                [](const Listed& e) { return e.name == "FirstSlot"; });
        }
        Check(over, "the opening plays to its end");
        game.WaitFrames(60);
        const std::filesystem::path bought = out / "game_spell_book_bought.png";
        std::filesystem::remove(bought);
        game.Send("screenshot " + bought.string());
        Check(game.WaitFor("Screenshot saved to", kAnswerSeconds), "screenshot after the purchase");
        game.ReadFor(0.5);
        const std::vector<Listed> cells = Slots(game.listing());
        const auto after = engine::render::PngFile::Read(bought.string());
        if (after && cells.size() >= 8) {
            int open = 0;
            for (std::size_t i = 0; i < 8; ++i) {
                open += Share(*after, cells[i], Bright) > 0.3f ? 1 : 0;
            }
            Check(open == 4, "four of the first eight cells are open (" + std::to_string(open) + ")");
        } else {
            Check(false, "the grid after the purchase is on the screen and reads back");
        }
    }
    Check(game.Stop() == 0, "the game ends cleanly");
    if (const auto save = scripted::ReadSave(data)) {
        const int gems = scripted::Record(*save, "ResourceControllerKey")
                             .value("Resources", nlohmann::json::object())
                             .value("Rubin", -1);
        Check(gems >= 0 && gems < kGems, "the purchase spent gems (" + std::to_string(gems) + " left)");
    }
    return Finish();
}
