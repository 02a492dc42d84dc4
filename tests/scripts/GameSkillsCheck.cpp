// Plays skill cards of the game in a window (under a virtual display, xvfb-run) as a player would, with
// Cooldown (General) the one skill opened for the run, so the first skill card offered is Cooldown: with more
// open, a lost round could end before it came (a window's frames follow real time, so rounds differ from run
// to run). Tutorials are off: after a won round the lobby's would hold the battle button. The game runs
// with its UI listing, control channel and event printing on pipes, and every click goes to the centre of a
// rectangle the game listed.
//   1. The round's first offer brings a die (a click on its first card).
//   2. At each level-up that offers a skill, the skill card is clicked. The first such card is screenshot:
//      its background shows its category's colour (General), and the other cards' do not.
//   3. Once Cooldown is picked the game prints it selected and the dice at a shortened interval with the
//      indicator's effect on, and a screenshot shows the effect's light blue over the die.
//   4. The next round starts with nothing selected and every die at ratios 1 without the effect.
//
//   game_skills_check <runeclash> <output folder>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
using scripted::Click;
using scripted::Listed;
using scripted::ScriptedProcess;

namespace {

constexpr double kBootSeconds = 120.0;
constexpr double kAnswerSeconds = 120.0;
// A level-up comes once enough experience is gathered; a whole round ends well within this.
constexpr double kRoundSeconds = 300.0;
constexpr const char* kSkills = "40:1";
constexpr int kCooldown = 40;

// A General skill card's background as the game paints it: the category's colour at 0.6.
constexpr int kGeneral[3] = {138, 110, 46};

bool IsShownCard(const Listed& e) {
    return e.screen == "Cards" && e.interactable && e.name.size() > 4 && e.name.rfind("Card", 0) == 0;
}

std::optional<Listed> Find(const std::vector<Listed>& listing, const std::string& name) {
    for (const Listed& e : listing) {
        if (e.screen == "Cards" && e.name == name) {
            return e;
        }
    }
    return std::nullopt;
}

// Pixels of the rectangle (top-left origin) within 30 of the colour; every second pixel of every second row.
int Near(const engine::render::Image& image, const Listed& r, const int (&rgb)[3]) {
    int count = 0;
    for (int y = std::max(0, r.y); y < std::min(image.height, r.y + r.height); y += 2) {
        for (int x = std::max(0, r.x); x < std::min(image.width, r.x + r.width); x += 2) {
            const auto p = image.Pixel(x, y);
            count +=
                std::abs(p.r - rgb[0]) <= 30 && std::abs(p.g - rgb[1]) <= 30 && std::abs(p.b - rgb[2]) <= 30;
        }
    }
    return count;
}

struct OfferCard {
    std::string name;
    std::string kind;  // "die", "side" or "skill"
    int id = 0;
};

// The "offer ..." lines printed since the index, the last offer's only.
std::vector<OfferCard> LastOffer(const ScriptedProcess& game, std::size_t from) {
    std::vector<OfferCard> offer;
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
        OfferCard card;
        in >> card.name >> card.kind >> card.id;
        offer.push_back(card);
    }
    return offer;
}

// The last "skills" line since the index and the "die" lines right after it; with `beforeCooldown`, the last
// such block printed before Cooldown was selected.
std::vector<std::string> LastSkillsBlock(const ScriptedProcess& game, std::size_t from,
                                         bool beforeCooldown = false) {
    std::vector<std::string> block;
    for (std::size_t i = from; i < game.lines().size(); ++i) {
        const std::string& line = game.lines()[i];
        if (line.rfind("skills", 0) == 0) {
            if (beforeCooldown && (line + " ").find(" 40 ") != std::string::npos) {
                break;
            }
            block = {line};
        } else if (!block.empty() && line.rfind("die ", 0) == 0) {
            block.push_back(line);
        }
    }
    return block;
}

// The interval of a "die ID cooldown S ..." line; -1 when it is not one.
float Interval(const std::string& line) {
    int id = 0;
    float seconds = -1.0f;
    return std::sscanf(line.c_str(), "die %d cooldown %f", &id, &seconds) == 2 ? seconds : -1.0f;
}

std::optional<engine::render::Image> Screenshot(ScriptedProcess& game, const std::filesystem::path& png,
                                                std::size_t& pointsFrom) {
    std::filesystem::remove(png);
    pointsFrom = game.lines().size();
    game.Send("screenshot " + png.string());
    if (!game.WaitFor("Screenshot saved to", kAnswerSeconds)) {
        return std::nullopt;
    }
    game.ReadFor(0.5);  // the scene's points follow
    return engine::render::PngFile::Read(png.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: game_skills_check <runeclash> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path out = argv[2];
    const std::filesystem::path data = out / "game_skills_check.save";
    std::filesystem::remove_all(data);

    ScriptedProcess game;
    game.echo = true;
    Check(game.Start({exe, "--ui-list", "--control", "--print-events", "--data", data.string(), "--level",
                      "2", "--no-splash", "--no-tutorials", "--skills", kSkills}),
          "the game starts with skills " + std::string(kSkills) + " open");
    Check(scripted::PressLobbyBattle(game, kBootSeconds), "the lobby's battle button is pressed");
    Check(game.WaitFor("event RoundStarted", kBootSeconds), "the first round starts");

    // 1. The opening offer: a die.
    const std::optional<Listed> first = game.WaitForListed(IsShownCard, kAnswerSeconds);
    Check(first.has_value(), "the opening offer is listed");
    if (!first) {
        game.Stop();
        return Finish();
    }
    Click(game, *first);
    Check(game.WaitFor("landed ", kAnswerSeconds), "its die lands on the board");

    // 2. Level-ups until Cooldown is picked.
    bool shot = false;
    bool cooldownPicked = false;
    bool roundEnded = false;
    std::size_t from = game.lines().size();
    while (!cooldownPicked) {
        const bool offered = game.ReadUntil(
            [](const std::string& line) {
                return line.rfind("offer ", 0) == 0 || line.rfind("event RoundEnded", 0) == 0;
            },
            kRoundSeconds);
        if (!offered || game.lines().back().rfind("event RoundEnded", 0) == 0) {
            roundEnded = offered;
            break;
        }
        game.ReadFor(0.3);  // the rest of the offer's lines
        const std::vector<OfferCard> offer = LastOffer(game, from);
        const auto skill =
            std::find_if(offer.begin(), offer.end(), [](const OfferCard& c) { return c.kind == "skill"; });
        const OfferCard& chosen = skill != offer.end() ? *skill : offer.front();
        const std::optional<Listed> target = game.WaitForListed(
            [&chosen](const Listed& e) { return IsShownCard(e) && e.name == chosen.name; }, kAnswerSeconds);
        if (!target) {
            Check(false, "the offered " + chosen.name + " is listed");
            break;
        }
        if (skill != offer.end() && !shot) {
            shot = true;
            game.WaitFrames(60);  // the cards' fade in
            std::size_t pointsFrom = 0;
            const auto image = Screenshot(game, out / "game_skills_offer.png", pointsFrom);
            Check(image.has_value(), "screenshot of an offer with a skill card");
            if (image) {
                for (const OfferCard& card : offer) {
                    const std::optional<Listed> rect = Find(game.listing(), card.name);
                    if (!rect) {
                        continue;
                    }
                    const int pixels = Near(*image, *rect, kGeneral);
                    if (card.kind == "skill") {
                        Check(pixels >= 200, "the skill card " + card.name + " (" + std::to_string(card.id) +
                                                 ") shows the General background: " + std::to_string(pixels) +
                                                 " pixels");
                    } else {
                        Check(pixels < 200, "the " + card.kind + " card " + card.name +
                                                " does not: " + std::to_string(pixels) + " pixels");
                    }
                }
            }
        }
        from = game.lines().size();
        Click(game, *target);
        Check(game.WaitFor("event RoundUpgradeReceived", kAnswerSeconds),
              "the click on " + chosen.name + " picks it");
        game.ReadFor(0.5);
        cooldownPicked = chosen.kind == "skill" && chosen.id == kCooldown;
        from = game.lines().size();
    }
    Check(shot, "a level-up offered a skill card");
    Check(cooldownPicked, "Cooldown was offered and picked within the round");

    // 3. Cooldown selected: shortened intervals and the indicator's effect.
    if (cooldownPicked) {
        const std::vector<std::string> block = LastSkillsBlock(game, 0);
        const std::vector<std::string> before = LastSkillsBlock(game, 0, true);
        Check(before.size() > 1 && block.size() > 1 && Interval(block[1]) > 0.0f &&
                  Interval(block[1]) < Interval(before[1]),
              "the first die's interval shortened: " + (before.size() > 1 ? before[1] : "") + " -> " +
                  (block.size() > 1 ? block[1] : ""));
        Check(
            !block.empty() && block.front().find(" 40") != std::string::npos,
            "the game prints Cooldown selected: " + (block.empty() ? std::string("nothing") : block.front()));
        bool effectOn = block.size() > 1;
        for (std::size_t i = 1; i < block.size(); ++i) {
            effectOn = effectOn && block[i].find(" effect 1") != std::string::npos;
        }
        Check(effectOn, "every die holder prints its indicator's effect on");
        // The effect plays while the die's indicator shows and stops while the die is thrown, so a shot may
        // fall in a throw: shots a third of a second apart, until one shows the effect.
        int light = 0;
        bool shotTaken = false;
        bool diePrinted = false;
        for (int attempt = 0; attempt < 8 && light < 3; ++attempt) {
            game.WaitFrames(attempt == 0 ? 90 : 20);  // the effect's particles rise
            std::size_t pointsFrom = 0;
            const auto image = Screenshot(game, out / "game_skills_cooldown.png", pointsFrom);
            shotTaken = shotTaken || image.has_value();
            std::optional<std::pair<float, float>> die;
            for (std::size_t i = pointsFrom; i < game.lines().size(); ++i) {
                if (const auto point = ParsePoint(game.lines()[i]); point && point->what == "Die") {
                    die = std::make_pair(point->at.x, point->at.y);
                    break;
                }
            }
            diePrinted = diePrinted || die.has_value();
            if (!image || !die) {
                continue;
            }
            // The effect's particles over the die: light blue, brighter than the die and the sky.
            const int cx = static_cast<int>(die->first);
            const int cy = image->height - 1 - static_cast<int>(die->second);
            for (int y = std::max(0, cy - 80); y < std::min(image->height, cy + 10); ++y) {
                for (int x = std::max(0, cx - 40); x < std::min(image->width, cx + 40); ++x) {
                    const auto p = image->Pixel(x, y);
                    light += p.b > 200 && p.g > 160 && p.r < 170 && p.r + 40 < p.g;
                }
            }
        }
        Check(shotTaken, "screenshot after the Cooldown pick");
        Check(diePrinted, "the die's point is printed");
        Check(light >= 3, "the indicator's effect shows over the die: " + std::to_string(light) + " pixels");
    }

    // 4. The rest of the round, each later offer answered with its first card; then the next round: nothing
    // selected, plain ratios.
    // An offer that came while the shots were taken is answered first.
    if (!roundEnded && std::any_of(game.listing().begin(), game.listing().end(), IsShownCard)) {
        if (const std::optional<Listed> card = game.WaitForListed(IsShownCard, kAnswerSeconds)) {
            Click(game, *card);
            game.WaitFor("event RoundUpgradeReceived", kAnswerSeconds);
        }
    }
    while (!roundEnded) {
        const bool heard = game.ReadUntil(
            [](const std::string& line) {
                return line.rfind("offer ", 0) == 0 || line.rfind("event RoundEnded", 0) == 0;
            },
            kRoundSeconds);
        if (!heard) {
            break;
        }
        roundEnded = game.lines().back().rfind("event RoundEnded", 0) == 0;
        if (!roundEnded) {
            if (const std::optional<Listed> card = game.WaitForListed(IsShownCard, kAnswerSeconds)) {
                Click(game, *card);
                game.WaitFor("event RoundUpgradeReceived", kAnswerSeconds);
            }
        }
    }
    if (roundEnded) {
        const std::size_t next = game.lines().size();
        Check(
            scripted::ContinueToLobby(game, kRoundSeconds) && scripted::PressLobbyBattle(game, kRoundSeconds),
            "the end screens lead to the lobby, whose battle button is pressed");
        Check(game.WaitFor("event RoundStarted", kRoundSeconds), "the next round starts");
        game.WaitFrames(60);
        const std::vector<std::string> block = LastSkillsBlock(game, next);
        Check(!block.empty() && block.front() == "skills none",
              "the next round starts with no skill selected");
        bool plain = block.size() > 1;
        for (std::size_t i = 1; i < block.size(); ++i) {
            plain = plain && block[i].find(" ratios 1 1 1 1 effect 0") != std::string::npos;
        }
        Check(plain, "and every die holder at ratios 1 without the effect");
    } else {
        Check(false, "the round ends");
    }
    Check(game.Stop() == 0, "the game quits cleanly");
    return Finish();
}
