// The first two levels in a window (under a virtual display, xvfb-run), from a fresh profile with the
// tutorials on, played as a person would: every click and drag goes to a place the game listed or printed.
//   1. The first battle's tutorial: the opening offer under the dimming with the hand at the first card
//      (screenshot); a click on the card starts the battle, whose towers, units and counters show where the
//      game puts them (screenshot); the level-up offers are picked (a new die first, else take-all when
//      offered, else the first card), the first of them in a screenshot of its cards in the dice's colours.
//   2. The win screen's cells counted up to the grant and its chest (screenshot); continue; the end reward's
//      key on its track and the chest (screenshot); a swipe across the key; the new die risen over the
//      darkened panel (screenshot); the pick-up.
//   3. The upgrade tutorial after the first win: the Upgrade tab on the first die's tile (screenshot), its
//      page's level-up (screenshot), the second unit's button, the Battle tab and the lobby (screenshot),
//      whose battle button starts the second level.
//   4. The second level's opening offer, undimmed: against it the tutorial's frame is half as bright above
//      the cards, and the card in its hole as bright as the same die's card here. Its round is played and
//      won; the win screen's doubled loot pays the grant again (screenshot of the cells at twice it), the end
//      reward, and the third level's lobby (screenshot), where the spell book's tutorial opens on its
//      purchase when the gems won pay for it.
//   5. The save: the third level reached, the dice owned at the levels played, and every currency at what
//      the rounds granted less what the level-up spent.
// Waits are on printed lines, listings and the game's clock and frames, never on wall-clock sleeps, so a
// loaded machine only makes the check slower; the wall clock only bounds what a hung game would never print.
//
//   game_first_levels_check <runeclash> <assets folder> <output folder>
#include <algorithm>
#include <array>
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
#include "tests/scripts/DieColours.h"
#include "tests/scripts/LobbyBattle.h"
#include "tests/scripts/SaveFile.h"
#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedPlay.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;
using engine::render::Image;
using scripted::Box;
using scripted::Click;
using scripted::Count;
using scripted::Listed;
using scripted::Named;
using scripted::ScriptedProcess;

namespace {

// Bounds on waits: only a hung game (or a failing check) reaches them.
constexpr double kBootSeconds = 240.0;
constexpr double kAnswerSeconds = 180.0;
constexpr double kRoundSeconds = 1200.0;
// Frames for what a person waits for before acting: the tutorial's hand fades in over a quarter of a second
// and three more; a screen's entry grows its buttons within half a second.
constexpr int kHandFrames = 240;
constexpr int kEntryFrames = 45;
// The battle's first units are out within this much game time after the die lands.
constexpr double kUnitsGameSeconds = 6.0;

bool IsCard(const Listed& e) {
    return e.screen == "Cards" && e.name.size() > 4 && e.name.rfind("Card", 0) == 0 && e.interactable;
}

bool Blue(const glm::u8vec4& p) {
    return p.b > 120 && p.b > 1.5 * p.r && p.b > 1.25 * p.g;
}
bool Red(const glm::u8vec4& p) {
    return p.r > 90 && p.r > 1.6 * p.g && p.r > 1.6 * p.b;
}
bool Green(const glm::u8vec4& p) {
    return p.g > 90 && p.g > p.r + 40 && p.g > p.b + 40;
}
bool Purple(const glm::u8vec4& p) {
    return p.b > 90 && p.b > p.g + 40 && p.r > p.g + 20;
}
bool Gold(const glm::u8vec4& p) {
    return p.r > 150 && p.g > 110 && p.b < 130 && p.r > p.b + 60;
}
bool Dark(const glm::u8vec4& p) {
    return p.r < 90 && p.g < 90 && p.b < 90;
}
bool White(const glm::u8vec4& p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}
bool Lit(const glm::u8vec4& p) {
    return std::max({p.r, p.g, p.b}) > 120;
}
// Neither a white nor a grey: something coloured.
bool Coloured(const glm::u8vec4& p) {
    return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 50;
}

Box BoxOf(const Listed& e) {
    return {e.x, e.y, e.width, e.height};
}

double Brightness(const Image& image, const Box& box) {
    double sum = 0.0;
    int n = 0;
    for (int y = std::max(0, box.y); y < std::min(image.height, box.y + box.height); ++y) {
        for (int x = std::max(0, box.x); x < std::min(image.width, box.x + box.width); ++x) {
            const auto p = image.Pixel(x, y);
            sum += p.r + p.g + p.b;
            ++n;
        }
    }
    return n > 0 ? sum / n : 0.0;
}

// A screenshot and the report lines the game printed with it.
struct Shot {
    std::optional<Image> image;
    std::vector<std::string> report;

    // The box after `prefix` ("endreward key"), if the report holds such a line.
    std::optional<Box> Find(const std::string& prefix) const {
        for (const std::string& line : report) {
            if (line.rfind(prefix + " ", 0) == 0) {
                std::istringstream in(line.substr(prefix.size()));
                Box b;
                if (in >> b.x >> b.y >> b.width >> b.height) {
                    return b;
                }
            }
        }
        return std::nullopt;
    }
    // The word after `label` on the line that starts with `prefix`.
    std::string Word(const std::string& prefix, const std::string& label) const {
        for (const std::string& line : report) {
            if (line.rfind(prefix + " ", 0) == 0) {
                const std::size_t at = line.find(" " + label + " ");
                if (at != std::string::npos) {
                    std::istringstream in(line.substr(at + label.size() + 2));
                    std::string word;
                    in >> word;
                    return word;
                }
            }
        }
        return "";
    }
    // The rest of the line that starts with `prefix` ("text WaveText").
    std::string Text(const std::string& prefix) const {
        for (const std::string& line : report) {
            if (line.rfind(prefix + " ", 0) == 0) {
                return line.substr(prefix.size() + 1);
            }
        }
        return "";
    }
    // "point WHAT X Y" (pixels from the lower left) as window pixels from the top left.
    std::vector<std::pair<int, int>> Points(const std::string& what) const {
        std::vector<std::pair<int, int>> points;
        for (const std::string& line : report) {
            const auto point = ParsePoint(line);
            if (point && point->what == what && image) {
                points.emplace_back(static_cast<int>(point->at.x),
                                    image->height - 1 - static_cast<int>(point->at.y));
            }
        }
        return points;
    }
};

class FirstLevels {
public:
    FirstLevels(ScriptedProcess& game, std::filesystem::path out, std::vector<std::array<int, 3>> colours)
        : _game(game), _out(std::move(out)), _colours(std::move(colours)) {}

    // The report follows the "Screenshot saved" line in its frame; the answer to a "time" sent after that
    // line comes on a later frame, so every report line lies between the two.
    Shot Screenshot(const std::string& what) { return Screenshot(what, ++_shots); }
    Shot Screenshot(const std::string& what, int number) {
        const std::filesystem::path png =
            _out / ("game_first_levels_" + std::to_string(number) + "_" + what + ".png");
        std::filesystem::remove(png);
        _game.Send("screenshot " + png.string());
        const bool saved = _game.WaitFor("Screenshot saved to", kAnswerSeconds);
        Check(saved, "screenshot " + png.filename().string());
        Shot shot;
        if (!saved) {
            return shot;
        }
        const std::size_t from = _game.lines().size();
        _game.Send("time");
        _game.WaitFor("time ", kAnswerSeconds);
        shot.report.assign(_game.lines().begin() + static_cast<std::ptrdiff_t>(from), _game.lines().end());
        shot.image = engine::render::PngFile::Read(png.string());
        Check(shot.image.has_value(), png.filename().string() + " reads back");
        return shot;
    }

    // Screenshots twenty frames apart, each over the last, until one passes `ready` (the last one when none
    // did).
    Shot ScreenshotWhen(const std::string& what, const std::function<bool(const Shot&)>& ready,
                        int tries = 40) {
        Shot shot;
        const int number = ++_shots;
        for (int i = 0; i < tries; ++i) {
            shot = Screenshot(what, number);
            if (!shot.image || ready(shot)) {
                break;
            }
            _game.WaitFrames(20);
        }
        return shot;
    }

    bool Printed(std::size_t from, const std::function<bool(const std::string&)>& test, double seconds) {
        const auto& lines = _game.lines();
        if (std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())),
                        lines.end(), test)) {
            return true;
        }
        return _game.ReadUntil(test, seconds);
    }
    bool Printed(std::size_t from, const std::string& line, double seconds = kAnswerSeconds) {
        return Printed(
            from, [&line](const std::string& l) { return l == line; }, seconds);
    }

    // The card a person takes from the shown offer: a new die first, else take-all when offered, else the
    // first card. The offer's lines ("offer Card2 die 2") were printed in the frame its cards were shown.
    std::optional<Listed> Choice(std::size_t offerFrom) const {
        const auto& listing = _game.listing();
        for (std::size_t i = offerFrom; i < _game.lines().size(); ++i) {
            std::istringstream in(_game.lines()[i]);
            std::string word;
            std::string card;
            std::string kind;
            if (in >> word >> card >> kind && word == "offer" && kind == "die") {
                const auto found = std::find_if(listing.begin(), listing.end(), [&card](const Listed& e) {
                    return IsCard(e) && e.name == card;
                });
                if (found != listing.end()) {
                    return *found;
                }
            }
        }
        const auto takeAll = std::find_if(listing.begin(), listing.end(), Named("Cards", "TakeAll", true));
        if (takeAll != listing.end()) {
            return *takeAll;
        }
        const auto first = std::find_if(listing.begin(), listing.end(), IsCard);
        return first != listing.end() ? std::optional<Listed>(*first) : std::nullopt;
    }

    // The shown card that offers that die, from the offer's lines after `from`.
    std::optional<Listed> OfferedDie(std::size_t from, int id) const {
        for (std::size_t i = from; i < _game.lines().size(); ++i) {
            char card[32] = {};
            int die = 0;
            if (std::sscanf(_game.lines()[i].c_str(), "offer %31s die %d", card, &die) == 2 && die == id) {
                const auto& listing = _game.listing();
                const auto found = std::find_if(listing.begin(), listing.end(), [&card](const Listed& e) {
                    return IsCard(e) && e.name == card;
                });
                if (found != listing.end()) {
                    return *found;
                }
            }
        }
        return std::nullopt;
    }

    // Picks one offer by a click on `choice` and waits for the pick to be printed.
    bool Pick(const Listed& choice) {
        const std::size_t from = _game.lines().size();
        Click(_game, choice);
        return Printed(from, "event RoundUpgradePicked", 10.0);
    }

    // Picks the offers until the round ends; its "event RoundEnded" line. `shotCards`: the first level-up
    // offer's cards are checked in a screenshot. `battleShot`: a screenshot of the battle with units.
    std::optional<std::string> PlayRound(std::size_t from, bool shotCards, bool battleShot) {
        const auto ended = [](const std::string& l) { return l.rfind("event RoundEnded", 0) == 0; };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kRoundSeconds);
        std::size_t offerFrom = from;
        double landedAt = -1.0;
        const int battleNumber = battleShot ? ++_shots : 0;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto& lines = _game.lines();
            const auto end =
                std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), ended);
            if (end != lines.end()) {
                return *end;
            }
            if (_game.WaitForListed(IsCard, 0.5)) {
                _game.WaitFrames(kEntryFrames);  // the offer's entry brings its cards in
                if (shotCards) {
                    shotCards = false;
                    CheckCards(Screenshot("level1_cards"));
                }
                if (const auto choice = Choice(offerFrom); choice && Pick(*choice)) {
                    offerFrom = _game.lines().size();
                }
                continue;
            }
            if (battleShot) {
                if (landedAt < 0.0 &&
                    Printed(
                        from, [](const std::string& l) { return l.rfind("landed ", 0) == 0; }, 0.1)) {
                    landedAt = _game.GameTime();
                }
                const double now = landedAt >= 0.0 ? _game.GameTime() : -1.0;
                if (landedAt >= 0.0 && now - landedAt >= kUnitsGameSeconds) {
                    const Shot shot = Screenshot("level1_battle", battleNumber);
                    if (!shot.Points("BlueUnit").empty() || now - landedAt > 60.0) {
                        battleShot = false;
                        CheckBattle(shot);
                    }
                }
            }
        }
        return std::nullopt;
    }

    void CheckCards(const Shot& shot) {
        if (!shot.image) {
            return;
        }
        int cards = 0;
        for (const Listed& card : _game.listing()) {
            if (!IsCard(card)) {
                continue;
            }
            ++cards;
            const int pixels = DieColourPixels(*shot.image, card, _colours);
            Check(pixels >= 20, "level-up offer: " + card.name + " shows a die's colour (" +
                                    std::to_string(pixels) + " pixels)");
        }
        Check(cards >= 1, "level-up offer: " + std::to_string(cards) + " cards listed");
    }

    void CheckBattle(const Shot& shot) {
        if (!shot.image) {
            return;
        }
        const Image& image = *shot.image;
        const auto around = [&image](const std::pair<int, int>& at, int radius,
                                     bool (*test)(const glm::u8vec4&)) {
            return Count(image, Box{at.first - radius, at.second - radius, 2 * radius + 1, 2 * radius + 1},
                         test);
        };
        using Test = bool (*)(const glm::u8vec4&);
        for (const auto& [what, test] : {std::pair<std::string, Test>{"PlayerTower", Blue},
                                         std::pair<std::string, Test>{"EnemyTower", Red}}) {
            const auto points = shot.Points(what);
            Check(!points.empty() && around(points.front(), 2, test) >= 13,
                  std::string("battle: the ") + what + " in its colour where the camera puts it");
        }
        const auto units = shot.Points("BlueUnit");
        int seen = 0;
        for (const auto& at : units) {
            seen += around(at, 2, Blue) > 0 ? 1 : 0;
        }
        Check(!units.empty() && 2 * seen >= static_cast<int>(units.size()),
              "battle: the player's units seen where the camera puts them (" + std::to_string(seen) + " of " +
                  std::to_string(units.size()) + ")");
        const auto wave = shot.Find("hud WaveText");
        const std::string waveText = shot.Text("text WaveText");
        Check(wave.has_value() && waveText.rfind("wave", 0) == 0 && Count(image, *wave, White) >= 15,
              "battle: the wave counter is written (" + waveText + ")");
        const auto bar = shot.Find("hud ExpBar");
        const std::string expText = shot.Text("text ExpText");
        Check(bar.has_value() && expText.find(" xp") != std::string::npos && Count(image, *bar, White) >= 15,
              "battle: the experience bar shows its figure (" + expText + ")");
    }

    // The win screen once its Continue is listed: the doubled loot first when offered (and checked to pay
    // the grant again), then a screenshot once the cells have counted up to what was granted.
    void WinScreen(std::size_t roundFrom, const std::string& what, bool takeLoot) {
        const auto isContinue = Named("Win", "Continue", true);
        const auto isLoot = Named("Win", "DoubledLoot", true);
        const auto shown =
            _game.WaitForListed([&](const Listed& e) { return isContinue(e) || isLoot(e); }, kAnswerSeconds);
        Check(shown.has_value(), what + ": the win screen lists its continue or its doubled loot");
        std::vector<std::string> granted = Granted(roundFrom);
        Check(granted.size() == 1,
              what + ": the win grants once when shown (" + std::to_string(granted.size()) + ")");
        // The screen's entry brings in every button it shows.
        _game.WaitFrames(kEntryFrames);
        const bool offered = std::any_of(_game.listing().begin(), _game.listing().end(), isLoot) ||
                             (takeLoot && _game.WaitForListed(isLoot, kAnswerSeconds).has_value());
        Check(offered == takeLoot, what + (takeLoot ? ": the doubled loot is offered" : ": no doubled loot"));
        if (offered && !granted.empty()) {
            const std::size_t from = _game.lines().size();
            scripted::ClickWhileListed(_game, isLoot);
            Check(Printed(
                      from, [](const std::string& l) { return l.rfind("granted ", 0) == 0; }, kAnswerSeconds),
                  what + ": the doubled loot grants");
            granted = Granted(roundFrom);
            Check(granted.size() == 2 && scripted::Amounts(granted[1]) == scripted::Amounts(granted[0]),
                  what + ": as much again as the first grant");
        }
        // What each cell counts up to: the sum of the grants.
        std::vector<std::pair<std::string, int>> total;
        for (const std::string& line : granted) {
            for (const auto& [name, amount] : scripted::Amounts(line)) {
                const auto found =
                    std::find_if(total.begin(), total.end(), [&](const auto& t) { return t.first == name; });
                if (found == total.end()) {
                    total.emplace_back(name, amount);
                } else {
                    found->second += amount;
                }
            }
        }
        for (const auto& [name, amount] : total) {
            _granted[name] += amount;
        }
        Check(_game.WaitForListed(isContinue, kAnswerSeconds).has_value(),
              what + ": the win screen lists continue");
        const auto counted = [&total](const Shot& s) {
            for (std::size_t i = 0; i < total.size(); ++i) {
                if (s.Word("endscreen Win cell " + std::to_string(i) + " count", "text") !=
                    "x" + std::to_string(total[i].second)) {
                    return false;
                }
            }
            return true;
        };
        const Shot shot = ScreenshotWhen(what + "_win", counted);
        if (shot.image) {
            Check(counted(shot), what + ": the cells count up to the grants");
            for (std::size_t i = 0; i < total.size(); ++i) {
                const std::string cell = "endscreen Win cell " + std::to_string(i);
                const auto icon = shot.Find(cell + " icon");
                const auto count = shot.Find(cell + " count");
                Check(icon && Count(*shot.image, *icon, Lit) * 3 >= icon->width * icon->height,
                      what + ": " + total[i].first + "'s icon is drawn");
                Check(count && Count(*shot.image, *count, White) >= 40,
                      what + ": " + total[i].first + "'s count is written (" +
                          shot.Word(cell + " count", "text") + ")");
            }
            const auto chest = shot.Find("endscreen Win chest");
            Check(chest && Count(*shot.image, *chest, Gold) >= 200,
                  what + ": the chest shows at the wave bar's end");
        }
        const std::size_t from = _game.lines().size();
        scripted::ClickWhileListed(_game, isContinue);
        Check(Printed(from, "event RoundEndRewardReached"), what + ": continue leads to the end reward");
    }

    // The end reward: the key and the chest, a swipe across the key, the die that rises when one was reached
    // (`dieId`, 0 for none), the pick-up, and the lobby.
    void EndReward(std::size_t roundFrom, const std::string& what) {
        const Shot key = ScreenshotWhen(what + "_key", [](const Shot& s) {
            return s.Find("endreward key") && s.Find("endreward keyhandle") && s.Find("endreward chest");
        });
        const auto track = key.Find("endreward key");
        const auto handle = key.Find("endreward keyhandle");
        const auto chest = key.Find("endreward chest");
        Check(track && handle && chest, what + ": the key on its track and the chest are printed");
        if (!key.image || !track || !handle || !chest) {
            return;
        }
        Check(Count(*key.image, *handle, Gold) * 3 >= handle->width * handle->height,
              what + ": the key is gold");
        Check(Count(*key.image, *track, Dark) * 4 >= track->width * track->height,
              what + ": its track is dark");
        Check(handle->centerX() < track->centerX(), what + ": the key waits at the track's left end");
        Check(Count(*key.image, *chest, Coloured) * 5 >= chest->width * chest->height,
              what + ": the chest is drawn");

        const std::size_t from = _game.lines().size();
        _game.Send("drag " + std::to_string(handle->centerX()) + " " + std::to_string(track->centerY()) +
                   " " + std::to_string(track->x + track->width - 20) + " " +
                   std::to_string(track->centerY()));
        Check(Printed(from, "sound chest_throw_xp"), what + ": the swipe across the key opens the chest");

        const auto isPickUp = Named("BattleEndReward", "PickUp", true);
        // The pick-up when a die rises, else the way back to the lobby.
        const auto lists = [this, &isPickUp] {
            return std::any_of(_game.listing().begin(), _game.listing().end(), isPickUp);
        };
        const bool pickUp = lists() || _game.ReadUntil(
                                           [&](const std::string& line) {
                                               return lists() || line == "event RoundRequestRestart";
                                           },
                                           kAnswerSeconds);
        const bool restarted = _game.Count("event RoundRequestRestart", from) > 0;
        Check(pickUp || restarted, what + ": the pick-up or the way back to the lobby follows");
        int dieId = 0;
        for (std::size_t i = roundFrom; i < _game.lines().size(); ++i) {
            std::sscanf(_game.lines()[i].c_str(), "event DiceUnlocked %d", &dieId);
        }
        if (lists() && !restarted) {
            Check(dieId > 0, what + ": a die was unlocked (" + std::to_string(dieId) + ")");
            _unlocked.push_back(dieId);
            const Shot die = ScreenshotWhen(what + "_new_die", [](const Shot& s) {
                const auto d = s.Find("endreward die");
                return d && s.Find("endreward fade") &&
                       std::atof(s.Word("endreward fade", "alpha").c_str()) > 0.5 && d->width > 40;
            });
            const auto box = die.Find("endreward die");
            const auto fade = die.Find("endreward fade");
            Check(box && fade, what + ": the die rises over the darkening panel");
            if (die.image && box && fade) {
                bool (*colour)(const glm::u8vec4&) = dieId == 2 ? Green : dieId == 3 ? Purple : Coloured;
                Check(Count(*die.image, *box, colour) * 6 >= box->width * box->height,
                      what + ": the die shows its colour in " + box->Describe());
                const Box corner{fade->x + 10, fade->y + fade->height / 2, 60, 60};
                Check(Count(*die.image, corner, Dark) * 2 >= corner.width * corner.height,
                      what + ": the panel behind it is darkened");
            }
            scripted::ClickWhileListed(_game, isPickUp);
        }
        // The lobby's shell comes next (with the tutorial of the Upgrade tab, that tab).
        Check(_game
                  .WaitForListed(
                      [](const Listed& e) { return e.screen == "Switcher" && e.name == "TabBattle"; },
                      kAnswerSeconds)
                  .has_value(),
              what + ": the lobby's tab bar comes next");
    }

    // After the first win the upgrade tutorial opens the Upgrade tab on the first die; followed through its
    // level-up, the second unit's button and the Battle tab to the lobby's battle button.
    void UpgradeTutorial() {
        const auto tile = _game.WaitForListed(Named("MainUpgrades", "CubeTile1", true), kAnswerSeconds);
        Check(tile.has_value(), "upgrade tutorial: the Upgrade tab opens on the first die's tile");
        Check(_game.WaitForListed(Named("Switcher", "TabBattle", false), kAnswerSeconds).has_value(),
              "upgrade tutorial: with the Battle tab locked");
        if (!tile) {
            return;
        }
        _game.WaitFrames(kEntryFrames);  // the dimming's hole settles over the tile
        const Shot tab = Screenshot("upgrade_tab");
        if (tab.image) {
            const Box box = BoxOf(*tile);
            Check(Count(*tab.image, box, Blue) * 10 >= box.width * box.height,
                  "upgrade tutorial: the first die's tile shows blue in the hole");
            const auto battle = std::find_if(_game.listing().begin(), _game.listing().end(),
                                             Named("Switcher", "TabBattle", false));
            if (battle != _game.listing().end()) {
                Check(Brightness(*tab.image, BoxOf(*battle)) < Brightness(*tab.image, box),
                      "upgrade tutorial: the locked Battle tab lies darker than the tile");
            }
        }
        Click(_game, *tile);
        const auto upgrade = _game.WaitForListed(Named("Upgrade", "UpgradeButton", true), kAnswerSeconds);
        Check(upgrade.has_value(), "upgrade tutorial: the die page offers the level-up");
        if (!upgrade) {
            return;
        }
        _game.WaitFrames(kEntryFrames);
        const Shot page = Screenshot("die_page");
        if (page.image) {
            const Box face{upgrade->x + 6, upgrade->y + 6, upgrade->width / 6, upgrade->height - 12};
            Check(Count(*page.image, face, Green) * 2 > face.width * face.height,
                  "upgrade tutorial: the level-up button is green");
        }
        std::size_t from = _game.lines().size();
        Click(_game, *upgrade);
        Check(Printed(from, "event DiceIdleUpgraded 1"),
              "upgrade tutorial: the level-up raises the blue die");
        ++_levelUps;
        if (const auto unit = _game.WaitForListed(Named("Upgrade", "Unit2", true), kAnswerSeconds)) {
            _game.WaitFrames(kEntryFrames);
            Click(_game, *unit);
        } else {
            Check(false, "upgrade tutorial: the second unit's button is pressable");
        }
        const auto tabBattle = _game.WaitForListed(Named("Switcher", "TabBattle", true), kAnswerSeconds);
        Check(tabBattle.has_value(), "upgrade tutorial: then the Battle tab is unlocked");
        if (tabBattle) {
            _game.WaitFrames(kEntryFrames);
            Click(_game, *tabBattle);
        }
    }

    // The lobby with its battle button: a screenshot, then the button pressed (when `press`).
    // The lobby's shell on the button a person presses next: the battle button on the Battle tab (pressed
    // when `press`), or, when `orSpellBook`, the purchase the spell book's tutorial opens its tab on (from
    // the level that opens the spell book, gems in hand). A screenshot shows the button green and its tab the
    // current one.
    void Lobby(const std::string& what, bool press, bool orSpellBook = false) {
        struct Place {
            const char* screen;
            const char* button;
            const char* tab;
        };
        const Place lobby{"Start", "BattleButton", "TabBattle"};
        const Place book{"SpellBook", "Buy", "TabSkillBook"};
        const auto shown = _game.WaitForListed(
            [&](const Listed& e) {
                return Named(lobby.screen, lobby.button, true)(e) ||
                       (orSpellBook && Named(book.screen, book.button, true)(e));
            },
            kAnswerSeconds);
        Check(shown.has_value(), what +
                                     (orSpellBook ? ": the lobby's battle button or the spell book's purchase"
                                                  : ": the lobby's battle button") +
                                     " is pressable");
        if (!shown) {
            return;
        }
        const Place& place = shown->screen == lobby.screen ? lobby : book;
        std::printf("%s: %s %s\n", what.c_str(), place.screen, place.button);
        _game.WaitFrames(kEntryFrames);  // the entry grows the button to its size
        const Shot shot = Screenshot(what);
        const auto& listing = _game.listing();
        const auto button =
            std::find_if(listing.begin(), listing.end(), Named(place.screen, place.button, true));
        const auto tab = std::find_if(listing.begin(), listing.end(), [&place](const Listed& e) {
            return e.screen == "Switcher" && e.name == place.tab;
        });
        if (shot.image && button != listing.end() && tab != listing.end()) {
            const Box box = BoxOf(*button);
            Check(Count(*shot.image, box, Green) * 3 >= box.width * box.height,
                  what + ": the " + place.button + " button is green at " + box.Describe());
            const Box current = BoxOf(*tab);
            Check(Count(*shot.image, current, Blue) * 4 >= current.width * current.height,
                  what + ": the tab bar shows " + place.tab + " as the current one at " + current.Describe());
        } else {
            Check(false, what + ": the button and its tab are listed with the screenshot");
        }
        if (press && button != listing.end()) {
            const std::size_t from = _game.lines().size();
            Click(_game, *button);
            Check(Printed(from, "event RoundStarted"), what + ": the battle button starts the round");
        }
    }

    std::vector<std::string> Granted(std::size_t from) const {
        std::vector<std::string> found;
        for (std::size_t i = from; i < _game.lines().size(); ++i) {
            if (_game.lines()[i].rfind("granted ", 0) == 0) {
                found.push_back(_game.lines()[i]);
            }
        }
        return found;
    }

    const std::map<std::string, int>& granted() const { return _granted; }
    const std::vector<int>& unlocked() const { return _unlocked; }
    int levelUps() const { return _levelUps; }

private:
    ScriptedProcess& _game;
    std::filesystem::path _out;
    std::vector<std::array<int, 3>> _colours;
    int _shots = 0;
    int _levelUps = 0;
    std::map<std::string, int> _granted;
    std::vector<int> _unlocked;
};

// The tutorial's frame against the second level's undimmed opening offer: the top of the screen (above every
// card) half as bright, and the card in the hole as bright as the same die's card there.
void CheckDimming(const Shot& tutorial, const Listed& hole, const Shot& plain,
                  const std::optional<Listed>& same) {
    if (!tutorial.image || !plain.image) {
        return;
    }
    const Box top{0, 0, tutorial.image->width, 120};
    const double dimmed = Brightness(*tutorial.image, top);
    const double bright = Brightness(*plain.image, top);
    const double ratio = bright > 0.0 ? dimmed / bright : 0.0;
    Check(bright > 60.0 && ratio > 0.35 && ratio < 0.65, "the tutorial dims the screen by half (" +
                                                             std::to_string(dimmed) + " against " +
                                                             std::to_string(bright) + ")");
    Check(same.has_value(), "the second level offers the first die's card again");
    if (same) {
        // The card's upper part, its die's colour, clear of the hand.
        const auto upper = [](const Listed& c) {
            return Box{c.x + c.width / 4, c.y + c.height / 6, c.width / 2, c.height / 4};
        };
        const double inHole = Brightness(*tutorial.image, upper(hole));
        const double undimmed = Brightness(*plain.image, upper(*same));
        Check(undimmed > 0.0 && std::abs(inHole - undimmed) / undimmed < 0.1,
              "the card in the tutorial's hole at full brightness (" + std::to_string(inHole) + " against " +
                  std::to_string(undimmed) + ")");
    }
}

// The experience a die's level-up from `level` costs: its level's cap in the balance.
int ExperienceCap(const std::filesystem::path& assets, const std::string& die, int level) {
    std::ifstream file(assets / "balance" / "dice" / die / "era1.json");
    const nlohmann::json era = nlohmann::json::parse(file, nullptr, false);
    if (era.is_discarded()) {
        return -1;
    }
    const auto stats =
        era.value("DiceLevelsConfig", nlohmann::json::object()).value("Stats", nlohmann::json::array());
    return level >= 1 && level <= static_cast<int>(stats.size()) ? stats[level - 1].value("ExpCap", -1) : -1;
}

int DieLevel(const nlohmann::json& save, int id) {
    for (const auto& die : scripted::Record(save, "Dice").value("Available", nlohmann::json::array())) {
        if (die.value("Id", -1) == id) {
            return die.value("UpgradeLevel", -1);
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: game_first_levels_check <runeclash> <assets folder> <output folder>\n");
        return 2;
    }
    // Line by line: a log read while the check runs (or cut off by a time-out) shows where it stands.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string exe = argv[1];
    const std::filesystem::path assets = argv[2];
    const std::filesystem::path out = argv[3];
    const auto colours = DieColours(assets);
    Check(!colours.empty(), "the dice's colours are read from " + (assets / "balance" / "dice").string());
    const std::filesystem::path data = out / "game_first_levels.save";
    std::filesystem::remove_all(data);

    ScriptedProcess game;
    game.echo = true;
    Check(
        game.Start({exe, "--ui-list", "--control", "--print-events", "--data", data.string(), "--no-splash"}),
        "the game starts on a fresh profile");
    FirstLevels play(game, out, colours);

    // 1. The first battle's tutorial and round.
    Check(game.WaitFor("event RoundStarted", kBootSeconds), "the first round starts with the game");
    const auto first =
        game.WaitForListed([](const Listed& e) { return IsCard(e) && e.name == "Card1"; }, kBootSeconds);
    Check(first.has_value(), "the opening offer lists the first card");
    if (!first) {
        game.Stop();
        return Finish();
    }
    game.WaitFrames(kHandFrames);
    const Shot tutorial = play.Screenshot("level1_tutorial");
    if (tutorial.image) {
        const int pixels = DieColourPixels(*tutorial.image, *first, colours);
        Check(pixels >= 20,
              "the first card shows the die's colour in the hole (" + std::to_string(pixels) + ")");
    }
    std::size_t roundFrom = 0;
    Check(play.Pick(*first), "a click on the first card picks it");
    const auto won1 = play.PlayRound(roundFrom, true, true);
    Check(won1 && *won1 == "event RoundEnded true",
          "the first level is won (" + won1.value_or("no end") + ")");
    if (!won1) {
        game.Stop();
        return Finish();
    }

    // 2. Its win screen and end reward.
    play.WinScreen(roundFrom, "level1", false);
    play.EndReward(roundFrom, "level1");

    // 3. The upgrade tutorial, then the lobby.
    play.UpgradeTutorial();
    play.Lobby("level2_lobby", true);

    // 4. The second level.
    roundFrom = game.lines().size() > 0 ? game.lines().size() - 1 : 0;
    const auto offer = game.WaitForListed(IsCard, kAnswerSeconds);
    Check(offer.has_value(), "the second level's opening offer is shown");
    if (offer) {
        game.WaitFrames(kHandFrames);
        const Shot plain = play.Screenshot("level2_offer");
        CheckDimming(tutorial, *first, plain, play.OfferedDie(roundFrom, 1));
    }
    const auto won2 = play.PlayRound(roundFrom, false, false);
    Check(won2 && *won2 == "event RoundEnded true",
          "the second level is won (" + won2.value_or("no end") + ")");
    if (won2) {
        play.WinScreen(roundFrom, "level2", true);
        play.EndReward(roundFrom, "level2");
        play.Lobby("level3_lobby", false, true);
    }
    Check(game.Stop() == 0, "the game quits cleanly");

    // 5. The save.
    const auto save = scripted::ReadSave(data);
    Check(save.has_value(), "the save reads back");
    if (save) {
        const nlohmann::json general = scripted::Record(*save, "General");
        Check(general.value("CurrentLevel", -1) == 2, "the third level is reached (saved level " +
                                                          std::to_string(general.value("CurrentLevel", -1)) +
                                                          ", counting from 0)");
        std::vector<int> owned = {1};
        owned.insert(owned.end(), play.unlocked().begin(), play.unlocked().end());
        const auto dice = scripted::Record(*save, "Dice").value("Available", nlohmann::json::array());
        Check(dice.size() == owned.size(), "the dice owned: " + std::to_string(dice.size()) + " saved for " +
                                               std::to_string(owned.size()) + " (the first and those won)");
        for (const int id : owned) {
            const int expected = id == 1 ? 1 + play.levelUps() : 1;
            Check(DieLevel(*save, id) == expected, "die " + std::to_string(id) + " saved at level " +
                                                       std::to_string(DieLevel(*save, id)) + " for " +
                                                       std::to_string(expected));
        }
        // What the rounds granted, less the blue die's level-ups (each costs its level's experience cap).
        std::map<std::string, int> expected = play.granted();
        for (int level = 1; level <= play.levelUps(); ++level) {
            expected["Blue"] -= ExperienceCap(assets, "blue", level);
        }
        const nlohmann::json resources =
            scripted::Record(*save, "ResourceControllerKey").value("Resources", nlohmann::json::object());
        for (const auto& [name, amount] : expected) {
            // The win screen's gems are the save's rubies.
            const std::string saved = name == "Gems" ? "Rubin" : name;
            Check(resources.value(saved, -1) == amount, saved + " saved at " +
                                                            std::to_string(resources.value(saved, -1)) +
                                                            " for " + std::to_string(amount));
        }
    }
    return Finish();
}
