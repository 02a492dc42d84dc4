// The end reward in a window (under a virtual display, xvfb-run), played as a player would over a copy of the
// balance whose enemy towers fall at the first hits. A die rises out of the chest only when the win reaches
// a die the player does not own (the level's start grants every die reached before it), and the counters
// show only from the level before the spell book's, so two starts:
//   tokens     a save prepared at the fourth level holding some blue and green: the win reaches the purple
//              die, and the counters show;
//   first-win  a fresh save's first level: its first win reaches the green die, before any counter shows.
// Each plays:
//   1. the round is won and the win screen's continue clicked (its doubled loot first while continue waits);
//   2. a screenshot of the end reward shows the key on its track and the chest, at the rectangles the game
//      printed;
//   3. a drag across the key opens the chest; (tokens) a screenshot shows tokens between the chest and the
//      counters;
//   4. the die rises in its colour over the darkened panel (a screenshot);
//   5. (tokens) the counters end at what the save held plus what the game printed as granted;
//   6. the pick-up leads to the lobby.
// Every wait is on something the game prints (an event, a sound, a listing, a screenshot's report), never a
// fixed sleep, so a loaded machine only makes it slower.
//
//   game_end_reward_check <runeclash> <assets folder> <output folder> tokens|first-win
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/PngFile.h"
#include "tests/scripts/BalanceCopy.h"
#include "tests/scripts/LobbyBattle.h"
#include "tests/scripts/SaveFile.h"
#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedPlay.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;
using scripted::Amounts;
using scripted::Box;
using scripted::Count;
using scripted::Listed;
using scripted::ScriptedProcess;

namespace {

constexpr double kBootSeconds = 120.0;
constexpr double kAnswerSeconds = 120.0;
// How long a shown state may take to come (game time runs slower than the clock on a loaded machine).
constexpr double kStateSeconds = 180.0;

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

    // And harmless enemies that fall to one blow: a new player's dice lose the fourth level to the shipped
    // ones.
    return scripted::OneBlowEnemies(to);
}

struct Report {
    std::optional<Box> key;
    std::optional<Box> handle;
    std::optional<Box> fade;
    float fadeAlpha = 0.0f;
    std::optional<Box> chest;
    std::optional<Box> die;
    std::vector<Box> tokens;
    std::map<std::string, std::pair<Box, std::string>> counters;
};

// The "endreward" lines of lines [from, to).
Report ReadReport(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
    Report report;
    for (std::size_t i = from; i < to && i < lines.size(); ++i) {
        std::istringstream in(lines[i]);
        std::string word;
        std::string kind;
        in >> word >> kind;
        if (word != "endreward") {
            continue;
        }
        const auto box = [&in] {
            Box b;
            in >> b.x >> b.y >> b.width >> b.height;
            return b;
        };
        std::string label;
        if (kind == "key") {
            report.key = box();
        } else if (kind == "keyhandle") {
            report.handle = box();
        } else if (kind == "fade") {
            report.fade = box();
            in >> label >> report.fadeAlpha;
        } else if (kind == "chest") {
            report.chest = box();
        } else if (kind == "die") {
            report.die = box();
        } else if (kind == "token") {
            int index = 0;
            in >> index;
            report.tokens.push_back(box());
        } else if (kind == "counter") {
            std::string name;
            in >> name;
            const Box b = box();
            std::string text;
            in >> label >> text;
            report.counters[name] = {b, text};
        }
    }
    return report;
}

// Every grant printed so far, summed by currency.
std::map<std::string, int> Granted(const std::vector<std::string>& lines) {
    std::map<std::string, int> granted;
    for (const std::string& line : lines) {
        if (line.rfind("granted ", 0) == 0) {
            for (const auto& [name, amount] : Amounts(line)) {
                granted[name] += amount;
            }
        }
    }
    return granted;
}

bool Gold(const glm::u8vec4& p) {
    return p.r > 150 && p.g > 110 && p.b < 130 && p.r > p.b + 60;
}
bool Green(const glm::u8vec4& p) {
    return p.g > 90 && p.g > p.r + 40 && p.g > p.b + 40;
}
bool Purple(const glm::u8vec4& p) {
    return p.b > 90 && p.b > p.g + 40 && p.r > p.g + 20;
}
bool Dark(const glm::u8vec4& p) {
    return p.r < 90 && p.g < 90 && p.b < 90;
}
// Neither the clouds' white nor a grey: something coloured drawn there.
bool Coloured(const glm::u8vec4& p) {
    const int high = std::max({p.r, p.g, p.b});
    const int low = std::min({p.r, p.g, p.b});
    return high - low > 50;
}

struct Shot {
    std::optional<engine::render::Image> image;
    Report report;
};

// A screenshot and the report printed with it. The report follows the "Screenshot saved" line in the same
// frame; the answer to a "time" command sent after that line comes on a later frame, so every report line
// lies between the two.
Shot Screenshot(ScriptedProcess& game, const std::filesystem::path& png) {
    std::filesystem::remove(png);
    game.Send("screenshot " + png.string());
    const bool saved = game.WaitFor("Screenshot saved to", kAnswerSeconds);
    Check(saved, "screenshot " + png.filename().string());
    if (!saved) {
        return {};
    }
    const std::size_t from = game.lines().size();
    game.Send("time");
    Check(game.WaitFor("time ", kAnswerSeconds), "the report of " + png.filename().string() + " ends");
    return {engine::render::PngFile::Read(png.string()), ReadReport(game.lines(), from, game.lines().size())};
}

// Screenshots until one's report passes `ready` (the last one when none did within the time).
Shot ShotWhen(ScriptedProcess& game, const std::filesystem::path& png,
              const std::function<bool(const Report&)>& ready, double seconds = kStateSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Shot shot;
    do {
        shot = Screenshot(game, png);
        if (!shot.image || ready(shot.report)) {
            break;
        }
    } while (std::chrono::steady_clock::now() < end);
    return shot;
}

// Whether a line passing `test` was printed at or after `from`, reading on until one is or the time is up.
bool Printed(ScriptedProcess& game, std::size_t from, const std::function<bool(const std::string&)>& test,
             double seconds) {
    const auto& lines = game.lines();
    if (std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end(),
                    test)) {
        return true;
    }
    return game.ReadUntil(test, seconds);
}

std::function<bool(const std::string&)> Is(const std::string& text) {
    return [text](const std::string& line) { return line == text; };
}

std::optional<std::string> PlayRound(ScriptedProcess& game) {
    const auto ended = [](const std::string& line) { return line.rfind("event RoundEnded", 0) == 0; };
    const auto isCard = [](const Listed& e) {
        return e.screen == "Cards" && e.interactable && e.name.size() > 4 && e.name.rfind("Card", 0) == 0;
    };
    const std::size_t from = game.lines().size();
    for (int looks = 0; looks < 4000; ++looks) {
        const auto& lines = game.lines();
        const auto end = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), ended);
        if (end != lines.end()) {
            return *end;
        }
        if (const auto card = game.WaitForListed(isCard, 0.5)) {
            // The offer's entry brings its cards in; clicked while they grow they may be missed.
            game.WaitFrames(48);
            game.Send("click " + std::to_string(card->centerX()) + " " + std::to_string(card->centerY()));
            game.ReadUntil([](const std::string& line) { return line == "event RoundUpgradePicked"; }, 1.0);
        }
    }
    return std::nullopt;
}

int Amount(const nlohmann::json& save, const std::string& currency) {
    const nlohmann::json resources =
        scripted::Record(save, "ResourceControllerKey").value("Resources", nlohmann::json::object());
    return resources.value(currency, 0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc >= 5 ? argv[4] : "";
    if (mode != "tokens" && mode != "first-win") {
        std::fprintf(
            stderr,
            "usage: game_end_reward_check <runeclash> <assets folder> <output folder> tokens|first-win\n");
        return 2;
    }
    const bool tokens = mode == "tokens";
    const std::string exe = argv[1];
    const std::filesystem::path source = argv[2];
    const std::filesystem::path out = argv[3];
    const std::string name = "game_end_reward_" + std::string(tokens ? "tokens" : "first_win");
    const auto shot = [&out, &name](const std::string& what) { return out / (name + "_" + what + ".png"); };
    const std::filesystem::path assets = out / (name + "_assets");
    Check(WeakEnemyAssets(source, assets), "a weak-enemy copy of the balance in " + assets.string());
    const std::filesystem::path data = out / (name + ".save");
    std::filesystem::remove_all(data);
    // The die the win reaches, its id and colour.
    const int dieId = tokens ? 3 : 2;
    const auto dieColour = tokens ? Purple : Green;
    const std::string dieName = tokens ? "purple" : "green";
    nlohmann::json save = nlohmann::json::object();
    if (tokens) {
        {
            // The fresh save at the fourth level.
            ScriptedProcess first;
            Check(first.Start({exe, "--headless", "--seconds", "1", "--level", "4", "--data", data.string(),
                               "--assets", assets.string()}),
                  "a short headless run writes the save");
            first.ReadFor(0.5);
            first.Stop();
        }
        const auto prepared = scripted::ReadSave(data);
        Check(prepared.has_value(), "the save is in the data folder");
        if (!prepared) {
            return Finish();
        }
        // Amounts held before the round: the counters step back to them and count on to them plus the grants.
        save = *prepared;
        save["ResourceControllerKey"]["value"]["Resources"]["Blue"] = 25;
        save["ResourceControllerKey"]["value"]["Resources"]["Green"] = 7;
        scripted::WriteSave(data, save);
    }

    ScriptedProcess game;
    game.echo = true;
    std::vector<std::string> command = {exe,          "--ui-list",   "--control", "--print-events",
                                        "--data",     data.string(), "--assets",  assets.string(),
                                        "--no-splash"};
    if (!tokens) {
        command.insert(command.end(), {"--level", "1"});
    }
    Check(game.Start(command),
          tokens ? "the game starts on the prepared save" : "the game starts on the first level");
    // The first level's round starts at once; a later one's from the lobby.
    if (tokens) {
        Check(scripted::PressLobbyBattle(game, kBootSeconds), "the lobby's battle button is pressed");
    }
    Check(game.WaitFor("event RoundStarted", kBootSeconds), "the round starts");
    const auto ended = PlayRound(game);
    Check(ended.has_value() && *ended == "event RoundEnded true", "the round is won");
    if (!ended) {
        game.Stop();
        return Finish();
    }
    const auto isContinue = [](const Listed& e) {
        return e.screen == "Win" && e.name == "Continue" && e.interactable;
    };
    const auto isLoot = [](const Listed& e) {
        return e.screen == "Win" && e.name == "DoubledLoot" && e.interactable;
    };
    const bool listed =
        game.WaitForListed([&](const Listed& e) { return isContinue(e) || isLoot(e); }, kAnswerSeconds)
            .has_value();
    Check(listed, "the win screen lists its continue or its doubled loot");
    if (std::none_of(game.listing().begin(), game.listing().end(), isContinue)) {
        // Continue waits for the doubled loot, which grants as much again.
        const std::size_t from = game.lines().size();
        scripted::ClickWhileListed(game, isLoot);
        Check(
            Printed(
                game, from, [](const std::string& l) { return l.rfind("granted ", 0) == 0; }, kAnswerSeconds),
            "the doubled loot grants");
    }
    Check(game.WaitForListed(isContinue, kAnswerSeconds).has_value(), "the win screen lists its continue");
    Check(!Granted(game.lines()).empty(), "the win grants its rewards");
    const std::size_t beforeContinue = game.lines().size();
    scripted::ClickWhileListed(game, isContinue);
    Check(Printed(game, beforeContinue, Is("event RoundEndRewardReached"), kAnswerSeconds),
          "continue leads to the end reward");

    // The key shows once the chest has landed (it takes swipes once grown to its size).
    const Shot keyShot =
        ShotWhen(game, shot("key"), [](const Report& r) { return r.key && r.handle && r.chest; });
    const Report& keyReport = keyShot.report;
    Check(keyReport.key.has_value() && keyReport.handle.has_value(), "the key on its track is printed");
    Check(keyReport.chest.has_value(), "the chest is printed");
    Check(keyReport.counters.empty() != tokens,
          tokens ? "the counters show at this level" : "no counter shows before the threshold level");
    if (keyShot.image && keyReport.key && keyReport.handle && keyReport.chest) {
        const auto& image = *keyShot.image;
        const int gold = Count(image, *keyReport.handle, Gold);
        Check(gold * 3 >= keyReport.handle->width * keyReport.handle->height,
              "the key shows gold in " + keyReport.handle->Describe() + " (" + std::to_string(gold) + ")");
        const int track = Count(image, *keyReport.key, Dark);
        Check(track * 4 >= keyReport.key->width * keyReport.key->height,
              "the dark track in " + keyReport.key->Describe() + " (" + std::to_string(track) + ")");
        Check(keyReport.handle->centerX() < keyReport.key->centerX(),
              "the key waits at the track's left end");
        const int chest = Count(image, *keyReport.chest, Coloured);
        Check(chest * 5 >= keyReport.chest->width * keyReport.chest->height,
              "the chest is drawn in " + keyReport.chest->Describe() + " (" + std::to_string(chest) + ")");
    }

    // A drag across the key, from the key to the lock: the chest opens and throws its tokens.
    if (keyReport.key && keyReport.handle) {
        const Box& k = *keyReport.key;
        const int y = k.centerY();
        const std::string drag = "drag " + std::to_string(keyReport.handle->centerX()) + " " +
                                 std::to_string(y) + " " + std::to_string(k.x + k.width - 20) + " " +
                                 std::to_string(y);
        const std::size_t beforeDrag = game.lines().size();
        game.Send(drag);
        const bool thrown = Printed(game, beforeDrag, Is("sound chest_throw_xp"), kStateSeconds);
        Check(thrown, "the drag across the key opens the chest and it throws its tokens");
    }
    if (tokens && keyReport.key && keyReport.handle) {
        const Shot tokenShot = ShotWhen(
            game, shot("tokens"), [](const Report& r) { return !r.tokens.empty(); }, 60.0);
        const Report& r = tokenShot.report;
        Check(!r.tokens.empty(), "the flying tokens are printed");
        if (tokenShot.image && r.chest && !r.counters.empty() && !r.tokens.empty()) {
            const Box& counter = r.counters.begin()->second.first;
            const int counterBottom = counter.y + counter.height;
            const int chestBottom = r.chest->y + r.chest->height;
            int between = 0;
            int drawn = 0;
            for (const Box& token : r.tokens) {
                between += token.centerY() > counterBottom && token.centerY() < chestBottom ? 1 : 0;
                drawn += Count(*tokenShot.image, token, Coloured) * 4 >= token.width * token.height ? 1 : 0;
            }
            Check(between > 0, "tokens lie between the counters (bottom y " + std::to_string(counterBottom) +
                                   ") and the chest (bottom y " + std::to_string(chestBottom) + "): " +
                                   std::to_string(between) + " of " + std::to_string(r.tokens.size()));
            Check(drawn > 0, "tokens are drawn at their places (" + std::to_string(drawn) + " of " +
                                 std::to_string(r.tokens.size()) + ")");
        }
    }

    // The die over the darkened panel, once it has risen.
    Check(Printed(game, 0, Is("event DiceUnlocked " + std::to_string(dieId)), kStateSeconds),
          "the " + dieName + " die is unlocked");
    const Shot dieShot = ShotWhen(game, shot("die"), [](const Report& r) {
        return r.die && r.fade && r.fadeAlpha > 0.5f && r.die->width > 40;
    });
    const Report& d = dieShot.report;
    Check(d.die.has_value() && d.fade.has_value(), "the die rises over the darkening panel");
    if (dieShot.image && d.die && d.fade) {
        const int coloured = Count(*dieShot.image, *d.die, dieColour);
        Check(coloured * 6 >= d.die->width * d.die->height,
              "the die is " + dieName + " in " + d.die->Describe() + " (" + std::to_string(coloured) + ")");
        const Box corner{d.fade->x + 10, d.fade->y + d.fade->height / 2, 60, 60};
        const int dark = Count(*dieShot.image, corner, Dark);
        Check(dark * 2 >= corner.width * corner.height,
              "the panel is darkened at " + corner.Describe() + " (" + std::to_string(dark) + ")");
    }

    if (tokens) {
        // The counters end at what the save held plus the round's grants.
        const std::map<std::string, int> granted = Granted(game.lines());
        std::map<std::string, int> expected;
        for (const auto& [name, amount] : granted) {
            expected[name] = Amount(save, name) + amount;
        }
        const auto counted = [&expected](const Report& r) {
            bool any = false;
            for (const auto& [name, amount] : expected) {
                const auto found = r.counters.find(name);
                if (found != r.counters.end()) {
                    any = true;
                    if (found->second.second != std::to_string(amount)) {
                        return false;
                    }
                }
            }
            return any;
        };
        const Shot end = ShotWhen(game, shot("counters"), counted);
        int matched = 0;
        for (const auto& [name, amount] : expected) {
            const auto found = end.report.counters.find(name);
            if (found == end.report.counters.end()) {
                continue;
            }
            ++matched;
            Check(
                found->second.second == std::to_string(amount),
                "the " + name + " counter shows " + found->second.second + " for " + std::to_string(amount));
        }
        Check(matched > 0, "a granted currency has its counter");
    }

    const auto isPickUp = [](const Listed& e) {
        return e.screen == "BattleEndReward" && e.name == "PickUp" && e.interactable;
    };
    Check(game.WaitForListed(isPickUp, kAnswerSeconds).has_value(), "the pick-up is listed");
    scripted::ClickWhileListed(game, isPickUp);
    Check(game.WaitForListed([](const Listed& e) { return e.screen == "Start" && e.name == "BattleButton"; },
                             kAnswerSeconds)
              .has_value(),
          "the lobby follows the pick-up");
    game.Stop();
    return Finish();
}
