#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/Core/OfferPicker.h"
#include "game/Core/RevivePresser.h"
#include "game/SheetParser/ESheet.h"
#include "game/Skills/DesignerSkills.h"

namespace runeclash {

// The game command: opens the window, shows the splash while the game scene loads (held for 90 frames unless
// asked not to), and plays the battle of the level the player has reached with the first die placed
// directly on the board, with sound; after each round the next battle starts from the lobby's start button.
// Without a display (or with the dummy video driver) it says so and plays the battle headless, printing its
// result. It runs at 60 frames a second, and a frame never moves the game on by more than a sixtieth of a
// second.
class PlayCommand {
public:
    struct Options {
        // Game seconds to play; 0: until the window closes (headless: until the first battle ends).
        float seconds = 0.0f;
        std::uint64_t seed = 7;
        // The balance folder, read as it is (the caller has chosen it).
        std::filesystem::path assetsDir = "assets";
        // The save's folder; empty: the player's own (DataFolder), so progress carries over between runs.
        std::filesystem::path dataDir;
        // The saved level to start from, 0 for the first; none plays the level the player has reached.
        std::optional<int> level;
        // Die ids placed on the board at each battle's start, which then join the player's saved dice;
        // none leaves the dice to the upgrade offers (the first die is placed when the game has no card
        // screen) and the saved dice as they are.
        std::optional<std::vector<int>> dice;
        // Skills opened at these levels for the run, gained into the save as a player's would be.
        std::vector<Velto::Velto_Runeclash::Skills::DesignerSkills::Entry> skills;
        std::vector<Velto::Velto_Runeclash::Skills::DesignerSkills::Entry> selectSkills;
        // How offers are taken (GameRunner); none: the player's clicks in a window, the first card headless.
        std::optional<OfferPicker::Mode> picks;
        // How a revive offer is answered (GameRunner); none: the player's clicks in a window, taken headless.
        std::optional<RevivePresser::Mode> revive;
        // Prints the UI listing whenever it changes (ControlSession).
        bool uiList = false;
        // Reads commands from standard input (ControlSession).
        bool control = false;
        // Prints the bus events and the dice that land (ControlSession).
        bool printEvents = false;
        bool headless = false;
        // The spreadsheet's sheets imported into the balance before the game scene loads (none: no import).
        GoogleSpreadsheets::ESheet importSheets = GoogleSpreadsheets::ESheet::None;
        // What the local advertising service answers to the ready queries (a fallen tower's revive).
        bool adsAvailable = false;
        // How the local store answers (LocalStore::ApplyOption); empty: every purchase completes.
        std::string storeOption;
        // Shows the spell book over the game once the battle is on the screen (SpellBookScreenOption).
        bool spellBook = false;
        // Saves the window as a PNG at the end of that frame (counting from 1) and stops. Prints where the
        // camera puts the towers and the units then, as "point <what> <x> <y>" in pixels from the lower
        // left corner, and whether the splash was showing.
        std::string screenshotPath;
        int screenshotFrame = 1;
        // Off, the game scene shows as soon as it has loaded (no splash hold), and the frames before the
        // battle's first are not held to the frame rate.
        bool splashHold = true;
        // Off (or $RUNECLASH_NO_TUTORIALS=1), no tutorial starts: the balance's DebugTutorialDisable.
        bool tutorials = true;
        // Prints "startup <seconds>" (from startedAt to the end of the first frame that draws the battle,
        // swapped to the window when there is one) and stops there.
        bool reportStartup = false;
        // Rounds the autoplayer plays through the screens (Autoplayer); 0: none.
        int autoplayRounds = 0;
        // When the options are made: at the program's start in main.
        std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    };

    // The longest headless battle, in game seconds.
    static constexpr float kHeadlessLimit = 900.0f;

    // 0 when the game ran; 1 on an error (printed).
    static int Run(const Options& options, std::ostream& out);

    // The folder the game keeps the player's save in: the given one, else the save store's per-user
    // folder ($RUNECLASH_DATA_DIR, else $XDG_DATA_HOME/runeclash, else ~/.local/share/runeclash).
    static std::filesystem::path DataFolder(const std::filesystem::path& given);
};

}  // namespace runeclash
