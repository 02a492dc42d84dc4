// The designers' debug tools in a window (under a virtual display, xvfb-run), over a copy of the balance
// with DebugDropDownVisible on and a save prepared at the tenth level (tutorial step 3), driven by clicks at
// listed places:
//   - the lobby's level chooser opens on the 36 levels with the saved level's entry on screen and
//     highlighted (pixels of the screenshot);
//   - the gift adds 1000 to each owned die's currency (printed, read back from the save);
//   - the settings' reset sends the saved level back to the first with the starter dice only, and a restart
//     on that data folder finds it still so, with the currencies and the tutorial step as they were.
//
//   game_debug_tools_check <runeclash> <assets folder> <output folder>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/PngFile.h"
#include "tests/scripts/BalanceCopy.h"
#include "tests/scripts/SaveFile.h"
#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedPlay.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;
using scripted::Click;
using scripted::Listed;
using scripted::ScriptedProcess;

namespace {

constexpr double kBootSeconds = 180.0;
constexpr double kAnswerSeconds = 120.0;

std::optional<Listed> WaitListed(ScriptedProcess& game, const std::string& name,
                                 double seconds = kAnswerSeconds) {
    return game.WaitForListed([&](const Listed& e) { return e.name == name && e.interactable; }, seconds);
}

std::map<std::string, int> Currencies(const nlohmann::json& save) {
    std::map<std::string, int> out;
    const nlohmann::json resources =
        scripted::Record(save, "ResourceControllerKey").value("Resources", nlohmann::json::object());
    for (const auto& [key, value] : resources.items()) {
        if (value.is_number_integer()) {
            out[key] = value.get<int>();
        }
    }
    return out;
}

int SavedLevel(const nlohmann::json& save) {
    const nlohmann::json general = scripted::Record(save, "General");
    return general.is_object() ? general.value("CurrentLevel", -1) : -1;
}

std::vector<int> OwnedDice(const nlohmann::json& save) {
    std::vector<int> ids;
    const nlohmann::json dice = scripted::Record(save, "Dice");
    if (dice.is_object() && dice.contains("Available")) {
        for (const auto& d : dice["Available"]) {
            ids.push_back(d.value("Id", -1));
        }
    }
    return ids;
}

std::string Text(const std::map<std::string, int>& currencies) {
    std::string s;
    for (const auto& [k, v] : currencies) {
        s += k + "=" + std::to_string(v) + " ";
    }
    return s;
}

bool Highlight(const glm::u8vec4& p) {
    return p.b > 230 && p.r > 180 && p.r < 225 && p.g > 195 && p.g < 235;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::printf("usage: game_debug_tools_check <runeclash> <assets folder> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path assets = argv[2];
    const std::filesystem::path out = argv[3];
    const std::filesystem::path copy = out / "debug_tools_assets";
    const std::filesystem::path data = out / "debug_tools.save";
    if (!scripted::CopyAssets(assets, copy)) {
        return 1;
    }
    const std::filesystem::path balance = copy / "balance" / "game_balance.json";
    std::ofstream(balance.string() + ".tmp") << std::regex_replace(
        scripted::ReadText(balance), std::regex("\"DebugDropDownVisible\"\\s*:\\s*false"),
        "\"DebugDropDownVisible\": true");
    std::filesystem::rename(balance.string() + ".tmp", balance);

    // A save at the tenth level with tutorial step 3.
    std::filesystem::remove_all(data);
    {
        ScriptedProcess first;
        Check(first.Start({exe, "--headless", "--seconds", "1", "--level", "10", "--data", data.string(),
                           "--assets", copy.string()}),
              "a first run makes the save");
        first.ReadFor(0.5);
        first.Stop();
    }
    auto prepared = scripted::ReadSave(data);
    Check(prepared.has_value(), "the save reads back");
    if (!prepared) {
        return Finish();
    }
    (*prepared)["CurrentStepSave"] = {{"value", 3}};
    scripted::WriteSave(data, *prepared);

    std::map<std::string, int> gifted;
    const auto savePath = scripted::SavePath(data);
    {
        ScriptedProcess game;
        game.echo = true;
        Check(game.Start({exe, "--ui-list", "--control", "--data", data.string(), "--no-splash", "--assets",
                          copy.string()}),
              "the game starts at the saved level 9 over the debug balance");
        const auto chooser = WaitListed(game, "DebugLevelDropdown", kBootSeconds);
        Check(chooser.has_value(), "the lobby lists the level chooser");
        if (!chooser) {
            return Finish();
        }
        game.WaitFrames(60);
        Click(game, *chooser);
        const auto saved = WaitListed(game, "Item 9: Level 10");
        Check(saved.has_value(), "the open chooser lists the saved level's entry");
        game.WaitFrames(30);
        game.Send("list");
        game.WaitFor("ui-list", kAnswerSeconds);
        game.WaitFrames(30);
        int items = 0;
        for (const Listed& e : game.listing()) {
            items += e.name.rfind("Item ", 0) == 0 ? 1 : 0;
        }
        Check(items == 36, "the chooser holds 36 levels (" + std::to_string(items) + ")");
        const std::filesystem::path png = out / "debug_tools_levels.png";
        std::filesystem::remove(png);
        game.Send("screenshot " + png.string());
        Check(game.WaitFor("Screenshot saved to", kAnswerSeconds), "screenshot of the open chooser");
        if (const auto image = engine::render::PngFile::Read(png.string()); image && saved) {
            Check(saved->y >= 0 && saved->y + saved->height <= image->height,
                  "the saved level's entry is on screen (y " + std::to_string(saved->y) + ")");
            const int x = std::clamp(saved->x + saved->width - 20, 0, image->width - 1);
            const int y = std::clamp(saved->centerY(), 0, image->height - 1);
            Check(Highlight(image->Pixel(x, y)),
                  "the saved level's entry is highlighted " + Describe(image->Pixel(x, y)));
        }
        if (saved) {
            Click(game, *saved);  // the same level: nothing changes, the list closes
        }
        game.WaitFrames(60);

        const auto before = Currencies(scripted::ReadSave(data).value_or(nlohmann::json::object()));
        const auto gift = WaitListed(game, "DebugGetCurrency");
        Check(gift.has_value(), "the lobby lists the gift button");
        if (gift) {
            Click(game, *gift);
        }
        game.WaitFrames(90);
        const auto afterSave = scripted::ReadSave(data).value_or(nlohmann::json::object());
        gifted = Currencies(afterSave);
        std::printf("currencies before the gift: %s\ncurrencies after the gift:  %s\n", Text(before).c_str(),
                    Text(gifted).c_str());
        // At the tenth level the player owns the blue, green and purple dice.
        for (const char* colour : {"Blue", "Green", "Purple"}) {
            const int was = before.contains(colour) ? before.at(colour) : 0;
            const int now = gifted.contains(colour) ? gifted.at(colour) : 0;
            Check(now == was + 1000, std::string(colour) + " + 1000 (" + std::to_string(was) + " to " +
                                         std::to_string(now) + ")");
        }
        const int yellowWas = before.contains("Yellow") ? before.at("Yellow") : 0;
        const int yellowNow = gifted.contains("Yellow") ? gifted.at("Yellow") : 0;
        Check(yellowNow == yellowWas, "a die not owned gets nothing");

        const auto settings = WaitListed(game, "SettingsButton");
        Check(settings.has_value(), "the shell lists the settings button");
        if (settings) {
            Click(game, *settings);
        }
        const auto reset = WaitListed(game, "ResetProgress");
        Check(reset.has_value(), "the settings list the reset button");
        if (reset) {
            game.WaitFrames(36);
            Click(game, *reset);
            Click(game, *reset);  // a second press while the scene reloads does nothing
        }
        // The first level's battle starts as soon as the reloaded scene is up.
        game.WaitFrames(480);
        // The reset deletes the two records (they are written again, fresh, at the next start).
        nlohmann::json after = nlohmann::json::object();
        if (savePath) {
            std::ifstream in(*savePath);
            after = nlohmann::json::parse(in, nullptr, false);
        }
        const nlohmann::json general = scripted::Record(after, "General");
        const nlohmann::json dice = scripted::Record(after, "Dice");
        Check(general.is_null() || SavedLevel(after) == 0,
              "the reset leaves no level but the first (" + general.dump() + ")");
        Check(dice.is_null() || OwnedDice(after) == std::vector<int>{1},
              "the reset leaves no die but the starter (" + dice.dump() + ")");
        Check(game.Stop() == 0, "the game quits cleanly");
    }
    {
        ScriptedProcess again;
        Check(again.Start(
                  {exe, "--headless", "--seconds", "1", "--data", data.string(), "--assets", copy.string()}),
              "the game starts again on the same data");
        again.ReadFor(0.5);
        again.Stop();
    }
    const auto restarted = scripted::ReadSave(data).value_or(nlohmann::json::object());
    Check(SavedLevel(restarted) == 0, "after the restart the level is still the first");
    Check(OwnedDice(restarted) == std::vector<int>{1}, "after the restart the starter die only");
    Check(Currencies(restarted) == gifted, "the currencies are as they were: " + Text(Currencies(restarted)));
    const nlohmann::json step = scripted::Record(restarted, "CurrentStepSave");
    Check(step == 3, "the tutorial step is as it was (" + step.dump() + ")");
    return Finish();
}
