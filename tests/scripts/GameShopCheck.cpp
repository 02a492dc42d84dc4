// The shop in a window (under a virtual display, xvfb-run), driven as a player would: every click and drag
// goes to places the game listed, and pixels are read around listed rectangles.
//   1. At the fourth level the lobby shows the starter pack's offer button; a click opens its pop-up, and
//      its close button shuts it.
//   2. The Shop tab: a screenshot shows the chest, skill-pack and gem sections, the starter's price, sale
//      badge and old price and the pack's "x3"; gems bought by a click add their amount to the save, and
//      the starter pack bought by a click takes its cell away.
//   3. With the store answering "cancel", a purchase from the pop-up changes nothing.
//   4. The lobby's gems counter: its "+" opens the Shop tab with the gems cell in view (its rectangle above
//      the tab bar, its background drawn there).
//   5. A buy from inside the lobby's pop-up: the pop-up closes on the grant, the reward panel shows, Continue
//      and the pack's reveal, and the lobby offers the premium pack next.
//   6. With the store deferring, a buy in the pop-up grants nothing; the pop-up closed and the game started
//      again, the purchase is delivered at start and granted once, and a third start grants nothing more.
//
//   game_shop_check <runeclash> <output folder> [tab|cancel|proxy|popup|defer] (parts 1 to 3 without one)
#include <cstdio>
#include <filesystem>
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
using scripted::ScriptedProcess;

namespace {

constexpr double kBootSeconds = 120.0;
constexpr double kAnswerSeconds = 60.0;
constexpr double kCanvasWidth = 1080.0;

std::optional<Listed> Find(const std::vector<Listed>& listing, const std::string& screen,
                           const std::string& name) {
    for (const Listed& e : listing) {
        if (e.screen == screen && e.name == name) {
            return e;
        }
    }
    return std::nullopt;
}

std::optional<Listed> WaitFor(ScriptedProcess& game, const std::string& screen, const std::string& name) {
    return game.WaitForListed(
        [&](const Listed& e) { return e.screen == screen && e.name == name && e.interactable; },
        kAnswerSeconds);
}

// Until the listing no longer holds that element.
bool WaitGone(ScriptedProcess& game, const std::string& screen, const std::string& name) {
    return game
        .WaitForListed(
            [&](const Listed& e) { return e.screen == "Switcher" && !Find(game.listing(), screen, name); },
            kAnswerSeconds)
        .has_value();
}

// A fresh data folder, unless `keep` (a restart over the same save).
bool StartGame(ScriptedProcess& game, const std::string& exe, const std::filesystem::path& data,
               const std::vector<std::string>& extra = {}, bool keep = false) {
    if (!keep) {
        std::filesystem::remove_all(data);
    }
    std::vector<std::string> argv = {exe,           "--ui-list", "--control", "--data",
                                     data.string(), "--level",   "4",         "--no-splash"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return game.Start(argv);
}

std::size_t SavedReceipts(const std::filesystem::path& data) {
    const auto save = scripted::ReadSave(data);
    return save ? scripted::Record(*save, "ShopReceipts").size() : 0;
}

int SavedGems(const std::filesystem::path& data) {
    const auto save = scripted::ReadSave(data);
    if (!save) {
        return -1;
    }
    const nlohmann::json resources = scripted::Record(*save, "ResourceControllerKey");
    return resources.is_object() && resources.contains("Resources") ? resources["Resources"].value("Rubin", 0)
                                                                    : 0;
}

// Pixels passing `test` in a box of canvas size (w, h) centred (dx, dy) canvas units from (x, y) (canvas y
// up, window y down).
template <class Test>
int CountPixels(const engine::render::Image& image, int x, int y, double scale, double dx, double dy,
                double w, double h, Test test) {
    const int cx = x + static_cast<int>(dx * scale);
    const int cy = y - static_cast<int>(dy * scale);
    const int hw = static_cast<int>(w * scale * 0.5);
    const int hh = static_cast<int>(h * scale * 0.5);
    int count = 0;
    for (int py = cy - hh; py <= cy + hh; ++py) {
        for (int px = cx - hw; px <= cx + hw; ++px) {
            if (px >= 0 && py >= 0 && px < image.width && py < image.height && test(image.Pixel(px, py))) {
                ++count;
            }
        }
    }
    return count;
}

bool White(const glm::u8vec4& p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}
bool Red(const glm::u8vec4& p) {
    return p.r > 170 && p.g < 110 && p.b < 110;
}
bool Grey(const glm::u8vec4& p) {
    return p.r > 140 && std::abs(p.r - p.g) < 25 && p.b >= p.g && p.b - p.r < 40;
}
bool Gold(const glm::u8vec4& p) {
    return p.r > 200 && p.g > 160 && p.b < 140;
}
// The cell backgrounds: purple for a chest, dark blue for a pack or gems.
bool Purple(const glm::u8vec4& p) {
    return std::abs(p.r - 92) < 30 && std::abs(p.g - 56) < 30 && std::abs(p.b - 117) < 30;
}
bool Blue(const glm::u8vec4& p) {
    return std::abs(p.r - 41) < 25 && std::abs(p.g - 51) < 25 && std::abs(p.b - 92) < 30;
}

std::optional<engine::render::Image> Screenshot(ScriptedProcess& game, const std::filesystem::path& png) {
    std::filesystem::remove(png);
    game.Send("screenshot " + png.string());
    Check(game.WaitFor("Screenshot saved to", kAnswerSeconds), "screenshot: " + png.string());
    return engine::render::PngFile::Read(png);
}

void CheckShopPicture(const engine::render::Image& image, const Listed& starter, const Listed& pack) {
    const double s = image.width / kCanvasWidth;
    // The starter's cell sits 330 left of and 110 above its buy button's centre.
    const int cellX = starter.centerX() - static_cast<int>(330 * s);
    const int cellY = starter.centerY() - static_cast<int>(110 * s);
    Check(CountPixels(image, cellX, cellY, s, -300, -140, 40, 40, Purple) > 200,
          "the chest section shows the starter's cell");
    const int price = CountPixels(image, starter.centerX(), starter.centerY(), s, 0, 0, 260, 60, White);
    Check(price > 150, "the starter's buy button reads its price \"4.99 USD\" (" + std::to_string(price) +
                           " white pixels)");
    const int badge = CountPixels(image, cellX, cellY, s, 400, 140, 200, 60, Red);
    Check(badge > 80, "the starter's sale badge \"-50%\" shows (" + std::to_string(badge) + " red pixels)");
    const int old = CountPixels(image, cellX, cellY, s, 0, -120, 280, 50, Grey);
    Check(old > 80, "the old price shows under the content (" + std::to_string(old) + " grey pixels)");
    // A pack's cell: its buy button 150 below its centre, the count 20 below it.
    const int packX = pack.centerX();
    const int packY = pack.centerY() - static_cast<int>(150 * s);
    Check(CountPixels(image, packX, packY, s, -130, 190, 30, 30, Blue) > 100,
          "the skill-pack section shows its cells");
    const int count = CountPixels(image, packX, packY, s, 0, -20, 200, 60, Gold);
    Check(count > 60, "the three-card pack reads \"x3\" (" + std::to_string(count) + " gold pixels)");
}

// Asks for a fresh listing and waits for it.
void Relist(ScriptedProcess& game) {
    game.Send("list");
    game.WaitFor("ui-list", kAnswerSeconds);
    game.WaitFrames(30);
}

void GemsShortcut(const std::string& exe, const std::filesystem::path& out) {
    ScriptedProcess game;
    game.echo = true;
    const std::filesystem::path data = out / "game_shop_proxy.save";
    Check(StartGame(game, exe, data), "the game starts at the fourth level");
    const auto plus = WaitFor(game, "Start", "GemsShop");
    Check(plus.has_value(), "the lobby lists the gems counter's shortcut");
    Check(WaitFor(game, "Start", "GoldShop").has_value(), "and the gold counter's");
    if (plus) {
        game.WaitFrames(60);
        Screenshot(game, out / "game_shop_lobby.png");
        Click(game, *plus);
        const auto gems = WaitFor(game, "None", "Buy gems_100");
        Check(gems.has_value(), "a click opens the Shop tab with the gems cells");
        game.WaitFrames(60);
        Relist(game);
        const auto cell = Find(game.listing(), "None", "Buy gems_100");
        const auto bar = Find(game.listing(), "Switcher", "TabShop");
        Check(cell && bar && cell->y > 0 && cell->y + cell->height < bar->y,
              "the gems cell's button lies in view above the tab bar" +
                  (cell && bar
                       ? " (" + std::to_string(cell->y) + ".." + std::to_string(cell->y + cell->height) +
                             " above " + std::to_string(bar->y) + ")"
                       : std::string()));
        if (cell) {
            if (const auto image = Screenshot(game, out / "game_shop_proxy.png")) {
                const double scale = image->width / kCanvasWidth;
                Check(CountPixels(*image, cell->centerX(), cell->centerY() - static_cast<int>(150 * scale),
                                  scale, -130, 190, 30, 30, Blue) > 100,
                      "the gems cell is drawn there");
            }
        }
    }
    Check(game.Stop() == 0, "the game quits cleanly");
}

// The starter's pop-up opened from the lobby, its buy button listed and pressable.
std::optional<Listed> OpenStarterPopup(ScriptedProcess& game) {
    const auto offer = WaitFor(game, "Start", "StarterPack");
    Check(offer.has_value(), "the lobby shows the starter pack's offer button");
    if (!offer) {
        return std::nullopt;
    }
    Click(game, *offer);
    Check(WaitFor(game, "Start", "Buy starter_pack").has_value(), "a click opens the starter's pop-up");
    // Its appearance grows the window: the button's place is read once it has settled.
    game.WaitFrames(60);
    Relist(game);
    return Find(game.listing(), "Start", "Buy starter_pack");
}

// The reward panel's lines, then the pack's reveal: Continue, Open, Close.
void GoThroughReward(ScriptedProcess& game, const std::string& what) {
    for (const auto& [screen, name] :
         {std::pair{"InAppsReward", "Continue"}, std::pair{"SkillPacksController", "Open"},
          std::pair{"SkillPacksController", "Close"}}) {
        const auto button = WaitFor(game, screen, name);
        Check(button.has_value(), what + ": the reward offers " + name);
        if (button) {
            Click(game, *button);
        }
    }
}

void PopupPurchase(const std::string& exe, const std::filesystem::path& out) {
    ScriptedProcess game;
    game.echo = true;
    const std::filesystem::path data = out / "game_shop_popup.save";
    Check(StartGame(game, exe, data), "the game starts at the fourth level");
    if (const auto buy = OpenStarterPopup(game)) {
        const int before = SavedGems(data);
        Click(game, *buy);
        Check(WaitGone(game, "Start", "Buy starter_pack"), "the grant closes the pop-up");
        Check(SavedGems(data) == before + 500, "the starter's 500 gems are saved (" + std::to_string(before) +
                                                   " -> " + std::to_string(SavedGems(data)) + ")");
        GoThroughReward(game, "the pop-up's purchase");
        Check(WaitFor(game, "Start", "PremiumPack").has_value(), "the lobby offers the premium pack next");
        Relist(game);
        Check(!Find(game.listing(), "Start", "StarterPack"), "and the starter's offer no more");
    }
    Check(game.Stop() == 0, "the game quits cleanly");
}

void DeferredPurchase(const std::string& exe, const std::filesystem::path& out) {
    const std::filesystem::path data = out / "game_shop_defer.save";
    int before = -1;
    {
        ScriptedProcess game;
        game.echo = true;
        Check(StartGame(game, exe, data, {"--store", "defer"}), "the game starts with a store that defers");
        if (const auto buy = OpenStarterPopup(game)) {
            before = SavedGems(data);
            Click(game, *buy);
            game.WaitFrames(120);
            Check(SavedGems(data) == before && SavedReceipts(data) == 0,
                  "the deferred purchase grants nothing yet");
            if (const auto close = WaitFor(game, "Start", "Close")) {
                Click(game, *close);
                Check(WaitGone(game, "Start", "Buy starter_pack"), "the pop-up is closed");
            }
        }
        Check(game.Stop() == 0, "the game quits cleanly");
    }
    {
        ScriptedProcess game;
        game.echo = true;
        Check(StartGame(game, exe, data, {}, true), "the game starts again on the same save");
        GoThroughReward(game, "the delivered purchase");
        Check(SavedGems(data) == before + 500 && SavedReceipts(data) == 1,
              "delivered at start and granted once (" + std::to_string(before) + " -> " +
                  std::to_string(SavedGems(data)) + " gems, " + std::to_string(SavedReceipts(data)) +
                  " receipts)");
        Check(WaitFor(game, "Start", "PremiumPack").has_value(), "the lobby offers the premium pack next");
        Check(game.Stop() == 0, "the game quits cleanly");
    }
    {
        ScriptedProcess game;
        Check(StartGame(game, exe, data, {}, true), "the game starts a third time");
        Check(WaitFor(game, "Start", "PremiumPack").has_value(), "the lobby comes with the premium offer");
        game.WaitFrames(180);
        Relist(game);
        Check(!Find(game.listing(), "InAppsReward", "Continue"), "no reward panel comes again");
        Check(SavedGems(data) == before + 500 && SavedReceipts(data) == 1, "nothing is granted again");
        Check(game.Stop() == 0, "the game quits cleanly");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: game_shop_check <runeclash> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path out = argv[2];
    // A third argument plays one part only: tab, cancel, proxy, popup or defer; without one, tab and cancel.
    const std::string only = argc > 3 ? argv[3] : "";
    if (only.empty() || only == "tab") {
        ScriptedProcess game;
        game.echo = true;
        const std::filesystem::path data = out / "game_shop.save";
        Check(StartGame(game, exe, data), "the game starts at the fourth level");
        Check(game.WaitForListed(
                      [](const Listed& e) { return e.screen == "Start" && e.name == "BattleButton"; },
                      kBootSeconds)
                  .has_value(),
              "the lobby is listed");
        // 1. The lobby's offer and its pop-up.
        const auto offer = WaitFor(game, "Start", "StarterPack");
        Check(offer.has_value(), "the lobby shows the starter pack's offer button");
        if (offer) {
            Click(game, *offer);
            Check(WaitFor(game, "Start", "Buy starter_pack").has_value(),
                  "a click opens the starter's pop-up");
            game.WaitFrames(60);  // its appearance grows the window
            Relist(game);
            if (const auto close = Find(game.listing(), "Start", "Close")) {
                Click(game, *close);
                Check(WaitGone(game, "Start", "Buy starter_pack"), "its close button shuts it");
            }
        }
        // 2. The Shop tab.
        if (const auto tab = WaitFor(game, "Switcher", "TabShop")) {
            Click(game, *tab);
        }
        const auto starter = WaitFor(game, "None", "Buy starter_pack");
        const auto pack = WaitFor(game, "None", "Buy skill_pack_3");
        Check(starter && pack, "the Shop tab lists the starter's and the pack's buy buttons");
        game.WaitFrames(60);
        if (starter && pack) {
            if (const auto image = Screenshot(game, out / "game_shop_tab.png")) {
                CheckShopPicture(*image, *Find(game.listing(), "None", "Buy starter_pack"),
                                 *Find(game.listing(), "None", "Buy skill_pack_3"));
            }
        }
        // The gems lie further down: a drag up from just above the tab bar brings them in.
        const int gemsBefore = SavedGems(data);
        const auto bar = Find(game.listing(), "Switcher", "TabShop");
        const auto Drag = [&](int fromY, int toY) {
            game.Send("drag " + std::to_string(bar->centerX()) + " " + std::to_string(fromY) + " " +
                      std::to_string(bar->centerX()) + " " + std::to_string(toY));
            game.WaitFrames(120);
            game.Send("list");
            game.WaitFor("ui-list", kAnswerSeconds);
            game.WaitFrames(30);
        };
        if (starter && bar) {
            Drag(bar->y - 30, starter->y - 100);
        }
        const auto gems = Find(game.listing(), "None", "Buy gems_550");
        Check(gems.has_value(), "the gem section lists its cells");
        if (gems) {
            if (const auto image = Screenshot(game, out / "game_shop_gems.png")) {
                const double s = image->width / kCanvasWidth;
                Check(CountPixels(*image, gems->centerX(), gems->centerY() - static_cast<int>(150 * s), s,
                                  -130, 190, 30, 30, Blue) > 100,
                      "the gem section shows its cells");
            }
            Click(game, *gems);
            game.WaitFrames(90);
            Check(SavedGems(data) == gemsBefore + 550, "a click buys 550 gems (" +
                                                           std::to_string(gemsBefore) + " -> " +
                                                           std::to_string(SavedGems(data)) + ")");
            // The reward panel covers the tabs until Continue.
            const auto shown = WaitFor(game, "InAppsReward", "Continue");
            Check(shown.has_value(), "the gems' reward panel offers Continue");
            if (shown) {
                Click(game, *shown);
                Check(WaitGone(game, "InAppsReward", "Continue"), "Continue closes the reward panel");
            }
        }
        // Back to the top, then the starter pack.
        if (starter && bar) {
            Drag(starter->y - 100, bar->y - 30);
            if (const auto again = WaitFor(game, "None", "Buy starter_pack")) {
                Click(game, *again);
                Check(WaitGone(game, "None", "Buy starter_pack"), "the bought starter pack's cell is gone");
                // Its lines, then its pack's cards: Continue, Open, Close.
                for (const auto& [screen, name] :
                     {std::pair{"InAppsReward", "Continue"}, std::pair{"SkillPacksController", "Open"},
                      std::pair{"SkillPacksController", "Close"}}) {
                    const auto button = WaitFor(game, screen, name);
                    Check(button.has_value(), std::string("the starter pack's reward offers ") + name);
                    if (button) {
                        Click(game, *button);
                    }
                }
                if (const auto battle = WaitFor(game, "Switcher", "TabBattle")) {
                    Click(game, *battle);
                    Check(WaitFor(game, "Start", "PremiumPack").has_value(),
                          "the lobby offers the premium pack next");
                }
            }
        }
        Check(game.Stop() == 0, "the game quits cleanly");
    }
    if (only.empty() || only == "cancel") {
        // 3. The store cancels: nothing changes.
        ScriptedProcess game;
        game.echo = true;
        const std::filesystem::path data = out / "game_shop_cancel.save";
        Check(StartGame(game, exe, data, {"--store", "cancel"}), "the game starts with a store that cancels");
        const auto offer = WaitFor(game, "Start", "StarterPack");
        Check(offer.has_value(), "the lobby shows the starter pack's offer button");
        if (offer) {
            Click(game, *offer);
            if (WaitFor(game, "Start", "Buy starter_pack")) {
                game.WaitFrames(60);
                Relist(game);
                const auto buy = Find(game.listing(), "Start", "Buy starter_pack");
                const int before = SavedGems(data);
                Check(buy.has_value(), "the pop-up's buy button is listed");
                if (buy) {
                    Click(game, *buy);
                }
                game.WaitFrames(120);
                game.Send("list");
                game.WaitFor("ui-list", kAnswerSeconds);
                game.WaitFrames(30);
                const auto still = Find(game.listing(), "Start", "Buy starter_pack");
                Check(still && still->interactable, "the pop-up stays, its button pressable again");
                Check(SavedGems(data) == before, "no gems are granted");
                const auto save = scripted::ReadSave(data);
                Check(save && scripted::Record(*save, "ShopReceipts").empty(), "no transaction is recorded");
            }
        }
        Check(game.Stop() == 0, "the game quits cleanly");
    }
    if (only == "proxy") {
        GemsShortcut(exe, out);
    }
    if (only == "popup") {
        PopupPurchase(exe, out);
    }
    if (only == "defer") {
        DeferredPurchase(exe, out);
    }
    return Finish();
}
