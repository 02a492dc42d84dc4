// The end reward in a window (under a virtual display, xvfb-run), played as a player would over a copy of the
// balance whose enemy towers fall at the first hits, from the saved third level (where the counters show)
// owning the blue die only (a prepared save), so that the first win reaches the green one:
//   1. the round is won and the win screen's continue clicked;
//   2. a screenshot of the end reward shows the key on its track and the chest, at the rectangles the game
//      printed;
//   3. a drag across the key opens the chest: a screenshot shows tokens between the chest and the counters;
//   4. the green die rises over the darkened panel (a screenshot);
//   5. the counters end at the amounts the game printed as granted; the pick-up leads to the lobby.
//
//   game_end_reward_check <runeclash> <assets folder> <output folder>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/PngFile.h"
#include "tests/scripts/LobbyBattle.h"
#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;
using scripted::Listed;
using scripted::ScriptedProcess;

namespace {

constexpr double kBootSeconds = 120.0;
constexpr double kAnswerSeconds = 120.0;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WeakEnemyAssets(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::remove_all(to, error);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, error);
    if (error) {
        std::printf("cannot copy %s: %s\n", from.c_str(), error.message().c_str());
        return false;
    }
    const std::filesystem::path environment = to / "balance" / "environment.json";
    nlohmann::json data = nlohmann::json::parse(ReadText(environment), nullptr, false);
    if (!data.is_object() || !data.contains("EnemyTowers") || !data["EnemyTowers"].is_array()) {
        std::printf("%s holds no enemy towers\n", environment.c_str());
        return false;
    }
    for (auto& tower : data["EnemyTowers"]) {
        tower["Health"] = 5;
    }
    std::ofstream(environment) << data.dump(1);
    return true;
}

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int centerX() const { return x + width / 2; }
    int centerY() const { return y + height / 2; }
    std::string Describe() const {
        return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
               std::to_string(height);
    }
};

struct Report {
    std::optional<Box> key;
    float ratio = 0.0f;
    std::optional<Box> handle;
    std::optional<Box> fade;
    float fadeAlpha = 0.0f;
    std::optional<Box> chest;
    std::optional<Box> die;
    std::vector<Box> tokens;
    std::map<std::string, std::pair<Box, std::string>> counters;
};

// The "endreward" lines after the last screenshot line.
Report ReadReport(const std::vector<std::string>& lines) {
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
            in >> label >> report.ratio;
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

std::vector<std::pair<std::string, int>> Amounts(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    std::vector<std::pair<std::string, int>> amounts;
    std::string name;
    while (in >> name && name != "chest") {
        int value = 0;
        in >> value;
        amounts.emplace_back(name, value);
    }
    return amounts;
}

template <class Test>
int Count(const engine::render::Image& image, const Box& box, Test test) {
    int count = 0;
    for (int y = std::max(0, box.y); y < std::min(image.height, box.y + box.height); ++y) {
        for (int x = std::max(0, box.x); x < std::min(image.width, box.x + box.width); ++x) {
            count += test(image.Pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool Gold(const glm::u8vec4& p) {
    return p.r > 150 && p.g > 110 && p.b < 130 && p.r > p.b + 60;
}
bool Green(const glm::u8vec4& p) {
    return p.g > 90 && p.g > p.r + 40 && p.g > p.b + 40;
}
bool Dark(const glm::u8vec4& p) {
    return p.r < 90 && p.g < 90 && p.b < 90;
}
// Neither the clouds' white nor the sky behind: something drawn there.
bool Coloured(const glm::u8vec4& p) {
    const int high = std::max({p.r, p.g, p.b});
    const int low = std::min({p.r, p.g, p.b});
    return high - low > 50;
}

struct Shot {
    std::optional<engine::render::Image> image;
    Report report;
};

Shot Screenshot(ScriptedProcess& game, const std::filesystem::path& png) {
    std::filesystem::remove(png);
    game.Send("screenshot " + png.string());
    Check(game.WaitFor("Screenshot saved to", kAnswerSeconds), "screenshot " + png.filename().string());
    game.ReadFor(0.3);
    return {engine::render::PngFile::Read(png.string()), ReadReport(game.lines())};
}

template <class Ready>
Shot ShotWhen(ScriptedProcess& game, const std::filesystem::path& png, Ready ready, int tries, double wait) {
    Shot shot;
    for (int attempt = 0; attempt < tries; ++attempt) {
        shot = Screenshot(game, png);
        if (shot.image && ready(shot.report)) {
            break;
        }
        game.ReadFor(wait);
    }
    return shot;
}

std::optional<std::string> PlayRound(ScriptedProcess& game) {
    for (int looks = 0; looks < 4000; ++looks) {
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
            game.ReadFor(0.8);
            game.Send("click " + std::to_string(card->centerX()) + " " + std::to_string(card->centerY()));
            game.ReadFor(1.0);
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: game_end_reward_check <runeclash> <assets folder> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path source = argv[2];
    const std::filesystem::path out = argv[3];
    const std::filesystem::path assets = out / "game_end_reward_assets";
    Check(WeakEnemyAssets(source, assets), "a weak-enemy copy of the balance in " + assets.string());
    const std::filesystem::path data = out / "game_end_reward.save";
    std::filesystem::remove_all(data);
    // A prepared save owning the blue die only: a fresh one owns the green too.
    std::filesystem::create_directories(data);
    std::ofstream(data / "Save.json")
        << R"({"Dice": {"value": {"Available": [{"CurrentVersion": 0, "Id": 1, "UpgradeLevel": 1}],)"
           R"( "CurrentVersion": 1}}})";

    ScriptedProcess game;
    game.echo = true;
    Check(game.Start({exe, "--ui-list", "--control", "--print-events", "--data", data.string(), "--assets",
                      assets.string(), "--level", "3", "--no-splash"}),
          "the game starts on the third level owning the blue die");
    Check(scripted::PressLobbyBattle(game, kBootSeconds), "the lobby's battle button is pressed");
    Check(game.WaitFor("event RoundStarted", kBootSeconds), "the round starts");
    const auto ended = PlayRound(game);
    Check(ended.has_value() && *ended == "event RoundEnded true", "the round is won");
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
    game.ReadFor(1.0);  // the entry grows the buttons to their size
    if (std::none_of(game.listing().begin(), game.listing().end(), isContinue)) {
        // Continue waits for the doubled loot, which grants as much again.
        scripted::ClickWhileListed(game, isLoot);
    }
    Check(game.WaitForListed(isContinue, kAnswerSeconds).has_value(), "the win screen lists its continue");
    game.ReadFor(1.0);
    // Every grant of the round, summed by currency.
    std::vector<std::pair<std::string, int>> granted;
    for (const std::string& line : game.lines()) {
        if (line.rfind("granted ", 0) != 0) {
            continue;
        }
        for (const auto& [name, amount] : Amounts(line)) {
            const auto found = std::find_if(granted.begin(), granted.end(),
                                            [&name](const auto& entry) { return entry.first == name; });
            if (found == granted.end()) {
                granted.emplace_back(name, amount);
            } else {
                found->second += amount;
            }
        }
    }
    Check(!granted.empty(), "the win grants its rewards");
    scripted::ClickWhileListed(game, isContinue);
    const auto reached = [&game] {
        return std::any_of(game.lines().begin(), game.lines().end(),
                           [](const std::string& l) { return l == "event RoundEndRewardReached"; });
    };
    Check(reached() || game.WaitFor("event RoundEndRewardReached", kAnswerSeconds),
          "continue leads to the end reward");

    // The key shows once the chest has fallen.
    const Shot keyShot = ShotWhen(
        game, out / "game_end_reward_key.png",
        [](const Report& r) { return r.key && r.handle && r.chest && r.key->width > 300; }, 20, 1.0);
    const Report& keyReport = keyShot.report;
    Check(keyReport.key.has_value() && keyReport.handle.has_value(), "the key on its track is printed");
    Check(keyReport.chest.has_value(), "the chest is printed");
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
        Check(!keyReport.counters.empty(), "the counters show at this level");
    }

    // A drag across the key, from its left end to the lock.
    if (keyReport.key) {
        const Box& k = *keyReport.key;
        const int y = k.centerY();
        bool tokens = false;
        Shot tokenShot;
        for (int attempt = 0; attempt < 6 && !tokens; ++attempt) {
            game.Send("drag " + std::to_string(k.x + 80) + " " + std::to_string(y) + " " +
                      std::to_string(k.x + k.width - 40) + " " + std::to_string(y));
            tokenShot = ShotWhen(
                game, out / "game_end_reward_tokens.png", [](const Report& r) { return !r.tokens.empty(); },
                6, 0.2);
            tokens = !tokenShot.report.tokens.empty();
        }
        Check(tokens, "the drag across the key opens the chest and its tokens fly");
        const Report& r = tokenShot.report;
        if (tokens && tokenShot.image && r.chest && !r.counters.empty()) {
            const int counterY = r.counters.begin()->second.first.centerY();
            const int chestY = r.chest->centerY();
            int between = 0;
            int drawn = 0;
            for (const Box& token : r.tokens) {
                between += token.centerY() > counterY && token.centerY() < chestY + r.chest->height ? 1 : 0;
                drawn += Count(*tokenShot.image, token, Coloured) > 0 ? 1 : 0;
            }
            Check(between > 0, "tokens lie between the chest (y " + std::to_string(chestY) +
                                   ") and the counters (y " + std::to_string(counterY) + "): " +
                                   std::to_string(between) + " of " + std::to_string(r.tokens.size()));
            Check(drawn > 0, "tokens are drawn at their places (" + std::to_string(drawn) + ")");
        }
    }

    // The green die over the darkened panel.
    const Shot dieShot = ShotWhen(
        game, out / "game_end_reward_die.png",
        [](const Report& r) { return r.die && r.fade && r.fadeAlpha > 0.5f; }, 40, 0.5);
    const Report& d = dieShot.report;
    Check(d.die.has_value() && d.fade.has_value(), "the die rises over the darkening panel");
    if (dieShot.image && d.die && d.fade) {
        const int green = Count(*dieShot.image, *d.die, Green);
        Check(green * 6 >= d.die->width * d.die->height,
              "the die is green in " + d.die->Describe() + " (" + std::to_string(green) + ")");
        const Box corner{d.fade->x + 10, d.fade->y + d.fade->height / 2, 60, 60};
        const int dark = Count(*dieShot.image, corner, Dark);
        Check(dark * 2 >= corner.width * corner.height,
              "the panel is darkened at " + corner.Describe() + " (" + std::to_string(dark) + ")");
    }

    // The counters end at the granted amounts (a fresh save held none of them before).
    const auto counted = [&granted](const Report& r) {
        for (const auto& [name, amount] : granted) {
            const auto found = r.counters.find(name);
            if (found != r.counters.end() && found->second.second != std::to_string(amount)) {
                return false;
            }
        }
        return !r.counters.empty();
    };
    const Shot end = ShotWhen(game, out / "game_end_reward_counters.png", counted, 20, 0.5);
    int matched = 0;
    for (const auto& [name, amount] : granted) {
        const auto found = end.report.counters.find(name);
        if (found == end.report.counters.end()) {
            continue;
        }
        ++matched;
        Check(found->second.second == std::to_string(amount),
              "the " + name + " counter shows " + found->second.second + " for " + std::to_string(amount));
    }
    Check(matched > 0, "a granted currency has its counter");

    const auto pickUp = game.WaitForListed(
        [](const Listed& e) { return e.screen == "BattleEndReward" && e.name == "PickUp" && e.interactable; },
        kAnswerSeconds);
    Check(pickUp.has_value(), "the pick-up is listed");
    if (pickUp) {
        game.ReadFor(1.0);
        scripted::ClickWhileListed(game, [](const Listed& e) {
            return e.screen == "BattleEndReward" && e.name == "PickUp" && e.interactable;
        });
        Check(game.WaitForListed(
                      [](const Listed& e) { return e.screen == "Start" && e.name == "BattleButton"; },
                      kAnswerSeconds)
                  .has_value(),
              "the lobby follows the pick-up");
    }
    game.Stop();
    return Finish();
}
