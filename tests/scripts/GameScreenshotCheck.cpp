// Runs the game command a few times in a window (under a virtual display, xvfb-run): once for an early frame,
// which must show the splash with its bar and title; once just after it, while the round's opening offer is
// up, which must show the offered card in the die's colour and the offer's title over the dimmed battle; and
// once well into the first battle, with the offer taken as a player would, which must show the two towers,
// the board, the die and units of both sides where the game's camera puts them, the bars over hurt units of
// both sides and the enemy tower's number; and once just after a throw, which must show the unit's trail. The
// game prints those screen points and its UI listing; this reads the PNG files and checks the pixels there.
//
//   game_screenshot_check <runeclash> <output folder> <assets folder>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/PngFile.h"

#include "tests/scripts/DieColours.h"
#include "tests/scripts/ScreenshotChecks.h"

using engine::render::Image;
using engine::render::PngFile;

using namespace screenshot_checks;

namespace {

// The splash's frame: the game scene is held back behind it for 90 frames.
constexpr int kSplashFrame = 20;
// The round's opening offer, after the splash and the card screen's fade.
constexpr int kOfferFrame = 240;
// About half a minute into the first battle, when the first level's third wave (two of its four enemies)
// meets the player's units, past the first level-up's offer; the first is tried first.
constexpr std::array<int, 6> kBattleFrames = {2150, 2300, 2450, 2600, 2750, 2900};

using Pixel = glm::u8vec4;

bool Near(const Pixel& p, const std::array<int, 3>& rgb, int tolerance) {
    return std::abs(p.r - rgb[0]) <= tolerance && std::abs(p.g - rgb[1]) <= tolerance &&
           std::abs(p.b - rgb[2]) <= tolerance;
}

// The Blue side's colour (its tower, units and die) lit by the sun; neither the sky nor the roofs pass.
bool IsBlue(const Pixel& p) {
    return p.b > 120 && p.b > 1.5 * p.r && p.b > 1.25 * p.g;
}
// The Red side's colours (its tower, red and orange units).
bool IsRed(const Pixel& p) {
    return p.r > 90 && p.r > 1.6 * p.g && p.r > 1.6 * p.b;
}
// The board's wood.
bool IsBoard(const Pixel& p) {
    return p.r > 80 && p.r > p.g && p.g > p.b && p.r > 1.3 * p.b && p.g < 0.9 * p.r;
}

struct Run {
    std::string output;
    std::vector<std::string> lines;
    std::multimap<std::string, glm::vec2> points;
    // The UI listing last completed before the screenshot.
    std::vector<scripted::Listed> listing;

    bool Has(const std::string& line) const {
        for (const std::string& l : lines) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }
    bool HasPrefix(const std::string& prefix) const {
        for (const std::string& l : lines) {
            if (l.rfind(prefix, 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

Run RunGame(const std::string& game, const std::string& png, int frame, const std::string& extra = "") {
    Run run;
    // A save folder of the check's own, never the player's, and the first level whatever it holds.
    std::filesystem::remove_all(png + ".save");
    const std::string command = "'" + game + "' --data '" + png + ".save' --level 1 --screenshot '" + png +
                                "' --screenshot-frame " + std::to_string(frame) + " " + extra + " 2>&1";
    std::printf("running %s\n", command.c_str());
    std::fflush(stdout);
    run.output = scripted::RunToEnd(command);
    std::istringstream text(run.output);
    std::vector<scripted::Listed> pending;
    int pendingCount = 0;
    bool shot = false;
    for (std::string line; std::getline(text, line);) {
        run.lines.push_back(line);
        shot = shot || line.rfind("Screenshot saved to ", 0) == 0;
        if (!shot && line.rfind("ui-list ", 0) == 0) {
            pendingCount = std::atoi(line.c_str() + 8);
            pending.clear();
            if (pendingCount == 0) {
                run.listing.clear();
            }
        } else if (const auto e = scripted::ParseListed(line); !shot && e && pendingCount > 0) {
            pending.push_back(*e);
            if (--pendingCount == 0) {
                run.listing = pending;
            }
        }
        if (const auto point = ParsePoint(line)) {
            run.points.emplace(point->what, point->at);
        }
    }
    return run;
}

// Screen points count from the lower left; the picture's rows from the top.
Pixel At(const Image& image, float x, float y) {
    const int px = std::clamp(static_cast<int>(x), 0, image.width - 1);
    const int py = std::clamp(image.height - 1 - static_cast<int>(y), 0, image.height - 1);
    return image.Pixel(px, py);
}

// How many pixels of the square of that radius around the point pass the test.
int CountAround(const Image& image, const glm::vec2& at, int radius,
                const std::function<bool(const Pixel&)>& test, Pixel* sample = nullptr) {
    int count = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const Pixel p = At(image, at.x + static_cast<float>(dx), at.y + static_cast<float>(dy));
            count += test(p) ? 1 : 0;
        }
    }
    if (sample != nullptr) {
        *sample = At(image, at.x, at.y);
    }
    return count;
}

bool ReadPicture(const std::string& path, Image& image) {
    std::string error;
    auto read = PngFile::Read(path, &error);
    Check(read.has_value(), "screenshot " + path + " reads back " + error);
    if (!read) {
        return false;
    }
    image = std::move(*read);
    return true;
}

void CheckSplash(const std::string& game, const std::string& folder) {
    const std::string path = folder + "/game_splash.png";
    const Run run = RunGame(game, path, kSplashFrame);
    Check(run.HasPrefix("Window: "), "the game opened a window");
    Check(run.Has("Screenshot saved to " + path + " at frame " + std::to_string(kSplashFrame)),
          "the splash frame was saved");
    Check(run.Has("splash shown"), "the splash covered the screen at frame " + std::to_string(kSplashFrame));
    Check(run.points.count("PlayerTower") == 0, "no battle yet behind the splash");
    Image image;
    if (!ReadPicture(path, image)) {
        std::printf("%s", run.output.c_str());
        return;
    }
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    // The splash's layout is made for 1080 x 1920 and scaled to the screen.
    const float scale = w / 1080.0f;
    constexpr std::array<int, 3> kBackground{23, 28, 46};
    constexpr std::array<int, 3> kBarBack{51, 59, 82};
    constexpr std::array<int, 3> kBarFill{245, 199, 66};
    for (const glm::vec2 at : {glm::vec2(0.1f * w, 0.9f * h), glm::vec2(0.9f * w, 0.45f * h),
                               glm::vec2(0.5f * w, 0.8f * h), glm::vec2(0.2f * w, 0.12f * h)}) {
        const Pixel p = At(image, at.x, at.y);
        Check(Near(p, kBackground, 10), "splash background at " + std::to_string(static_cast<int>(at.x)) +
                                            ", " + std::to_string(static_cast<int>(at.y)) + " " +
                                            Describe(p));
    }
    // Along the bar's middle row every pixel is the bar's back or its fill.
    const float barY = 0.25f * h;
    const float barLeft = 0.5f * w - 400.0f * scale;
    int barPixels = 0;
    int fillPixels = 0;
    for (float x = barLeft + 4.0f; x < barLeft + 800.0f * scale - 4.0f; x += 1.0f) {
        const Pixel p = At(image, x, barY);
        const bool fill = Near(p, kBarFill, 20);
        barPixels += (fill || Near(p, kBarBack, 12)) ? 1 : 0;
        fillPixels += fill ? 1 : 0;
    }
    const int barWidth = static_cast<int>(800.0f * scale) - 8;
    Check(barPixels >= barWidth - 2, "the progress bar is drawn (" + std::to_string(barPixels) + " of " +
                                         std::to_string(barWidth) + " pixels)");
    Check(fillPixels < barWidth, "the bar is not full yet (" + std::to_string(fillPixels) + " filled)");
    int titlePixels = 0;
    for (float y = 0.6f * h - 50.0f * scale; y < 0.6f * h + 50.0f * scale; y += 1.0f) {
        for (float x = 0.0f; x < w; x += 1.0f) {
            const Pixel p = At(image, x, y);
            titlePixels += (p.r > 200 && p.g > 200 && p.b > 200) ? 1 : 0;
        }
    }
    Check(titlePixels > 300, "the title is written (" + std::to_string(titlePixels) + " white pixels)");
}

// Each reported unit of a side counts when its colour shows within two pixels of its point (another unit, a
// hit flash or a health bar may hide a few).
// How many units of that side show their colour at their printed point.
int SeenUnits(const Run& run, const Image& image, const std::string& what,
              const std::function<bool(const Pixel&)>& colour) {
    const auto [first, last] = run.points.equal_range(what);
    int seen = 0;
    for (auto it = first; it != last; ++it) {
        seen += CountAround(image, it->second, 2, colour) > 0 ? 1 : 0;
    }
    return seen;
}

void CheckUnits(const Run& run, const Image& image, const std::string& what,
                const std::function<bool(const Pixel&)>& colour) {
    const auto [first, last] = run.points.equal_range(what);
    int reported = 0;
    int seen = 0;
    for (auto it = first; it != last; ++it) {
        ++reported;
        seen += CountAround(image, it->second, 2, colour) > 0 ? 1 : 0;
    }
    Check(reported > 0, std::to_string(reported) + " units " + what + " on the screen");
    Check(seen > 0 && 2 * seen >= reported, what + " seen where the camera puts them: " +
                                                std::to_string(seen) + " of " + std::to_string(reported));
}

// A bar's fills: pure green over the player's units, pure red over the enemy's.
bool IsBarGreen(const Pixel& p) {
    return p.g > 170 && p.r < 90 && p.b < 90;
}
bool IsBarRed(const Pixel& p) {
    return p.r > 170 && p.g < 60 && p.b < 60;
}
// The towers' numbers are white.
bool IsWhite(const Pixel& p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}

// Pixels passing the test in the box of that half size around the point.
int CountInBox(const Image& image, const glm::vec2& at, const glm::vec2& half,
               const std::function<bool(const Pixel&)>& test) {
    int count = 0;
    for (float dy = -half.y; dy <= half.y; dy += 1.0f) {
        for (float dx = -half.x; dx <= half.x; dx += 1.0f) {
            count += test(At(image, at.x + dx, at.y + dy)) ? 1 : 0;
        }
    }
    return count;
}

// Some bar of the kind shows its fill colour around its holder's bar point (a bar 90 x 14 in the 1080 x 1920
// layout).
void CheckBars(const Run& run, const Image& image, const std::string& what,
               const std::function<bool(const Pixel&)>& colour) {
    const float scale = static_cast<float>(image.width) / 1080.0f;
    const auto [first, last] = run.points.equal_range(what);
    int best = 0;
    for (auto it = first; it != last; ++it) {
        best = std::max(best, CountInBox(image, it->second, glm::vec2(48.0f, 9.0f) * scale, colour));
    }
    Check(run.points.count(what) > 0,
          std::to_string(run.points.count(what)) + " " + what + "s shown over hurt units");
    Check(best >= 20,
          what + " drawn in its fill colour (" + std::to_string(best) + " pixels at the best one)");
}

// The offer's title: gold letters in a 1000 x 120 box 520 above the middle of the 1080 x 1920 layout.
int TitlePixels(const Image& image) {
    const float scale = static_cast<float>(image.width) / 1080.0f;
    const int left = static_cast<int>(0.5f * static_cast<float>(image.width) - 500.0f * scale);
    const int top = static_cast<int>(0.5f * static_cast<float>(image.height) - 580.0f * scale);
    int count = 0;
    for (int y = std::max(0, top); y < std::min(image.height, top + static_cast<int>(120.0f * scale)); ++y) {
        for (int x = std::max(0, left); x < std::min(image.width, left + static_cast<int>(1000.0f * scale));
             ++x) {
            const Pixel p = image.Pixel(x, y);
            count += (p.r > 200 && p.g > 160 && p.b < 140 && p.r > p.b + 90) ? 1 : 0;
        }
    }
    return count;
}

// The round's opening offer while the player has not picked: one card, listed where it is drawn and
// showing the die's colour, no take-all, and the title written over the dimmed battle.
int CheckOffer(const std::string& game, const std::string& folder, const std::filesystem::path& assets) {
    const std::string path = folder + "/game_offer.png";
    const Run run = RunGame(game, path, kOfferFrame, "--ui-list");
    Check(run.Has("Screenshot saved to " + path + " at frame " + std::to_string(kOfferFrame)),
          "the offer's frame was saved");
    Check(run.Has("splash hidden"), "the splash is gone");
    std::vector<scripted::Listed> cards;
    bool takeAll = false;
    for (const scripted::Listed& e : run.listing) {
        if (e.screen == "Cards" && e.name.rfind("Card", 0) == 0 && e.interactable) {
            cards.push_back(e);
        }
        takeAll = takeAll || (e.screen == "Cards" && e.name == "TakeAll");
    }
    Check(cards.size() == 1, std::to_string(cards.size()) + " cards listed at the opening offer");
    Check(!takeAll, "no take-all button at the opening offer");
    Check(run.points.count("Die") == 0, "no die on the board before the pick");
    Image image;
    if (!ReadPicture(path, image)) {
        std::printf("%s", run.output.c_str());
        return -1;
    }
    const auto colours = screenshot_checks::DieColours(assets);
    Check(!colours.empty(), "the dice's colours are read from " + (assets / "balance" / "dice").string());
    for (const scripted::Listed& card : cards) {
        const int pixels = screenshot_checks::DieColourPixels(image, card, colours);
        Check(pixels >= 20, card.name + " at " + std::to_string(card.x) + " " + std::to_string(card.y) + " " +
                                std::to_string(card.width) + " " + std::to_string(card.height) +
                                " shows the die's colour (" + std::to_string(pixels) + " pixels)");
    }
    const int title = TitlePixels(image);
    Check(title >= 100, "the offer's title is written (" + std::to_string(title) + " gold pixels)");
    if (Failures() > 0) {
        std::printf("%s", run.output.c_str());
    }
    return title;
}

void CheckBattle(const std::string& game, const std::string& folder, int offerTitlePixels) {
    const std::string path = folder + "/game_battle.png";
    // The opening offer is taken as a player would take it: a press on its first card. A screenshot's frames
    // step a fixed time, so the first frame shows the same moment on any machine; should a change of the
    // balance move that moment to where one side has no unit in the field (between waves, or behind the next
    // round's offer) or stands hidden behind the other side's, a few later frames are tried.
    Run run;
    int frame = 0;
    for (const int tried : kBattleFrames) {
        frame = tried;
        run = RunGame(game, path, frame, "--picks first --ui-list");
        const auto shot = PngFile::Read(path);
        // The frame must pass what is checked below: at least half of each side's units seen.
        const auto mostSeen = [&](const std::string& what, const std::function<bool(const Pixel&)>& colour) {
            const int seen = SeenUnits(run, *shot, what, colour);
            return seen > 0 && 2 * seen >= static_cast<int>(run.points.count(what));
        };
        const bool offerShown = std::any_of(run.listing.begin(), run.listing.end(),
                                            [](const scripted::Listed& e) { return e.screen == "Cards"; });
        if (shot && !offerShown && mostSeen("BlueUnit", IsBlue) && mostSeen("RedUnit", IsRed) &&
            run.points.count("BlueBar") > 0 && run.points.count("RedBar") > 0) {
            break;
        }
        std::printf("note: frame %d shows %zu blue and %zu red units%s\n", frame,
                    run.points.count("BlueUnit"), run.points.count("RedUnit"),
                    offerShown ? " under an offer" : "");
    }
    Check(run.HasPrefix("Window: "), "the game opened a window");
    Check(run.Has("Screenshot saved to " + path + " at frame " + std::to_string(frame)),
          "the battle frame was saved");
    Check(run.Has("splash hidden"), "the splash is gone");
    Image image;
    if (!ReadPicture(path, image)) {
        std::printf("%s", run.output.c_str());
        return;
    }
    const auto single = [&](const std::string& what, const std::function<bool(const Pixel&)>& colour,
                            int radius, int needed) {
        const auto found = run.points.find(what);
        Check(found != run.points.end(), what + " on the screen");
        if (found == run.points.end()) {
            return;
        }
        Pixel sample;
        const int count = CountAround(image, found->second, radius, colour, &sample);
        Check(count >= needed, what + " where the camera puts it: " + std::to_string(count) +
                                   " matching pixels, " + Describe(sample) + " at its point");
    };
    // Most of a 5 x 5 square on each tower's wall.
    single("PlayerTower", IsBlue, 2, 13);
    single("EnemyTower", IsRed, 2, 13);
    single("Board", IsBoard, 2, 13);
    single("Die", IsBlue, 3, 1);
    CheckUnits(run, image, "BlueUnit", IsBlue);
    CheckUnits(run, image, "RedUnit", IsRed);
    CheckBars(run, image, "BlueBar", IsBarGreen);
    CheckBars(run, image, "RedBar", IsBarRed);
    // The enemy tower's health as a number, white, just above its bar.
    if (const auto number = run.points.find("EnemyTowerNumber"); number != run.points.end()) {
        const float scale = static_cast<float>(image.width) / 1080.0f;
        const int white = CountInBox(image, number->second + glm::vec2(0.0f, 26.0f * scale),
                                     glm::vec2(90.0f, 20.0f) * scale, IsWhite);
        Check(white >= 15,
              "the enemy tower's number is written (" + std::to_string(white) + " white pixels)");
    } else {
        Check(false, "the enemy tower's number on the screen");
    }
    // The offer's title was the card screen's, not something of the battle's picture.
    const int title = TitlePixels(image);
    Check(offerTitlePixels < 0 || title * 4 < offerTitlePixels,
          "the battle holds no offer's title where the offer had it (" + std::to_string(title) +
              " gold pixels)");
    if (Failures() > 0) {
        std::printf("%s", run.output.c_str());
    }
}

// Just after a throw: a unit flies from the die to its tower on a trail in the die's colour (blue for the
// first die). The die throws every few seconds and a trail lives under half a second; frame 640 catches one
// in flight, and should a change of the timing move the throws, frames a third of a second apart are tried
// after it until one catches a trail drawn in its colour.
void CheckTrail(const std::string& game, const std::string& folder) {
    const std::string path = folder + "/game_trail.png";
    Run run;
    bool inFlight = false;
    int best = 0;
    for (int frame = 640; frame <= 1000 && best < 8; frame += 20) {
        run = RunGame(game, path, frame, "--picks first");
        Image image;
        if (run.points.count("Trail") == 0 || !ReadPicture(path, image)) {
            continue;
        }
        inFlight = true;
        const float scale = static_cast<float>(image.width) / 1080.0f;
        const auto [first, last] = run.points.equal_range("Trail");
        for (auto it = first; it != last; ++it) {
            best = std::max(best, CountAround(image, it->second, static_cast<int>(30.0f * scale), IsBlue));
        }
    }
    Check(inFlight, "a trail in flight in one of the frames tried");
    Check(best >= 8, "the trail is drawn in its die's colour (" + std::to_string(best) + " pixels)");
    if (Failures() > 0) {
        std::printf("%s", run.output.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: game_screenshot_check <runeclash> <output folder> <assets folder>\n");
        return 2;
    }
    // The dummy driver shows nothing; the virtual display is the one to use.
    unsetenv("SDL_VIDEODRIVER");
    const std::string game = argv[1];
    const std::string folder = argv[2];
    CheckSplash(game, folder);
    const int offerTitle = CheckOffer(game, folder, argv[3]);
    CheckBattle(game, folder, offerTitle);
    CheckTrail(game, folder);
    return Finish();
}
