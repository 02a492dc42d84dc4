// The tutorials in a window (under a virtual display, xvfb-run), played as a player would: every click goes
// to the centre of a rectangle the game listed; the saves are prepared for the check.
//   1. A fresh profile's first battle: a screenshot at the opening offer shows the card panel darkened by
//      half around the hole (against the same frame of a game without tutorials), the first card in the
//      hole as bright as there and the hand beside its centre; a click on the first card picks it, the
//      dimming goes and the save holds "CurrentStepSave" 1.
//   2. The upgrade tutorial (saved level 1, blue experience for a level-up): the tutorial opens the Upgrade
//      tab itself with the other tabs locked; closed before its save point it starts over at the next start;
//      the first tile, the level-up (step 2 saved), the second unit's button, the Battle tab and the battle
//      button lead to the round; started again after its save point it does not come back.
//   3. The spell-book tutorial (saved level 2, 60 gems): the purchase (step 3 saved), the bought skill's
//   slot,
//      the info window's close, the help pages, the Battle tab and the battle button, then in the round the
//      highlighted card of the first offer and of the first level-up.
//
//   4. The shop tutorial (saved level 3, tutorial 3 done): the tutorial opens the Shop tab with the tabs
//      locked and the screen dimmed around the free pack's button; closed before the gift it starts over;
//      the gift (step 4 saved), its reward lines and its pack's reveal release the tabs; started again it
//      does not come back.
//
//   game_tutorials_check <runeclash> <output folder> [first|upgrade|book|shop]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/PngFile.h"
#include "tests/scripts/SaveFile.h"
#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedPlay.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;
using scripted::Click;
using scripted::Listed;
using scripted::Named;
using scripted::ReadSave;
using scripted::Record;
using scripted::ScriptedProcess;
using scripted::WriteSave;

namespace {

constexpr double kBootSeconds = 90.0;
// Bounds on waits for what follows a click: only a hung game (or a failing check) reaches them.
constexpr double kAnswerSeconds = 30.0;
constexpr double kLevelUpSeconds = 300.0;
// The hand fades in over its first pass: a quarter of a second's delay and three seconds.
constexpr double kHandSeconds = 4.0;

std::function<bool(const Listed&)> Named(const std::string& screen, const std::string& name,
                                         bool interactable) {
    return [=](const Listed& e) {
        return e.screen == screen && e.name == name && e.interactable == interactable;
    };
}
bool IsShownCard(const Listed& e) {
    return e.screen == "Cards" && e.name.size() > 4 && e.name.rfind("Card", 0) == 0 && e.interactable;
}

// A player looks before clicking: the dimming fades in and its hole settles over the control first (a
// click on a control before then is the dimming's).
void ClickShown(ScriptedProcess& game, const Listed& e) {
    game.WaitFrames(60);
    Click(game, e);
}

std::optional<engine::render::Image> Screenshot(ScriptedProcess& game, const std::filesystem::path& png) {
    std::filesystem::remove(png);
    game.Send("screenshot " + png.string());
    Check(game.WaitFor("Screenshot saved to", kAnswerSeconds), "screenshot: " + png.string());
    return engine::render::PngFile::Read(png);
}

struct Mean {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double Sum() const { return r + g + b; }
};
Mean MeanIn(const engine::render::Image& image, int x0, int y0, int w, int h) {
    Mean m;
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y0 + h, image.height); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x0 + w, image.width); ++x) {
            const auto p = image.Pixel(x, y);
            m.r += p.r;
            m.g += p.g;
            m.b += p.b;
            ++n;
        }
    }
    if (n > 0) {
        m.r /= n;
        m.g /= n;
        m.b /= n;
    }
    return m;
}

int TutorialStep(const std::filesystem::path& data) {
    const auto save = ReadSave(data);
    if (!save) {
        return -1;
    }
    const nlohmann::json step = Record(*save, "CurrentStepSave");
    return step.is_number_integer() ? step.get<int>() : 0;
}

// Starts the game on the data folder, tutorials on or off.
bool Start(ScriptedProcess& game, const std::string& exe, const std::filesystem::path& data, bool tutorials) {
    if (tutorials) {
        unsetenv("RUNECLASH_NO_TUTORIALS");
    } else {
        setenv("RUNECLASH_NO_TUTORIALS", "1", 1);
    }
    const bool started =
        game.Start({exe, "--ui-list", "--control", "--print-events", "--data", data.string(), "--no-splash"});
    unsetenv("RUNECLASH_NO_TUTORIALS");
    return started;
}

// A save at that level (counting from 1) written by a short headless run without tutorials, then changed.
bool PrepareSave(const std::string& exe, const std::filesystem::path& data, int level,
                 const std::function<void(nlohmann::json&)>& change) {
    std::filesystem::remove_all(data);
    {
        ScriptedProcess first;
        setenv("RUNECLASH_NO_TUTORIALS", "1", 1);
        const bool started = first.Start(
            {exe, "--headless", "--seconds", "1", "--level", std::to_string(level), "--data", data.string()});
        unsetenv("RUNECLASH_NO_TUTORIALS");
        if (!started) {
            return false;
        }
        first.ReadFor(0.5);
        first.Stop();
    }
    auto save = ReadSave(data);
    if (!save) {
        return false;
    }
    change(*save);
    WriteSave(data, *save);
    return true;
}

// Clicks each element that passes `test`, in listing order, until `done` holds (the dimming takes every
// click outside the hole, so only the highlighted one acts).
bool ClickUntil(ScriptedProcess& game, const std::function<bool(const Listed&)>& test,
                const std::function<bool()>& done) {
    for (int round = 0; round < 3; ++round) {
        const std::vector<Listed> listing = game.listing();
        for (const Listed& e : listing) {
            if (!test(e)) {
                continue;
            }
            Click(game, e);
            game.WaitFrames(42);
            if (done()) {
                return true;
            }
        }
        game.WaitFrames(60);
    }
    return done();
}

bool Picked(ScriptedProcess& game, std::size_t from) {
    return game.Count("event RoundUpgradePicked", from) > 0;
}

bool Lists(ScriptedProcess& game, const std::function<bool(const Listed&)>& test) {
    const auto& listing = game.listing();
    return std::any_of(listing.begin(), listing.end(), test);
}

void FirstBattle(const std::string& exe, const std::filesystem::path& out) {
    const std::filesystem::path data = out / "tutorials_first.save";
    const std::filesystem::path plainData = out / "tutorials_first_plain.save";
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(plainData);

    // The same moment without tutorials, for the colours the dimming darkens.
    std::optional<engine::render::Image> plain;
    std::optional<engine::render::Image> plainAfter;
    {
        ScriptedProcess game;
        Check(Start(game, exe, plainData, false), "the game without tutorials starts");
        const auto card = game.WaitForListed(IsShownCard, kBootSeconds);
        Check(card.has_value(), "its opening offer is listed");
        game.WaitFrames(static_cast<int>(kHandSeconds * 60.0));
        plain = Screenshot(game, out / "tutorials_first_plain.png");
        if (card) {
            Click(game, *card);
            Check(game.WaitFor("event RoundUpgradePicked", kAnswerSeconds), "its first card is picked");
            game.WaitFrames(60);
            plainAfter = Screenshot(game, out / "tutorials_first_plain_after.png");
        }
        game.Stop();
    }

    ScriptedProcess game;
    game.echo = true;
    Check(Start(game, exe, data, true), "a fresh profile's game starts");
    const auto first =
        game.WaitForListed([](const Listed& e) { return IsShownCard(e) && e.name == "Card1"; }, kBootSeconds);
    Check(first.has_value(), "the first battle's opening offer lists the first card");
    if (!first) {
        game.Stop();
        return;
    }
    game.WaitFrames(static_cast<int>(kHandSeconds * 60.0));
    const auto shot = Screenshot(game, out / "tutorials_first.png");
    if (shot && plain) {
        // Around the card, beyond the hole's soft edge: half as bright.
        const int cx = first->centerX();
        const int cy = first->centerY();
        const int ring = std::max(first->width, first->height) / 2 + 90;
        int darkened = 0;
        int measured = 0;
        for (const auto& [dx, dy] : {std::pair{-ring, 0}, std::pair{ring, 0}, std::pair{0, -ring},
                                     std::pair{0, ring}, std::pair{-ring, -ring}, std::pair{ring, ring}}) {
            const Mean before = MeanIn(*plain, cx + dx - 10, cy + dy - 10, 20, 20);
            const Mean after = MeanIn(*shot, cx + dx - 10, cy + dy - 10, 20, 20);
            if (before.Sum() < 90.0) {
                continue;  // too dark to tell
            }
            ++measured;
            const double ratio = after.Sum() / before.Sum();
            darkened += ratio > 0.4 && ratio < 0.6 ? 1 : 0;
            std::printf("around the card at %+d %+d: %.0f -> %.0f (x%.2f)\n", dx, dy, before.Sum(),
                        after.Sum(), ratio);
        }
        Check(measured >= 2 && darkened == measured, "the card panel is darkened by half around the hole (" +
                                                         std::to_string(darkened) + " of " +
                                                         std::to_string(measured) + " places)");
        // The card's upper left quarter, clear of the hand: as bright as without the tutorial.
        const Mean before = MeanIn(*plain, first->x + first->width / 8, first->y + first->height / 8,
                                   first->width / 4, first->height / 4);
        const Mean after = MeanIn(*shot, first->x + first->width / 8, first->y + first->height / 8,
                                  first->width / 4, first->height / 4);
        Check(before.Sum() > 0.0 && std::abs(after.Sum() - before.Sum()) / before.Sum() < 0.08,
              "the first card in the hole at full brightness (" + std::to_string(before.Sum()) + " -> " +
                  std::to_string(after.Sum()) + ")");
        // The hand: white below and right of the card's centre, where the plain frame has none.
        int hand = 0;
        for (int y = cy; y < cy + 150 && y < shot->height; ++y) {
            for (int x = cx - 40; x < cx + 110 && x < shot->width; ++x) {
                const auto p = shot->Pixel(x, y);
                const auto q = plain->Pixel(x, y);
                hand += p.r > 215 && p.g > 215 && p.b > 215 && !(q.r > 215 && q.g > 215 && q.b > 215) ? 1 : 0;
            }
        }
        Check(hand >= 300, "the hand beside the card's centre (" + std::to_string(hand) + " white pixels)");
    } else {
        Check(false, "the screenshots read back");
    }

    // The other cards are under the dimming: only the first one's click reaches it.
    for (const Listed& e : game.listing()) {
        if (IsShownCard(e) && e.name != "Card1") {
            const std::size_t from = game.lines().size();
            Click(game, e);
            game.WaitFrames(42);
            Check(game.Count("event RoundUpgradePicked", from) == 0,
                  "a click on " + e.name + " picks nothing");
        }
    }
    Click(game, *first);
    Check(game.WaitFor("event RoundUpgradePicked", kAnswerSeconds), "a click on the first card picks it");
    game.WaitFrames(60);
    const auto after = Screenshot(game, out / "tutorials_first_after.png");
    if (after && plainAfter) {
        // The sky over the battle, as bright as without the tutorial.
        const Mean top = MeanIn(*after, 0, 0, after->width, 120);
        const Mean plainTop = MeanIn(*plainAfter, 0, 0, plainAfter->width, 120);
        Check(plainTop.Sum() > 0.0 && top.Sum() / plainTop.Sum() > 0.85,
              "no dimming after the pick (" + std::to_string(top.Sum()) + " against " +
                  std::to_string(plainTop.Sum()) + ")");
    }
    Check(game.Stop() == 0, "the game quits cleanly");
    Check(TutorialStep(data) == 1,
          "\"CurrentStepSave\" 1 saved (" + std::to_string(TutorialStep(data)) + ")");
}

void UpgradeTutorial(const std::string& exe, const std::filesystem::path& out) {
    const std::filesystem::path data = out / "tutorials_upgrade.save";
    const bool prepared = PrepareSave(exe, data, 2, [](nlohmann::json& save) {
        save["CurrentStepSave"] = {{"value", 1}};
        save["ResourceControllerKey"]["value"]["Resources"]["Blue"] = 250;
    });
    Check(prepared, "a save at level 2 with 250 blue experience and tutorial 1 done");
    if (!prepared) {
        return;
    }
    {
        // Closed before the level-up: nothing is saved.
        ScriptedProcess game;
        Check(Start(game, exe, data, true), "the game starts on the prepared save");
        Check(game.WaitForListed(Named("MainUpgrades", "CubeTile1", true), kBootSeconds).has_value(),
              "the tutorial opens the Upgrade tab on the first tile");
        game.Stop();
        Check(TutorialStep(data) == 1, "closed before its save point: step 1 kept");
    }
    ScriptedProcess game;
    game.echo = true;
    Check(Start(game, exe, data, true), "the game starts again");
    const auto tile = game.WaitForListed(Named("MainUpgrades", "CubeTile1", true), kBootSeconds);
    Check(tile.has_value(), "the upgrade tutorial starts over");
    Check(game.WaitForListed(Named("Switcher", "TabBattle", false), kAnswerSeconds).has_value(),
          "with the Battle tab locked");
    if (!tile) {
        game.Stop();
        return;
    }
    ClickShown(game, *tile);
    const auto upgrade = game.WaitForListed(Named("Upgrade", "UpgradeButton", true), kAnswerSeconds);
    Check(upgrade.has_value(), "the die page offers the level-up");
    if (!upgrade) {
        Screenshot(game, out / "tutorials_upgrade_no_page.png");
        for (const Listed& e : game.listing()) {
            std::printf("listed %s %s %d\n", e.screen.c_str(), e.name.c_str(), e.interactable ? 1 : 0);
        }
    }
    if (upgrade) {
        ClickShown(game, *upgrade);
    }
    Check(game.WaitFor("event DiceIdleUpgraded", kAnswerSeconds), "the level-up is made");
    const auto unit = game.WaitForListed(Named("Upgrade", "Unit2", true), kAnswerSeconds);
    Check(unit.has_value(), "the second unit's button is pressable");
    if (unit) {
        ClickShown(game, *unit);
    }
    const auto battleTab = game.WaitForListed(Named("Switcher", "TabBattle", true), kAnswerSeconds);
    Check(battleTab.has_value(), "then the Battle tab is unlocked");
    if (battleTab) {
        ClickShown(game, *battleTab);
    }
    const auto battle = game.WaitForListed(Named("Start", "BattleButton", true), kAnswerSeconds);
    Check(battle.has_value(), "the battle button is pressable");
    if (battle) {
        ClickShown(game, *battle);
    }
    Check(game.WaitFor("event RoundStarted", kAnswerSeconds), "the battle starts");
    game.Stop();
    Check(TutorialStep(data) == 2, "step 2 saved (" + std::to_string(TutorialStep(data)) + ")");

    // Started again after the save point: the lobby as it is, no tutorial.
    PrepareSave(exe, data, 2, [](nlohmann::json& save) {
        save["CurrentStepSave"] = {{"value", 2}};
        save["ResourceControllerKey"]["value"]["Resources"]["Blue"] = 250;
    });
    ScriptedProcess again;
    Check(Start(again, exe, data, true), "the game starts after the save point");
    Check(again.WaitForListed(Named("Start", "BattleButton", true), kBootSeconds).has_value(),
          "it opens on the lobby with the battle button pressable");
    again.ReadFor(2.0);
    const auto& listing = again.listing();
    Check(std::none_of(listing.begin(), listing.end(),
                       [](const Listed& e) { return e.screen == "MainUpgrades"; }),
          "and the tutorial skipped");
    again.Stop();
}

void SpellBookTutorial(const std::string& exe, const std::filesystem::path& out) {
    const std::filesystem::path data = out / "tutorials_book.save";
    const bool prepared = PrepareSave(exe, data, 3, [](nlohmann::json& save) {
        save["CurrentStepSave"] = {{"value", 2}};
        save["ResourceControllerKey"]["value"]["Resources"]["Rubin"] = 60;
    });
    Check(prepared, "a save at level 3 with 60 gems and tutorial 2 done");
    if (!prepared) {
        return;
    }
    ScriptedProcess game;
    game.echo = true;
    Check(Start(game, exe, data, true), "the game starts on the prepared save");
    const auto buy = game.WaitForListed(Named("SpellBook", "Buy", true), kBootSeconds);
    Check(buy.has_value(), "the tutorial opens the spell book on the purchase button");
    if (!buy) {
        game.Stop();
        return;
    }
    ClickShown(game, *buy);
    game.WaitFrames(180);  // the open animation
    const auto infoShown = [](const Listed& e) { return e.name == "InfoClose" && e.interactable; };
    Check(ClickUntil(
              game, [](const Listed& e) { return e.screen == "SpellBook" && e.name == "SpellBookSlot"; },
              [&] { return Lists(game, infoShown); }),
          "the bought skill's slot opens its info window");
    const auto close = game.WaitForListed(infoShown, kAnswerSeconds);
    if (close) {
        ClickShown(game, *close);
    }
    for (int page = 0; page < 10; ++page) {
        const auto next = game.WaitForListed(Named("SpellBook", "HelpNext", true), 5.0);
        if (!next) {
            break;
        }
        ClickShown(game, *next);
        game.WaitFrames(30);
    }
    const auto battleTab = game.WaitForListed(Named("Switcher", "TabBattle", true), kAnswerSeconds);
    Check(battleTab.has_value(), "after the help pages the Battle tab is unlocked");
    if (battleTab) {
        ClickShown(game, *battleTab);
    }
    const auto battle = game.WaitForListed(Named("Start", "BattleButton", true), kAnswerSeconds);
    if (battle) {
        ClickShown(game, *battle);
    }
    Check(game.WaitFor("event RoundStarted", kAnswerSeconds), "the battle starts");
    Check(game.WaitForListed(IsShownCard, kAnswerSeconds).has_value(), "the first offer shows");
    game.WaitFrames(60);
    std::size_t from = game.lines().size();
    Check(ClickUntil(game, IsShownCard, [&] { return Picked(game, from); }),
          "its highlighted card is picked");
    Check(game.Count("event RoundUpgradeReceived", from) > 0 ||
              game.WaitFor("event RoundUpgradeReceived", kAnswerSeconds),
          "the pick is applied");
    Check(game.WaitForListed(IsShownCard, kLevelUpSeconds).has_value(), "the level-up offer shows");
    game.WaitFrames(60);
    from = game.lines().size();
    Check(ClickUntil(game, IsShownCard, [&] { return Picked(game, from); }),
          "its highlighted card (the last one) is picked");
    game.Stop();
    Check(TutorialStep(data) == 3, "step 3 saved (" + std::to_string(TutorialStep(data)) + ")");
}

// The rectangle's mean colour in the screenshot.
Mean MeanOf(const engine::render::Image& image, const Listed& e) {
    return MeanIn(image, e.x, e.y, e.width, e.height);
}

void ShopTutorial(const std::string& exe, const std::filesystem::path& out) {
    const std::filesystem::path data = out / "tutorials_shop.save";
    const bool prepared = PrepareSave(exe, data, 4, [](nlohmann::json& save) {
        save["CurrentStepSave"] = {{"value", 3}};
    });
    Check(prepared, "a save at level 4 with tutorial 3 done");
    if (!prepared) {
        return;
    }
    const auto freePack = Named("None", "FreePack", true);
    {
        // Closed before the gift: nothing is saved.
        ScriptedProcess game;
        Check(Start(game, exe, data, true), "the game starts on the prepared save");
        Check(game.WaitForListed(freePack, kBootSeconds).has_value(),
              "the tutorial opens the Shop tab on the free pack");
        game.Stop();
        Check(TutorialStep(data) == 3, "closed before the gift: step 3 kept");
    }
    ScriptedProcess game;
    game.echo = true;
    Check(Start(game, exe, data, true), "the game starts again on the same save");
    const auto pack = game.WaitForListed(freePack, kBootSeconds);
    Check(pack.has_value(), "the shop tutorial starts over on the free pack");
    if (!pack) {
        game.Stop();
        return;
    }
    const auto shopTab = game.WaitForListed(Named("Switcher", "TabShop", false), kAnswerSeconds);
    Check(shopTab.has_value() &&
              !Lists(game, [](const Listed& e) { return e.screen == "Switcher" && e.interactable; }),
          "every tab is locked");
    game.WaitFrames(static_cast<int>(kHandSeconds * 60.0));
    const auto dimmed = Screenshot(game, out / "tutorials_shop.png");

    ClickShown(game, *pack);
    const auto cont = game.WaitForListed(Named("InAppsReward", "Continue", true), kAnswerSeconds);
    Check(cont.has_value(), "the gift's reward panel offers Continue");
    Check(TutorialStep(data) == 4, "the gift saves step 4 (" + std::to_string(TutorialStep(data)) + ")");
    if (cont) {
        Click(game, *cont);
    }
    for (const char* name : {"Open", "Close"}) {
        const auto button = game.WaitForListed(Named("SkillPacksController", name, true), kAnswerSeconds);
        Check(button.has_value(), std::string("the pack's reveal offers ") + name);
        if (button) {
            Click(game, *button);
        }
    }
    const auto freed = game.WaitForListed(Named("Switcher", "TabBattle", true), kAnswerSeconds);
    Check(freed.has_value(), "after the reveal the tabs are unlocked");
    if (!Lists(game, Named("None", "Buy starter_pack", true))) {
        if (const auto tab = game.WaitForListed(Named("Switcher", "TabShop", true), kAnswerSeconds)) {
            Click(game, *tab);
        }
    }
    Check(game.WaitForListed(Named("None", "Buy starter_pack", true), kAnswerSeconds).has_value(),
          "the shop's chest cells are pressable again");
    game.WaitFrames(60);
    const auto plain = Screenshot(game, out / "tutorials_shop_after.png");
    if (dimmed && plain && shopTab) {
        const Mean before = MeanOf(*plain, *shopTab);
        const Mean during = MeanOf(*dimmed, *shopTab);
        Check(before.Sum() > 0.0 && during.Sum() / before.Sum() < 0.7,
              "the dimming covers the Shop tab (" + std::to_string(during.Sum()) + " against " +
                  std::to_string(before.Sum()) + ")");
        // The button's left end, clear of its label and of the hand: its own green, undimmed.
        const Mean hole =
            MeanIn(*dimmed, pack->x + 4, pack->y + pack->height / 4, pack->width / 6, pack->height / 2);
        Check(hole.g > 140.0 && hole.g > hole.r + 60.0,
              "the free pack's button in the hole at full brightness (green " + std::to_string(hole.g) + ")");
    } else {
        Check(false, "the screenshots read back");
    }
    Check(game.Stop() == 0, "the game quits cleanly");
    Check(TutorialStep(data) == 4, "step 4 kept (" + std::to_string(TutorialStep(data)) + ")");

    // Started again after the gift: the lobby as it is, no tutorial.
    ScriptedProcess again;
    Check(Start(again, exe, data, true), "the game starts a third time");
    Check(again.WaitForListed(Named("Start", "BattleButton", true), kBootSeconds).has_value(),
          "the lobby comes with its battle button pressable");
    again.ReadFor(2.0);
    Check(!Lists(again, [](const Listed& e) { return e.name == "FreePack"; }), "and the tutorial skipped");
    again.Stop();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: game_tutorials_check <runeclash> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path out = argv[2];
    // A third argument plays one part only: first, upgrade, book or shop.
    const std::string only = argc > 3 ? argv[3] : "";
    if (only.empty() || only == "first") {
        FirstBattle(exe, out);
    }
    if (only.empty() || only == "upgrade") {
        UpgradeTutorial(exe, out);
    }
    if (only.empty() || only == "book") {
        SpellBookTutorial(exe, out);
    }
    if (only.empty() || only == "shop") {
        ShopTutorial(exe, out);
    }
    return Finish();
}
