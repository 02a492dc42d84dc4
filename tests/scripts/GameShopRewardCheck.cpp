// The purchase-reward panel and the skill-pack reveal in a window (under a virtual display, xvfb-run),
// reached through the real store path: the store's own transactions file holds a completed purchase of the
// starter chest (gems and a pack of three skill cards) that the game never confirmed, so the next start
// delivers it.
//   1. At the lobby the reward panel shows the chest's two lines one after the other (the printed times: the
//      second begins once the first has landed), their icons and counts by pixels at the printed rectangles;
//      Continue, once it is available, brings the cards in face down; Open turns them over; Close sends
//      them to the spell-book tab, which is pressable again afterwards. The store keeps nothing unconfirmed
//      and the save holds the transaction.
//   2. A second start over the same folder grants and shows nothing.
//
//   game_shop_reward_check <runeclash> <output folder>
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
#include "tests/scripts/SaveFile.h"
#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedPlay.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;
using scripted::Box;
using scripted::Click;
using scripted::Count;
using scripted::Listed;
using scripted::ScriptedProcess;

namespace {

// Upper limit in seconds for the lobby to be listed after a start; both starts use it.
constexpr double kBootSeconds = 120.0;
// Upper limit for one answer from the running game: a saved screenshot or a button that becomes
// pressable.
constexpr double kAnswerSeconds = 60.0;
// The same id is written into the store's file and compared with the receipt in the save, so both
// ends of the check follow this constant.
constexpr const char* kTransaction = "check-starter-1";

// One reward line, put together from two printed lines with the same index: one gives the icon's
// part, the other the count's. A negative time means that the moment has not come yet, and
// CheckLines relies on that to tell a waiting line from a running one.
struct Line {
    Box icon;
    Box count;
    std::string sprite;
    std::string text;
    double began = -1.0;
    double landed = -1.0;
};

// One card as last printed. A turn of 0 is face down and 180 is face up; playing is true while the
// card is still moving.
struct Card {
    Box body;
    int turn = 0;
    bool playing = false;
};

// What one screenshot's report says. Lines and cards are keyed by their printed index, so a
// repeated index updates its entry and does not add another.
struct Report {
    std::map<int, Line> lines;
    std::optional<Box> next;
    bool available = false;
    std::map<int, Card> cards;
    std::optional<Box> tab;
};

// Takes x, y, width and height in that order and leaves the stream right behind them, so the
// caller can go on with the fields that follow the rectangle.
Box ReadBox(std::istringstream& in) {
    Box box;
    in >> box.x >> box.y >> box.width >> box.height;
    return box;
}

// The "shopreward" lines after the last screenshot line.
Report ReadReport(const std::vector<std::string>& lines) {
    // With no screenshot line in the output yet, the scan below starts at the very beginning.
    std::size_t from = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The loop does not stop at a match, so the last screenshot wins and reports of earlier
        // shots are left out.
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
        if (word != "shopreward") {
            continue;
        }
        // Takes the word in front of a value and is then overwritten. The word itself is not
        // compared, so the fields are told apart by their order alone.
        std::string label;
        if (kind == "line") {
            int index = 0;
            std::string part;
            in >> index >> part;
            // The first part seen for an index creates the entry and the other part fills in the
            // rest, so the two may come in either order.
            Line& line = report.lines[index];
            const Box box = ReadBox(in);
            if (part == "icon") {
                line.icon = box;
                in >> label >> line.sprite >> label >> line.began >> label >> line.landed;
            } else {
                line.count = box;
                in >> label >> line.text;
            }
        } else if (kind == "continue") {
            report.next = ReadBox(in);
            int available = 0;
            in >> label >> available;
            report.available = available == 1;
        } else if (kind == "card") {
            int index = 0;
            in >> index;
            Card& card = report.cards[index];
            card.body = ReadBox(in);
            int playing = 0;
            in >> label >> card.turn >> label >> playing;
            card.playing = playing == 1;
        } else if (kind == "tab") {
            report.tab = ReadBox(in);
        }
    }
    return report;
}

// An icon: its picture in its own colours (or a plain light tile), lighter than the line behind it.
bool Lit(const glm::u8vec4& p) {
    // The brightest channel decides, so a strongly coloured pixel counts as much as a pale one:
    // (130, 20, 20) is lit, (120, 120, 120) is not.
    return std::max({p.r, p.g, p.b}) > 120;
}

bool Gold(const glm::u8vec4& p) {
    // The last condition drops washed-out tones: (200, 150, 145) meets the first three but fails
    // here, since 200 is not above 145 + 60. The sum is done in int, so it cannot wrap at 255.
    return p.r > 180 && p.g > 140 && p.b < 150 && p.r > p.b + 60;
}

// A card's back (purple).
bool Purple(const glm::u8vec4& p) {
    // Low green separates the back from greys and light blues: (100, 60, 160) counts, (100, 100,
    // 160) does not.
    return p.r > 80 && p.b > 130 && p.g < 90;
}

// Deletes the earlier shot of that name first, so that a save that fails cannot pass off the old
// picture as the new one. The short read at the end matters to callers: ReadReport looks at what
// was printed after the screenshot line, which must have arrived by then.
std::optional<engine::render::Image> Screenshot(ScriptedProcess& game, const std::filesystem::path& png) {
    std::filesystem::remove(png);
    game.Send("screenshot " + png.string());
    Check(game.WaitFor("Screenshot saved to", kAnswerSeconds), "screenshot " + png.filename().string());
    game.ReadFor(0.3);  // the report lines after it
    return engine::render::PngFile::Read(png.string());
}

// Being listed is not enough: the entry must also be interactable, so a result can be clicked at
// once. It is empty when the time runs out, which callers check before they click.
std::optional<Listed> WaitForButton(ScriptedProcess& game, const std::string& screen,
                                    const std::string& name) {
    return game.WaitForListed(
        [&](const Listed& e) { return e.screen == screen && e.name == name && e.interactable; },
        kAnswerSeconds);
}

void WriteStoreFile(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    // The extra pair of braces around the transaction makes the value an array with one object;
    // without it the library would build the object itself.
    const nlohmann::json transactions = {
        {"nextId", 2},
        {"transactions",
         {{{"id", kTransaction}, {"productId", "starter_pack"}, {"time", 0}, {"state", "completed"}}}}};
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the game is started.
    std::ofstream(data / "store.json") << transactions.dump(2);
}

// Counts the entries in any state other than confirmed; an entry without a state counts too.
// Without a readable file or a transactions key the result is 0.
int Unconfirmed(const std::filesystem::path& data) {
    std::ifstream in(data / "store.json");
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // which is tested next.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.contains("transactions")) {
        return 0;
    }
    int count = 0;
    for (const auto& entry : json["transactions"]) {
        count += entry.value("state", "") != "confirmed" ? 1 : 0;
    }
    return count;
}

// Looks at the listing already received and does not wait, so the caller has to read the game's
// output first. An entry counts whether it is pressable or not.
bool Listing(const ScriptedProcess& game, const std::string& screen) {
    const auto& listing = game.listing();
    return std::any_of(listing.begin(), listing.end(), [&](const Listed& e) { return e.screen == screen; });
}

// Repeats shot and report until Continue is available, then judges the order from the printed
// times and the drawing from the last shot's pixels. The game runs on between shots, so the moment
// when just the first line is moving has to be caught on the way.
void CheckLines(ScriptedProcess& game, const std::filesystem::path& out) {
    // Shots until Continue is available (the lines have run); the times show the order, the last shot the
    // pixels.
    Report report;
    std::optional<engine::render::Image> image;
    bool sawFirstOnly = false;
    // At most 40 shots with a short pause after each; if Continue never comes, the check after the
    // loop fails.
    for (int attempt = 0; attempt < 40; ++attempt) {
        image = Screenshot(game, out / "game_shop_reward_lines.png");
        report = ReadReport(game.lines());
        if (report.lines.size() == 2) {
            std::printf("info shot %d: first %.2f-%.2f, second %.2f-%.2f\n", attempt, report.lines[0].began,
                        report.lines[0].landed, report.lines[1].began, report.lines[1].landed);
        }
        // True between the start of the first line and the start of the second, the one stretch in
        // which the second's count must still be missing.
        if (report.lines.size() == 2 && report.lines[0].began >= 0.0 && report.lines[1].began < 0.0) {
            sawFirstOnly = true;
            // The second line waits at scale 0: nothing of its count is drawn yet.
            const int early = Count(*image, report.lines[1].count, Gold);
            Check(early < 20, "while the first line comes in the second's count is not drawn (" +
                                  std::to_string(early) + " pixels)");
        }
        // Leaving here keeps the report and the image of the same shot, so the rectangles checked
        // below belong to the pixels.
        if (report.available) {
            break;
        }
        game.ReadFor(0.1);
    }
    Check(report.available, "Continue comes once the lines have run");
    Check(report.lines.size() == 2,
          "the chest shows two lines (" + std::to_string(report.lines.size()) + ")");
    if (report.lines.size() != 2 || !image) {
        return;
    }
    const Line& gems = report.lines[0];
    const Line& pack = report.lines[1];
    Check(gems.text == "500" && pack.text == "3",
          "the lines count 500 gems and 3 cards (" + gems.text + ", " + pack.text + ")");
    // The first condition is needed because of the -1 default: if neither time had been printed,
    // -1 >= -1 would let the order pass.
    Check(gems.landed >= 0.0 && pack.began >= gems.landed,
          "the second line begins (" + std::to_string(pack.began) + ") once the first has landed (" +
              std::to_string(gems.landed) + ")");
    Check(sawFirstOnly, "a shot caught the first line coming in before the second");
    for (const auto& [index, line] : report.lines) {
        const int icon = Count(*image, line.icon, Lit);
        // At least a fifth of the rectangle must be lit; a 60 by 60 icon needs 720 of its 3600
        // pixels.
        Check(icon * 5 >= line.icon.width * line.icon.height, "line " + std::to_string(index) +
                                                                  "'s icon in " + line.icon.Describe() +
                                                                  " (" + std::to_string(icon) + " pixels)");
        const int digits = Count(*image, line.count, Gold);
        Check(digits >= 80, "line " + std::to_string(index) + "'s count in " + line.count.Describe() + " (" +
                                std::to_string(digits) + " pixels)");
    }
}

// A shot once every card has stopped; the report of it.
Report CardsAtRest(ScriptedProcess& game, const std::filesystem::path& png,
                   std::optional<engine::render::Image>& image, int turn) {
    Report report;
    for (int attempt = 0; attempt < 20; ++attempt) {
        image = Screenshot(game, png);
        report = ReadReport(game.lines());
        // An empty report has to be ruled out by itself, because none_of is true for an empty
        // range.
        const bool rest = !report.cards.empty() &&
                          std::none_of(report.cards.begin(), report.cards.end(), [&](const auto& c) {
                              // The turn is compared as well as the movement: right after the
                              // click on Open the cards may still lie at 0 without playing, which
                              // must not pass for the end of the turn to 180.
                              return c.second.playing || c.second.turn != turn;
                          });
        if (rest) {
            break;
        }
        game.ReadFor(0.2);
    }
    // When the attempts run out this is the last report, cards at rest or not, so the caller
    // checks the count and the turn itself.
    return report;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: game_shop_reward_check <runeclash> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path out = argv[2];
    const std::filesystem::path data = out / "game_shop_reward.save";
    // The order matters: a save from an earlier run would already hold the transaction, and
    // clearing the folder after writing the store's file would delete that file.
    std::filesystem::remove_all(data);
    WriteStoreFile(data);
    // Both starts use these same arguments, and with them the same data folder, which is what lets
    // the second one find the first one's receipt.
    const std::vector<std::string> args = {exe,          "--ui-list",   "--control", "--print-events",
                                           "--data",     data.string(), "--level",   "5",
                                           "--no-splash"};

    // 1. The delivered chest.
    {
        ScriptedProcess game;
        game.echo = true;
        Check(game.Start(args), "the game starts at the lobby of the fifth level");
        // The panel lists nothing pressable until its lines have run: the lobby first, then shots until
        // the panel's lines are printed, so the first of them catches the lines coming in.
        Check(game.WaitForListed(
                      [](const Listed& e) { return e.screen == "Start" && e.name == "BattleButton"; },
                      kBootSeconds)
                  .has_value(),
              "the lobby is listed");
        bool shown = false;
        for (int attempt = 0; attempt < 100 && !shown; ++attempt) {
            game.Send("screenshot " + (out / "game_shop_reward_first.png").string());
            // The comma expression reads a little more output and yields true whatever the read
            // returns, so the report lines are in before ReadReport looks for them. If the
            // screenshot is not confirmed, neither step runs.
            shown = game.WaitFor("Screenshot saved to", kAnswerSeconds) && (game.ReadFor(0.05), true) &&
                    !ReadReport(game.lines()).lines.empty();
        }
        Check(shown, "the start delivers the purchase and the reward panel shows");
        // Without the panel the later waits would each run to their limit, so the run ends here
        // with the failure recorded.
        if (!shown) {
            game.Stop();
            return Finish();
        }
        CheckLines(game, out);

        const auto pressed = WaitForButton(game, "InAppsReward", "Continue");
        Check(pressed.has_value(), "Continue is listed pressable");
        if (pressed) {
            Click(game, *pressed);
        }
        const auto open = WaitForButton(game, "SkillPacksController", "Open");
        Check(open.has_value(), "the cards come in and Open is offered");
        std::optional<engine::render::Image> image;
        // Taken before Open is clicked, while the backs are still up; hence the wanted turn of 0.
        const Report in = CardsAtRest(game, out / "game_shop_reward_cards.png", image, 0);
        Check(in.cards.size() == 3, "three cards in the window (" + std::to_string(in.cards.size()) + ")");
        if (image) {
            for (const auto& [index, card] : in.cards) {
                const int back = Count(*image, card.body, Purple);
                // The back must fill at least half of the card: 7000 pixels for one of 100 by 140.
                Check(back * 2 >= card.body.width * card.body.height,
                      "card " + std::to_string(index) + " lies face down in " + card.body.Describe() + " (" +
                          std::to_string(back) + " pixels of its back)");
            }
        }

        if (open) {
            Click(game, *open);
        }
        const auto close = WaitForButton(game, "SkillPacksController", "Close");
        Check(close.has_value(), "Open turns the cards and Close is offered");
        const Report turned = CardsAtRest(game, out / "game_shop_reward_turned.png", image, 180);
        // The size is tested first because all_of would also be true with no cards at all.
        Check(turned.cards.size() == 3 && std::all_of(turned.cards.begin(), turned.cards.end(),
                                                      [](const auto& c) { return c.second.turn == 180; }),
              "every card has turned over");
        if (image) {
            for (const auto& [index, card] : turned.cards) {
                const int back = Count(*image, card.body, Purple);
                // Less than a tenth of the card may still be purple, which leaves room for such
                // tones in the face: under 1400 pixels for 100 by 140.
                Check(back * 10 < card.body.width * card.body.height,
                      "card " + std::to_string(index) + " shows its face in " + card.body.Describe() + " (" +
                          std::to_string(back) + " pixels of a back)");
            }
        }

        if (close) {
            Click(game, *close);
        }
        const auto tab = WaitForButton(game, "Switcher", "TabSkillBook");
        Check(tab.has_value(), "after Close the spell-book tab is pressable again");
        // Gives the closing panels a second to go before the shot that must show neither of them.
        game.ReadFor(1.0);
        const auto after = Screenshot(game, out / "game_shop_reward_after.png");
        const Report done = ReadReport(game.lines());
        Check(done.cards.empty() && done.lines.empty(), "the panels are gone");
        Check(!Listing(game, "SkillPacksController") && !Listing(game, "InAppsReward"),
              "nothing of them is listed");
        if (after && tab) {
            const Box box{tab->x, tab->y, tab->width, tab->height};
            const int purple = Count(*after, box, Purple);
            // A card still lying over the tab would bring its purple back into this rectangle; the
            // tab's own picture may hold up to a tenth of it.
            Check(purple * 10 < box.width * box.height, "no card is left over the spell-book tab");
        }
        game.Send("quit");
        // The store's file and the save are read after the game has been stopped, so they show
        // what it left behind.
        game.Stop();
        Check(Unconfirmed(data) == 0, "the store keeps nothing unconfirmed");
        const auto save = scripted::ReadSave(data);
        // Without a save the value is a JSON null, so the is_array test below fails and the first
        // element is not touched.
        const auto receipts = save ? scripted::Record(*save, "ShopReceipts") : nlohmann::json();
        Check(receipts.is_array() && receipts.size() == 1 && receipts[0] == kTransaction,
              "the save holds the transaction: " + receipts.dump());
    }

    // 2. Nothing again.
    {
        ScriptedProcess game;
        game.echo = true;
        Check(game.Start(args), "the game starts again over the same folder");
        // Here the battle button must be pressable too, which the first start did not ask for.
        const auto battle = game.WaitForListed(
            [](const Listed& e) { return e.screen == "Start" && e.name == "BattleButton" && e.interactable; },
            kBootSeconds);
        Check(battle.has_value(), "the lobby is listed");
        // A panel would need time to appear, so its absence is judged after three more seconds of
        // output.
        game.ReadFor(3.0);
        Check(!Listing(game, "InAppsReward"), "no reward panel at the second start");
        game.Send("quit");
        game.Stop();
        const auto save = scripted::ReadSave(data);
        const auto receipts = save ? scripted::Record(*save, "ShopReceipts") : nlohmann::json();
        // A second grant that added a receipt would make the size 2.
        Check(receipts.is_array() && receipts.size() == 1, "still one transaction: " + receipts.dump());
    }
    return Finish();
}
