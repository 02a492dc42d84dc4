/*
 * Turns the command line into options and hands them to one of four commands: the game, the arena,
 * the round demo or the core demo. One pass over the arguments fills the option structs of all
 * four side by side, because the flag that picks the mode may stand anywhere among the others.
 * Values shared between modes, such as the assets folder and the screenshot, are settled after the
 * pass, and only then does the chosen command run. A bad argument stops the program with exit code
 * 2 before any command has started.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/ArenaCommand.h"
#include "app/game/HeadlessDemo.h"
#include "app/game/PlayCommand.h"
#include "app/game/RoundDemo.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfFontBackend.h"
#include "engine/services/LocalStore.h"
#include "game/Core/AssetsFolder.h"
#include "game/SheetParser/SheetMask.h"
#include "game/Skills/DesignerSkills.h"

namespace {

// Printed as it stands by --help. It is kept by hand beside the parsing in main, so a new or
// changed option has to be written in both places.
constexpr const char* kUsage = R"(Usage: runeclash [options]

Opens the game's window, shows the splash while the game loads, and plays the battle of the level the
player has reached (kept in the player's data folder) with the first die on the board; from the second
level on the game opens on the lobby, whose Battle button starts the round, and after each round the end
screens lead back to it. Without a display the battle is played headless (the screens' buttons pressed as a
player would) and its result printed.

Options:
  --seconds N              stop after N seconds of game time (default: when the window closes; headless,
                           when the first battle ends)
  --seed S                 seed of the game's random generator (default 7)
  --level N                set the saved level to N, counting from 1, and play it (default: the level
                           the player has reached)
  --dice A,B,...           die ids placed on the board at each battle's start, in order; they join the
                           player's dice (default: the dice come from the upgrade offers, and the saved
                           dice stay as they are)
  --skills T:L,...         open these skills at these levels (skill type : level 1 to 5, such as
                           38:2,40:1) as gains of the player's save; a higher saved level stays
  --select-skills T:L,...  open these skills like --skills and select them in every round, as round
                           picks would
  --picks MODE             take every upgrade offer by a press on its card screen, as a player would:
                           first (the first card), random (a card drawn from the seeded random) or all
                           (take-all when it is shown, else the first card). Default: in a window the
                           player picks; headless, first
  --ads MODE               what the advertising service answers: available (a rewarded advertisement is
                           always ready, so a fallen tower offers the revive) or none (default)
  --store MODE             how the local in-app store answers a purchase: complete (default), fail,
                           cancel, defer (completes at the next start) or twice (the notice comes twice);
                           never-ready (the store never starts); delay=N (answers N frames later); several
                           joined by commas
  --spell-book             show the spell book over the game as soon as the battle is on the screen, for
                           checks before the lobby's tab bar leads to it
  --revive MODE            answer the revive offer by a press on its screen, as a player would: take,
                           decline, or wait (no press: the ring runs out and the round is lost).
                           Default: in a window the player answers; headless, take
  --assets DIR             the balance folder (default: $RUNECLASH_ASSETS, else the assets/ of the
                           source tree this program was built from, else ./assets)
  --data DIR               the save's folder (default: the player's, $RUNECLASH_DATA_DIR, else
                           $XDG_DATA_HOME/runeclash, else ~/.local/share/runeclash)
  --headless               play without a window even where one could open
  --import-sheets MASK     before the game loads, replace balance values by the balance spreadsheet's
                           sheets: names joined by commas (towers, battleexp, levels, units, dices,
                           currency, skillbuycost, all) or their flags' sum (1 battleexp, 2 currency,
                           4 units, 8 dices, 16 levels, 32 towers, 64 skillbuycost); the service from
                           $RUNECLASH_SHEETS_URL, $RUNECLASH_SHEETS_ID and $RUNECLASH_SHEETS_KEY. A sheet
                           that cannot be used is refused whole and named; the game starts on the
                           balance as it stood
  --no-splash              show the game as soon as it has loaded, without holding the splash
  --no-tutorials           start no tutorial and save no tutorial step (as the balance's
                           DebugTutorialDisable); also when $RUNECLASH_NO_TUTORIALS is set to 1
  --startup-time           print "startup S": the seconds from the program's start to the end of the first
                           frame that draws the battle (on the screen when there is a window), then stop
  --screenshot PATH        save the window as a PNG and stop, printing where the towers and units are
                           and, on the battle screen, "hud ExpBar X Y W H value V alpha A", "hud ExpFill
                           X Y W H", "hud WaveText X Y W H" (window pixels) and the texts shown ("text
                           WaveText wave  1/5", "text ExpText 12/40 xp")
  --screenshot-frame N     the frame of the screenshot, counting from 1 (default 1); with a screenshot each
                           frame moves the game on by 1/60 s, unpaced, so a frame shows the same moment on
                           any machine
  --ui-list                print the shown interactive elements whenever they change, flushed: a line
                           "ui-list N", then N lines "ui SCREEN X Y W H I NAME": the screen's name (as
                           "Cards"; "-" outside every screen), the rectangle in window pixels from the
                           top left corner, I 1 when it takes clicks (else 0), the object's name to the
                           end of the line
  --control                read commands from standard input, one a line, without holding the game up:
                           "click X Y" (the left button pressed at that window pixel and released two
                           frames later, through the window's own input), "drag X Y X2 Y2" (pressed
                           at X Y, moved to X2 Y2 over twelve frames, released), "list" (the listing now),
                           "time" (prints "time SECONDS frame N": game time and frame), "screenshot
                           PATH", "quit"; a bad command prints "control-error TEXT"
  --print-events           print each round event as it is published ("event RoundUpgradePicked", with
                           its value when it has one: "event RoundEnded true"), "landed ID" when a
                           die has landed on the board, and at a round's start and after each applied
                           pick the round's skills ("skills 38 40" in pick order, "skills none") and a
                           line per dice holder: "die ID cooldown S ratios DAMAGE SPEED ATTACK-SPEED
                           HEALTH effect 0|1" (1: the Cooldown skill's indicator effect is on);
                           "timescale X" whenever the game's time scale changes; "revived health H
                           of M units N" after a revive (the tower's health, the units the revive
                           sent); and what is heard and shown: "sound CLIP" per effect played, "music
                           CLIP VOLUME" or "music stop", "ambient CLIP VOLUME" or "ambient stop", and
                           "camera NAME PRIORITY" when a scene camera's priority changes
  --autoplay ROUNDS        play ROUNDS rounds from the saved profile as a player would, only by touches on
                           what the screens list (as --ui-list prints it): the tutorials' highlighted
                           controls; on the card screen a new die first, else the card of the highest
                           power (the units a face card adds, a skill card's level), else take-all; the
                           doubled loot when continue waits for it, the key swiped, new dice picked up;
                           on the lobby every level-up the Upgrade tab lets through, every purchase the
                           spell book lets through, then the battle. Prints a line a round ("round 3 level
                           2 Win waves 5/5 Gems 4 Gold 120 ... dice 1:2 2:1": the level played, the
                           currencies and the dice with their levels after it), then a summary and a line
                           a currency ("ledger Gold start 0 granted 300 spent 150 now 150"). Stops with
                           "error: stuck: ..." naming the screens shown and their elements (exit 1) when
                           outside a battle nothing answers for 30 s, or a battle outlasts its level's
                           limit (its waves' delays and ten minutes), counted in frames at 60 a second
  --round-demo             boot headless and play rounds from the lobby, printing the round's events
                           (over a throw-away save unless --data is given)
  --core-demo              the engine's own headless demo (with --seconds, --seed, --time-scale)
  --arena [FILE]           over a throw-away save, the test arena's authored fight (FILE, default
                           <assets>/arena/arena.json) in a window through the arena's camera (headless with
                           --headless or without a display) until a tower falls, the window closes or
                           --seconds of game time (default 300) pass, then one JSON line: winner, seconds,
                           waves, towerHealth, unitsAlive. With --screenshot and --screenshot-frame it saves
                           that frame and stops, printing where the towers and units are first
  --help                   this text
)";

#ifndef RUNECLASH_ASSETS_FROM_EXE
// Lets the file compile when the build does not define the macro; main passes it to
// AssetsFolder::Locate beside the folder given with --assets.
#define RUNECLASH_ASSETS_FROM_EXE ""
#endif

}  // namespace

// Returns 0 after --help, 2 for a bad argument, and otherwise what the chosen command returns.
// Arguments are read from left to right and the first bad one ends the program; when an option is
// repeated, the later value replaces the earlier one.
int main(int argc, char** argv) {
    // Text through SDL2_ttf, headless too, so that layout is the same with and without a window.
    engine::render::FontLibrary::SetDefaultBackend(
        [] { return std::make_unique<engine::render::TtfFontBackend>(); });
    // The last of --arena, --core-demo and --round-demo wins; without them the game itself is
    // played.
    enum class Mode { Play, RoundDemo, CoreDemo, Arena } mode = Mode::Play;
    runeclash::ArenaCommand::Options arena;
    // Making these options also reads the clock into startedAt, from which --startup-time
    // measures. Moving this line below slower work would leave that work out of the printed time.
    runeclash::PlayCommand::Options play;
    runeclash::HeadlessDemo::Options core;
    runeclash::RoundDemo::Options rounds;
    std::filesystem::path assets;
    // Starts at 1 to skip the program's name. A branch that takes a value moves i on itself, so
    // the loop's own step then lands on the next flag.
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Acts as soon as it is reached: options after it are not checked, while a bad one before
        // it has already ended the program with 2.
        if (flag == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (flag == "--no-splash") {
            play.splashHold = false;
            continue;
        }
        if (flag == "--no-tutorials") {
            play.tutorials = false;
            continue;
        }
        // The nested conditional yields the chosen field itself, not a copy of it, so the
        // assignment at its end sets that field.
        if (flag == "--ui-list" || flag == "--control" || flag == "--print-events") {
            (flag == "--ui-list"   ? play.uiList
             : flag == "--control" ? play.control
                                   : play.printEvents) = true;
            continue;
        }
        if (flag == "--spell-book") {
            play.spellBook = true;
            continue;
        }
        if (flag == "--startup-time") {
            play.reportStartup = true;
            continue;
        }
        if (flag == "--arena") {
            mode = Mode::Arena;
            // The file is optional, so the next argument is taken only if it does not start with
            // "--". rfind with position 0 tests just the start of the text: "--arena fight.json"
            // takes the file, while "--arena --seed 3" leaves --seed for the next turn of the
            // loop.
            if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) {
                arena.arenaFile = argv[++i];
            }
            continue;
        }
        // --headless is no mode: it leaves the mode as it is and sets a field of the play options,
        // which the arena also gets after the loop.
        if (flag == "--core-demo" || flag == "--round-demo" || flag == "--headless") {
            if (flag == "--headless") {
                play.headless = true;
            } else {
                mode = flag == "--core-demo" ? Mode::CoreDemo : Mode::RoundDemo;
            }
            continue;
        }
        // Has its own branch, ahead of the common path for values, because its text is checked by
        // the store's own parser.
        if (flag == "--store") {
            if (i + 1 >= argc) {
                std::cerr << "option --store needs a value\n";
                return 2;
            }
            const std::string value = argv[++i];
            // The store made here has no products and lives only for this statement; it is there
            // for the exception ApplyOption throws on a bad word.
            try {
                // Refuses an unknown word before anything starts.
                engine::services::LocalStore(std::vector<engine::services::IStoreService::Product>{},
                                             std::filesystem::path())
                    .ApplyOption(value);
            } catch (const std::invalid_argument& error) {
                std::cerr << error.what() << "\nTry 'runeclash --help'.\n";
                return 2;
            }
            // Kept as text, since the store that checked it is already gone.
            play.storeOption = value;
            continue;
        }
        // The options that share the value handling below. A new one needs both an entry here and
        // a branch in the chain: without the entry it is refused as unknown, and without the
        // branch it falls into the last else and sets the screenshot frame.
        static const std::set<std::string> kWithValue = {
            "--seconds", "--seed",       "--time-scale",       "--level", "--dice",   "--assets",
            "--data",    "--screenshot", "--screenshot-frame", "--picks", "--skills", "--select-skills",
            "--ads",     "--revive",     "--autoplay"};
        if (flag == "--import-sheets") {
            if (i + 1 >= argc) {
                std::cerr << "option --import-sheets needs a value\n";
                return 2;
            }
            try {
                // Parse throws invalid_argument for a mask it cannot read, and its message goes to
                // the user. The increment takes the value, which the check above has shown to
                // exist.
                play.importSheets = GoogleSpreadsheets::SheetMask::Parse(argv[++i]);
            } catch (const std::invalid_argument& error) {
                std::cerr << error.what() << "\nTry 'runeclash --help'.\n";
                return 2;
            }
            continue;
        }
        // Everything not matched so far ends up here, so a stray word without dashes is refused as
        // an unknown option too.
        if (kWithValue.count(flag) == 0) {
            std::cerr << "unknown option " << flag << "\nTry 'runeclash --help'.\n";
            return 2;
        }
        if (i + 1 >= argc) {
            std::cerr << "option " << flag << " needs a value\n";
            return 2;
        }
        // The next argument is the value whatever it looks like, one that starts with "--"
        // included.
        const std::string value = argv[++i];
        if (flag == "--seconds") {
            // All four modes get the same limit. strtof reads the leading number, so "12.5s" gives
            // 12.5, and text without a number gives 0, which for the game means no time limit.
            play.seconds = core.seconds = rounds.seconds = arena.seconds =
                std::strtof(value.c_str(), nullptr);
        } else if (flag == "--seed") {
            // Read as an unsigned 64-bit decimal, so the whole range of the seed fields can be
            // given; text without digits gives seed 0.
            play.seed = core.seed = rounds.seed = arena.seed = std::strtoull(value.c_str(), nullptr, 10);
        } else if (flag == "--time-scale") {
            // Only the core demo has a time scale; in the other modes the option is accepted and
            // changes nothing.
            core.timeScale = std::strtof(value.c_str(), nullptr);
        } else if (flag == "--level") {
            // The user counts from 1 and the save from 0, so 5 becomes 4. 0, negative numbers and
            // text without a number all become the first level. The field is an optional, so
            // "--level 1" is set to 0 and differs from no option, which plays the level the player
            // has reached.
            play.level = std::max(0, std::atoi(value.c_str()) - 1);
        } else if (flag == "--dice") {
            // Splits at the commas and keeps order and duplicates: "3,1,1" gives 3, 1, 1. The ids
            // are not checked against the game's dice here.
            std::vector<int> dice;
            std::istringstream ids(value);
            for (std::string id; std::getline(ids, id, ',');) {
                dice.push_back(std::atoi(id.c_str()));
            }
            play.dice = std::move(dice);
        } else if (flag == "--assets") {
            // Only noted here; the folder is looked up once after the loop.
            assets = value;
        } else if (flag == "--data") {
            // Reaches the game and the round demo. For the round demo, a given folder takes the
            // place of the throw-away save and is kept at the end.
            play.dataDir = rounds.dataDir = value;
        } else if (flag == "--picks") {
            // ParseMode gives an empty optional for a word it does not know. Without the option
            // the field is empty as well, which leaves the choice to the player in a window.
            play.picks = OfferPicker::ParseMode(value);
            if (!play.picks) {
                std::cerr << "option --picks needs first, random or all\n";
                return 2;
            }
        } else if (flag == "--skills") {
            try {
                // The whole list is parsed before the assignment, so a bad entry throws and ends
                // the program without a partly filled list.
                play.skills = Velto::Velto_Runeclash::Skills::DesignerSkills::Parse(value);
            } catch (const std::invalid_argument& error) {
                std::cerr << error.what() << "\nTry 'runeclash --help'.\n";
                return 2;
            }
        } else if (flag == "--ads") {
            // Compared by hand, since the option ends up as a plain bool that could not tell a
            // mistyped word from "none".
            if (value != "available" && value != "none") {
                std::cerr << "option --ads needs available or none\n";
                return 2;
            }
            play.adsAvailable = value == "available";
        } else if (flag == "--revive") {
            // "wait" is a mode of its own and not the same as leaving the option out, which lets
            // the player answer in a window and takes the revive when headless.
            play.revive = RevivePresser::ParseMode(value);
            if (!play.revive) {
                std::cerr << "option --revive needs take, decline or wait\n";
                return 2;
            }
        } else if (flag == "--select-skills") {
            try {
                // Kept in a list apart from --skills, so both options can be given together. The
                // option's name goes along to the shared parser.
                play.selectSkills =
                    Velto::Velto_Runeclash::Skills::DesignerSkills::Parse(value, "--select-skills");
            } catch (const std::invalid_argument& error) {
                std::cerr << error.what() << "\nTry 'runeclash --help'.\n";
                return 2;
            }
        } else if (flag == "--autoplay") {
            play.autoplayRounds = std::atoi(value.c_str());
            // atoi gives 0 for text without a number, so this one test refuses both such text and
            // counts below 1. It also keeps 0 free to mean no autoplay.
            if (play.autoplayRounds < 1) {
                std::cerr << "option --autoplay needs a number of rounds above 0\n";
                return 2;
            }
        } else if (flag == "--screenshot") {
            play.screenshotPath = value;
        } else {
            // Only --screenshot-frame gets here, since kWithValue has let no other flag through.
            // Frames count from 1, so 0, negative numbers and text without a number become 1.
            play.screenshotFrame = std::max(1, std::atoi(value.c_str()));
        }
    }
    // Done after the loop so that --assets may stand anywhere. The lookup runs once and three
    // modes share its result; the core demo takes no assets folder.
    play.assetsDir = rounds.assetsDir = arena.assetsDir =
        AssetsFolder::Locate(assets, RUNECLASH_ASSETS_FROM_EXE);
    // The arena has no flags of its own for these three, so it copies them from the play options.
    // Copying after the loop makes "--headless --arena" and "--arena --headless" mean the same.
    arena.window = !play.headless;
    arena.screenshotPath = play.screenshotPath;
    arena.screenshotFrame = play.screenshotFrame;
    // Each mode but Play returns from its case. Play leaves the switch for the last line, so every
    // path through main ends in a return of a command's exit code.
    switch (mode) {
        case Mode::CoreDemo:
            return runeclash::HeadlessDemo::Run(core, std::cout);
        case Mode::RoundDemo:
            return runeclash::RoundDemo::Run(rounds, std::cout);
        case Mode::Arena:
            return runeclash::ArenaCommand::Run(arena, std::cout, std::cerr);
        case Mode::Play:
            break;
    }
    return runeclash::PlayCommand::Run(play, std::cout);
}
