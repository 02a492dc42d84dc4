#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/Autoplay/AutoplayProgress.h"
#include "game/Autoplay/ScreenTouch.h"
#include "game/Core/GameRunner.h"
#include "game/UI/UiListing.h"

class AutoplayLedger;
class KeySwiper;

// Plays the game as a player would, from the profile the runner loaded, only through what the screens show:
// every few frames it reads the listing of shown interactive elements (UiListing, as the scripted checks
// do) and taps one through the input system's touches (ScreenTouch). In order: the control a tutorial's
// hole is over; on the card screen the card AutoplayCardRule chooses; the revive (taken when it can be,
// else closed); the round-end screens' continue, or their doubled loot while continue is hidden; the end
// reward's pick-up (its key is swiped by a KeySwiper); the era screen's and the other pop-ups' buttons;
// and on the lobby, after each round, the Upgrade tab (each die's free or paid level-up while one can be
// pressed, then the next die), the spell book (its purchase while it can be pressed), and the Battle tab's
// battle button. A press on the lobby's tabs that changes nothing on the screen kNoAnswerPresses times is
// left alone until the next round. After each round, back on the lobby, it prints
//   round 3 level 2 Win waves 5/5 Gems 4 Gold 120 Blue 30 Green 0 Purple 0 Yellow 0 dice 1:2 2:1 live ...
// (the level played, counting from 1; the currencies and the dice with their levels after the round's
// rewards; LiveText), and at the end a summary (with the errors the engine's report took) and the
// currencies' ledger (AutoplayLedger). Once the game scene has started it prints what the profile held:
//   autoplay from level 3 Gems 4 Gold 120 Blue 30 Green 0 Purple 0 Yellow 0 dice 1:2 2:1
// Stuck: outside a battle nothing moves the play on for kStuckSeconds (AutoplayProgress: a battle started
// or ended, a round's line, a tutorial's step, a change of the currencies or dice, a press on a screen not
// among those of the last presses; a listing that keeps changing is not enough), or a battle lasts longer
// than its level's limit (BattleLimitSeconds), both counted in frames of the fixed 60 a second, so a pause
// that stops game time is caught; it then stops with an error that names the screens shown and their
// elements.
class Autoplayer {
public:
    static constexpr int kFrameRate = 60;
    static constexpr int kLookFrames = 10;
    static constexpr float kStuckSeconds = 30.0f;
    // Added to the level's waves' delays for a battle's limit.
    static constexpr float kBattleMarginSeconds = 600.0f;
    static constexpr int kNoAnswerPresses = 3;
    // Frames before the same element is touched again while the listing stays as it was.
    static constexpr int kRetapFrames = 60;

    // The runner has booted and outlives the autoplayer; rounds: how many to play (at least 1).
    Autoplayer(GameRunner& runner, std::ostream& out, int rounds);
    ~Autoplayer();
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

    // Each frame, after the world's step. False once the rounds are played or the play is stuck.
    bool Frame();
    bool Stuck() const { return !_stuck.empty(); }
    // The error text when stuck, else empty.
    const std::string& StuckText() const { return _stuck; }
    int RoundsReported() const { return _reported; }
    // The summary, the ledger's lines and the stuck error when there is one.
    void PrintSummary() const;
    // A battle's limit in unscaled seconds: its level's waves' delays added up, and kBattleMarginSeconds.
    float BattleLimitSeconds(int level) const;

private:
    enum class LobbyStep { Upgrade, SpellBook, Battle };
    using Entries = std::vector<Velto::Runeclash::UI::UiListing::Entry>;

    void Attach();
    void Look();
    bool TapTutorialHole(const Entries& entries);
    // giveUp: a lobby press, left alone once it has changed nothing kNoAnswerPresses times.
    bool Tap(const Entries& entries, std::string_view screen, std::string_view name, bool giveUp = false);
    bool PlayLobby(const Entries& entries);
    bool Shows(const Entries& entries, std::string_view screen) const;
    // Whether anything of a round (its battle screen, offers, end screens) is listed.
    static bool RoundScreens(const Entries& entries);
    void PrintRound();
    std::string DiceText() const;
    // "1234 objects 900 idle 3 scenes 12 tasks 456 subscriptions": what lives now (objects in every world,
    // of them those in inactive trees (the pools' waiting units and effects, hidden screens), scenes
    // loaded and held, task frames and waits, handlers on the game's event bus).
    std::string LiveText() const;
    void SetStuck(const std::string& why, const Entries& entries);
    // What a player gains, as one text: rounds ended and printed, the battle on, the tutorials' steps, the
    // currencies' history, the dice.
    std::string ProgressKey() const;
    // The names of the screens listed, in order.
    static std::string ScreensKey(const Entries& entries);

    GameRunner& _runner;
    std::ostream& _out;
    int _rounds;
    ScreenTouch _touch;
    std::unique_ptr<KeySwiper> _keySwiper;
    std::unique_ptr<AutoplayLedger> _ledger;
    bool _attached = false;
    int _frames = 0;  // frames seen, at the fixed rate
    AutoplayProgress _progress;
    std::string _listingKey;  // screen, name and interactable of every listed element
    std::string _pressKey;    // "screen/name" of the last press, and the listing it was made on
    std::string _pressListing;
    int _pressFrame = 0;
    int _pressRepeats = 0;
    std::set<std::string> _ignored;  // presses that changed nothing, until the next round
    int _reported = 0;               // rounds printed
    int _visitRound = 0;             // the rounds ended when the lobby's visit last began
    LobbyStep _step = LobbyStep::Upgrade;
    int _upgradePages = 0;
    int _tiles = 0;
    int _levelUps = 0;
    int _purchases = 0;
    int _cardsTaken = 0;
    std::string _stuck;
};
