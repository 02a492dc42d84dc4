// runeclash-sim: plays battles headless, as fast as the machine allows, and prints one JSON object for each.

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "game/Configs/BalanceLoader.h"
#include "game/Core/AssetsFolder.h"
#include "game/Players/BattleSimulator.h"
#include "game/SheetParser/SheetImportRunner.h"
#include "game/SheetParser/SheetMask.h"
#include "game/Skills/DesignerSkills.h"
#include "game/UI/RevivePanel.h"

namespace {

// Turns the command line into one set of battle options, loads the balance once and runs the
// battles one after another in this process. Parsing finishes before anything is loaded, so a bad
// option costs no work and ends with exit code 2, while a failure during loading or play ends with
// 1. The loop reuses the same options object and changes just the seed and, with a profile, the
// save folder between battles. JSON goes to standard output and messages to standard error, so the
// output can be piped straight into a parser.
constexpr const char* kUsage = R"(Usage: runeclash-sim [options]

Plays a battle of the game headless: the chosen level's round starts, its upgrade offers are taken on the
card screen as --picks says (the dice come from them, or are placed straight on the board with --dice), and
the battle runs with a fixed frame time until a tower falls (or the time limit passes).
Prints one JSON object: the result ("Win", "Lose" or "None" when cut off), the enemy waves reached and the
level's wave count, the game time and frames, whether the revive was taken, the units spawned and killed on
each side (blue: the player, red: the enemy) and the wall time the run took.

Options:
  --level N          the level to play, counting from 1 (default 1)
  --dice A,B,...     die ids placed straight on the board, in order, and owned (default: none; the dice
                     come from the offers)
  --dice-level N     upgrade level of every die the player owns, placed or not (default: as a new profile
                     has it)
  --dice-levels ID:L,...  own these dice at these upgrade levels (die id : level from 1, such as 1:4,2:2),
                     after --dice-level; as the lines of runeclash --autoplay print them ("dice 1:4 2:2")
  --profile DIR      start each battle from a copy of the profile in that data folder (as runeclash
                     --data DIR keeps it, such as after --autoplay): its dice and their levels, its open
                     skills and its currencies; the folder itself is never written. --level still chooses
                     the level played
  --skills T:L,...   open these skills at these levels for the run (skill type : level 1 to 5, such as
                     38:2,40:1), as gains of the run's own save
  --select-skills T:L,...  open these skills like --skills and select them for the battle, as round
                     picks would
  --seed N           seed of the game's random generator (default 1); the same seed gives the same battle
  --runs N           play N battles in this one process, with the seeds N, N+1, ... from --seed on, the
                     balance read once (default 1); one JSON object per line for each battle, then a line
                     with the totals: {"runs", "gameSeconds", "wallSeconds", "gameSecondsPerWallSecond"}.
                     Each battle is the one a process of its own would play with that seed
  --frame-time S     seconds of game time per frame (default 0.0166667, 60 frames a second)
  --max-seconds S    game seconds after which the battle is cut off (default 900)
  --picks MODE       how the upgrade offers are taken, by a press on the card screen as a player would:
                     first (the first card, the default), random (a card drawn from the seeded random) or
                     all (take-all when it is shown, else the first card)
  --ads MODE         what the advertising service answers: available (a rewarded advertisement is ready,
                     so the revive is offered when the player's tower falls while waves remain) or none
                     (the default)
  --revive-ad        the same as --ads available
  --decline-revive   decline the revive when it is offered (default: take it)
  --revive MODE      the revive screen's answer: take (the default), decline (a frame after it shows) or
                     wait (no answer: the battle is lost when its ring runs out, 11.5 s after it shows)
  --assets DIR       the balance folder (default: $RUNECLASH_ASSETS, else the assets/ of the source tree
                     this program was built from, else ./assets)
  --import-sheets MASK  replace balance values by the balance spreadsheet's sheets before the battles:
                     names joined by commas (towers, battleexp, levels, units, dices, currency,
                     skillbuycost, all) or their flags' sum (1 battleexp, 2 currency, 4 units, 8 dices,
                     16 levels, 32 towers, 64 skillbuycost); the service from $RUNECLASH_SHEETS_URL,
                     $RUNECLASH_SHEETS_ID and $RUNECLASH_SHEETS_KEY. A refused sheet is reported on
                     standard error and changes nothing; the battles run on the balance as it stands
  --events           add the battle's event log ("events": one line per bus event, spawn and death)
  --sound            make the game's sound clips at start, as the game does (they play on no device); by
                     default no sound is made, which changes nothing in the battle
  --save DIR         write the save file to DIR (read first when one is there), flushed to disk at each
                     change; by default the save is kept in memory and nothing is written
  --help             this text

Example:
  runeclash-sim --level 3 --dice 1,2 --seed 7
  runeclash-sim --level 10 --runs 100
)";

// Succeeds only when the whole text is a number: "12x" stops after 2 of 3 characters and is
// refused, and empty or out-of-range text makes stoll throw, which also returns false. A refused
// text may still have written to out, so callers must not use it after false.
bool ParseInt(const std::string& text, long long& out) {
    try {
        std::size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// Same rule as ParseInt, with stof. It also accepts "nan", which is why callers test the value
// with !(x > 0) and not with x <= 0.
bool ParseFloat(const std::string& text, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

#ifndef RUNECLASH_ASSETS_FROM_EXE
// The build may define this as a path; the fallback keeps the file compiling when it does not.
#define RUNECLASH_ASSETS_FROM_EXE ""
#endif

// The balance from the folder given, else the one found from the environment or the executable's place.
std::shared_ptr<Velto::Runeclash::Data::GameBalance> LoadBalance(const std::filesystem::path& given) {
    using Velto::Runeclash::Data::BalanceLoader;
    // An empty given path stands for no --assets, which leaves the choice to Locate.
    const std::filesystem::path folder = AssetsFolder::Locate(given, RUNECLASH_ASSETS_FROM_EXE);
    return BalanceLoader(BalanceLoader::DirectoryReader(folder)).Load();
}

// Returns the exit code for a wrong command line, so main can report and leave in one statement.
// Code 1 is kept for failures while loading or playing.
int Fail(const std::string& message) {
    std::cerr << "runeclash-sim: " << message << "\nTry 'runeclash-sim --help'.\n";
    return 2;
}

}  // namespace

// Works in three stages: read the options, check the combinations that depend on several of them,
// then load and play inside a single try block. Option parsers that throw are caught where they
// are called, because that block starts only after parsing.
int main(int argc, char** argv) {
    BattleSimulator::Options options;
    // Cleared so that an empty folder means that --assets was not given.
    options.assetsDir.clear();
    options.recordEvents = false;
    int levelNumber = 1;
    long long runs = 1;
    GoogleSpreadsheets::ESheet importSheets = GoogleSpreadsheets::ESheet::None;
    std::filesystem::path profile;

    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the current option's value and moves the loop index past it,
        // so the value is not read as an option afterwards. It does not look at what it takes: in
        // "--save --events" the folder is named "--events". False means that the command line
        // ended.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        long long number = 0;
        // Arguments are handled from left to right, so an error before --help still wins: "--level
        // 0 --help" fails on the level.
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--level") {
            // The order of the tests matters: value fills text, ParseInt fills number, and the
            // range is checked only once both have succeeded.
            if (!value(text) || !ParseInt(text, number) || number < 1) {
                return Fail("--level needs a level number from 1");
            }
            levelNumber = static_cast<int>(number);
        } else if (arg == "--dice") {
            if (!value(text)) {
                return Fail("--dice needs die ids, such as 1,2");
            }
            // A second --dice replaces the first list instead of adding to it.
            options.dice.clear();
            std::stringstream list(text);
            std::string id;
            // An empty entry in the middle, as in "1,,2", reaches ParseInt as empty text and is
            // refused. A trailing comma, as in "1,2,", yields no further entry and is accepted.
            while (std::getline(list, id, ',')) {
                if (!ParseInt(id, number)) {
                    return Fail("--dice: '" + id + "' is not a die id");
                }
                options.dice.push_back(static_cast<int>(number));
            }
        } else if (arg == "--dice-level") {
            if (!value(text) || !ParseInt(text, number) || number < 1) {
                return Fail("--dice-level needs a level from 1");
            }
            options.diceLevel = static_cast<int>(number);
        } else if (arg == "--dice-levels") {
            if (!value(text)) {
                return Fail("--dice-levels needs die ids and levels, such as 1:4,2:2");
            }
            std::stringstream list(text);
            for (std::string pair; std::getline(list, pair, ',');) {
                const std::size_t colon = pair.find(':');
                long long id = 0;
                long long level = 0;
                // "1:4" splits at index 1 into id 1 and level 4. The missing colon is tested first
                // because the substr calls rely on a real position. "1:2:3" is refused, since the
                // level text "2:3" is not wholly a number.
                if (colon == std::string::npos || !ParseInt(pair.substr(0, colon), id) ||
                    !ParseInt(pair.substr(colon + 1), level) || level < 1) {
                    return Fail("--dice-levels: '" + pair + "' is not a die id and a level from 1");
                }
                // Pairs add up over repeated --dice-levels options, in the order given, unlike
                // --dice.
                options.diceLevels.emplace_back(static_cast<int>(id), static_cast<int>(level));
            }
        } else if (arg == "--profile") {
            // Checked here so that a mistyped folder is reported as a usage error before the
            // balance is loaded, not as a failed copy when the first battle starts.
            if (!value(text) || !std::filesystem::is_directory(text)) {
                return Fail("--profile needs a data folder that exists");
            }
            profile = text;
        } else if (arg == "--skills") {
            if (!value(text)) {
                return Fail("--skills needs skills, such as 38:2,40:1");
            }
            // The parser reports a malformed list by throwing; its message is passed on as a usage
            // error with exit code 2.
            try {
                options.skills = Velto::Velto_Runeclash::Skills::DesignerSkills::Parse(text);
            } catch (const std::invalid_argument& error) {
                return Fail(error.what());
            }
        } else if (arg == "--select-skills") {
            if (!value(text)) {
                return Fail("--select-skills needs skills, such as 33:5,31:5");
            }
            try {
                options.selectSkills =
                    Velto::Velto_Runeclash::Skills::DesignerSkills::Parse(text, "--select-skills");
            } catch (const std::invalid_argument& error) {
                return Fail(error.what());
            }
        } else if (arg == "--seed") {
            if (!value(text) || !ParseInt(text, number) || number < 0) {
                return Fail("--seed needs a number");
            }
            options.seed = static_cast<std::uint64_t>(number);
        } else if (arg == "--runs") {
            // Parsed straight into runs, which is a long long like ParseInt's output, so no
            // narrowing cast is needed.
            if (!value(text) || !ParseInt(text, runs) || runs < 1) {
                return Fail("--runs needs a number of battles from 1");
            }
        } else if (arg == "--frame-time") {
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // numbers.
            if (!value(text) || !ParseFloat(text, options.frameTime) || !(options.frameTime > 0.0f)) {
                return Fail("--frame-time needs a positive number of seconds");
            }
        } else if (arg == "--max-seconds") {
            if (!value(text) || !ParseFloat(text, options.maxGameSeconds) ||
                !(options.maxGameSeconds > 0.0f)) {
                return Fail("--max-seconds needs a positive number of seconds");
            }
        } else if (arg == "--picks") {
            // A missing value and an unknown word both end up as an empty optional, so one check
            // covers both.
            const auto mode = value(text) ? OfferPicker::ParseMode(text) : std::nullopt;
            if (!mode) {
                return Fail("--picks needs first, random or all");
            }
            options.picks = *mode;
        } else if (arg == "--revive-ad") {
            // Sets the same flag as --ads, so whichever of the two comes last decides.
            options.reviveAdAvailable = true;
        } else if (arg == "--ads") {
            if (!value(text) || (text != "available" && text != "none")) {
                return Fail("--ads needs available or none");
            }
            options.reviveAdAvailable = text == "available";
        } else if (arg == "--decline-revive") {
            options.takeRevive = false;
        } else if (arg == "--revive") {
            if (!value(text) || (text != "take" && text != "decline" && text != "wait")) {
                return Fail("--revive needs take, decline or wait");
            }
            // Both "decline" and "wait" count as not taking the revive; they differ only in the
            // delay set next.
            options.takeRevive = text == "take";
            // For "wait" the decline is put off by the panel's fade-in delay, its fade-in and its
            // default waiting time together, the 11.5 s named in the usage text. Using the panel's
            // own constants keeps the two in step when its timing changes.
            options.declineAfterSeconds = text == "wait"
                                              ? Velto::Runeclash::UI::RevivePanel::kFadeInDelay +
                                                    Velto::Runeclash::UI::RevivePanel::kFadeInDuration +
                                                    Velto::Runeclash::UI::RevivePanel::kDefaultTimeWait
                                              : 0.0f;
        } else if (arg == "--assets") {
            if (!value(text)) {
                return Fail("--assets needs a folder");
            }
            options.assetsDir = text;
        } else if (arg == "--import-sheets") {
            if (!value(text)) {
                return Fail("--import-sheets needs sheet names or a number");
            }
            try {
                importSheets = GoogleSpreadsheets::SheetMask::Parse(text);
            } catch (const std::invalid_argument& error) {
                return Fail(error.what());
            }
        } else if (arg == "--events") {
            options.recordEvents = true;
        } else if (arg == "--sound") {
            options.sounds = true;
        } else if (arg == "--save") {
            // An empty name is refused because an empty saveDir stands for no save folder, both in
            // the checks below and in the options' default.
            if (!value(text) || text.empty()) {
                return Fail("--save needs a folder");
            }
            options.saveDir = text;
        } else {
            return Fail("unknown option '" + arg + "'");
        }
    }
    // The command line counts levels from 1 and the options from 0: --level 3 is stored as 2. The
    // printed "level" uses levelNumber, so it shows 3 again.
    options.level = levelNumber - 1;

    // Tested after the loop so that the order of --runs and --save on the command line does not
    // matter. A single battle may use --save.
    if (runs > 1 && !options.saveDir.empty()) {
        return Fail("--runs plays each battle from the same profile; --save would carry one into the next");
    }
    // With --profile the loop below sets saveDir itself for each battle, which would overwrite a
    // folder given by --save.
    if (!profile.empty() && !options.saveDir.empty()) {
        return Fail("--profile plays from a copy of a profile; --save names another folder");
    }

    try {
        using Clock = std::chrono::steady_clock;
        // Taken before the balance is loaded, since both the first battle's wall time and the
        // total count from here.
        const auto began = Clock::now();
        // Kept in the options as a shared pointer, so every battle of the loop uses this one
        // loaded balance.
        options.balance = LoadBalance(options.assetsDir);
        if (importSheets != GoogleSpreadsheets::ESheet::None) {
            // A refused sheet is reported; the battles run on the balance as it stands.
            GoogleSpreadsheets::SheetImportRunner::Run(options.balance, importSheets, std::cerr);
        }
        // Remembered because options.seed is overwritten for each battle: --seed 7 --runs 3 plays
        // with 7, 8 and 9.
        const std::uint64_t firstSeed = options.seed;
        double totalGame = 0.0;
        for (long long run = 0; run < runs; ++run) {
            // The first battle's wall time counts the balance's loading, as a process of its own would.
            const auto started = run == 0 ? began : Clock::now();
            options.seed = firstSeed + static_cast<std::uint64_t>(run);
            // The process id in the folder's name keeps simulators running at the same time out of
            // each other's copies.
            if (!profile.empty()) {
                // Every battle from the profile as it stands, never changing it.
                options.saveDir = std::filesystem::temp_directory_path() /
                                  ("runeclash-sim-profile-" + std::to_string(::getpid()));
                // Clears what an earlier battle or process may have left under this name. The copy
                // that follows has no overwrite option, so a file already there would make it
                // throw and end the whole run.
                std::filesystem::remove_all(options.saveDir);
                std::filesystem::copy(profile, options.saveDir, std::filesystem::copy_options::recursive);
            }
            // A new simulator for each battle, built only after the seed and the save folder are
            // set. Those before the last are destroyed at the end of their turn, so finished
            // battles do not pile up in memory.
            auto simulator = std::make_unique<BattleSimulator>(options);
            const BattleSimulator::Result result = simulator->Run();
            // Measured before the JSON is built, so writing the result does not count. Copying the
            // profile does count, as it happens after the start time is taken.
            const double wall = std::chrono::duration<double>(Clock::now() - started).count();
            totalGame += result.gameSeconds;
            nlohmann::json out = result.ToJson();
            out["level"] = levelNumber;
            // Lists only the ids given with --dice; it is empty when the dice come from the
            // offers.
            out["dice"] = options.dice;
            out["seed"] = options.seed;
            out["wallSeconds"] = wall;
            // The guard avoids dividing by zero when the clock shows no time passed; the resulting
            // infinity would be written as null in the JSON.
            out["gameSecondsPerWallSecond"] = wall > 0.0 ? result.gameSeconds / wall : 0.0;
            if (options.recordEvents) {
                out["events"] = result.events;
            }
            // dump without an indent keeps each object on one line, which makes the output of
            // several runs readable line by line.
            std::cout << out.dump() << "\n";
            if (!profile.empty()) {
                // The result is already printed, so a copy that cannot be deleted must not fail
                // the run; the overload with an error code does not throw for file system errors.
                std::error_code ignored;
                std::filesystem::remove_all(options.saveDir, ignored);
            }
            if (run + 1 == runs) {
                // The process ends next: its memory goes back whole, so the last battle's scenes are not
                // torn down object by object (longer than a short battle's last seconds).
                static_cast<void>(simulator.release());
            }
        }
        // The totals line appears only for several battles, so a single run prints exactly one
        // object. Its wall time is measured from the start, not summed, and so also includes the
        // work between battles.
        if (runs > 1) {
            const double wall = std::chrono::duration<double>(Clock::now() - began).count();
            nlohmann::json total;
            total["runs"] = runs;
            total["gameSeconds"] = totalGame;
            total["wallSeconds"] = wall;
            total["gameSecondsPerWallSecond"] = wall > 0.0 ? totalGame / wall : 0.0;
            std::cout << total.dump() << "\n";
        }
        // Must come before _Exit, which does not promise to flush the C++ streams; buffered result
        // lines could be lost otherwise.
        std::cout.flush();
        // Ends the process without running static destructors. The stream's state is read after
        // the flush, so output that could not be written, for example to a full disk, gives exit
        // code 1.
        std::_Exit(std::cout ? 0 : 1);
    } catch (const std::exception& error) {
        // Reached when loading, copying a profile or playing throws. Lines of battles already
        // finished stay in the output, as returning from main flushes it.
        std::cerr << "runeclash-sim: " << error.what() << "\n";
        return 1;
    }
}
