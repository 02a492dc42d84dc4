#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <ostream>
#include <string>

#include "app/game/ControlChannel.h"
#include "app/game/ControlCommand.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

struct SDL_Window;

namespace engine {
class World;
}
namespace Velto {
class GlobalGameEventBus;
}
namespace ResultOwnerSystem {
class ResultOwner;
class ResultOwnersContainer;
}  // namespace ResultOwnerSystem
namespace Velto::Velto_Runeclash::Skills {
class SelectedSkillsManager;
}
namespace Velto::Runeclash::UI {
class CardsPanel;
}

namespace runeclash {

// What a script driving the game sees and does, each part on its own option:
// - the UI listing (UiListing's format), printed whenever it changes and on the "list" command;
// - the control channel (ControlCommand) read from standard input without blocking; a click is a left
//   button press at that window pixel, released two frames later, pushed as SDL mouse events so it takes the
//   real input path (headless, where there is no SDL window, it goes to the UI's event system instead);
//   clicks given together are played one after the other;
// - the bus events as they are published ("event RoundEnded true", "event RoundEnemyWaveSpawned 2"), a
//   line "landed <die id>" when a die has landed on its board spot, and, in the frame of a round's start
//   and of an applied pick (RoundStarted, RoundUpgradeReceived), the round's skills and the dice holders:
//     skills 38 40                 (the selected skill types in pick order; "skills none")
//     die 1 cooldown 3 ratios 1.2 1 1 1 effect 1
//   one "die" line per holder the board lists (also one waiting in the pool): its interval in seconds, its
//   damage, move speed, attack speed and health ratios, and whether its indicator's Cooldown effect is on;
//   and, in the frame an offer's cards are shown, one line per card in slot order:
//     offer Card1 die 2            (a new die, by its id)
//     offer Card2 side 1           (side cards of that die)
//     offer Card3 skill 40         (a skill, by its type)
// and, at the end of each frame whose time scale differs from the last frame's, "timescale 2.25".
// Every line is flushed at once. Errors in commands are printed as "control-error <text>".
class ControlSession {
public:
    struct Options {
        bool uiList = false;
        bool control = false;
        bool printEvents = false;
    };

    // Frames between a click's press and its release, and from a release to the next press.
    static constexpr int kClickFrames = 2;
    // Frames a drag takes from its press to its release, moving a step each frame.
    static constexpr int kDragFrames = 12;

    // inputFd: where commands come from (standard input by default); it stays the caller's.
    ControlSession(engine::World& world, std::ostream& out, Options options, int inputFd = 0);
    ~ControlSession();
    ControlSession(const ControlSession&) = delete;
    ControlSession& operator=(const ControlSession&) = delete;

    // The window clicks go to (none: headless); listing rectangles are in its pixels.
    void SetWindow(SDL_Window* window) { _window = window; }
    // The bus whose events are printed; it must outlive the session (or be detached with nullptr).
    void AttachBus(Velto::GlobalGameEventBus* bus);

    // Once a frame, after the world's step. `board` (may be none) is watched for landed dice; it and
    // `skills` (may be none) are printed after a round's start or a pick. False once the script asked to
    // quit.
    bool Frame(const ResultOwnerSystem::ResultOwnersContainer* board,
               const Velto::Velto_Runeclash::Skills::SelectedSkillsManager* skills = nullptr);

    bool quitRequested() const { return _quit; }

private:
    void Run(const ControlCommand& command);
    void PlayClicks();
    void Press(int x, int y, bool down);
    void Move(int x, int y);
    void PrintListing(bool always);
    void WatchDice(const ResultOwnerSystem::ResultOwnersContainer& board);
    void PrintSkills(const ResultOwnerSystem::ResultOwnersContainer& board,
                     const Velto::Velto_Runeclash::Skills::SelectedSkillsManager* skills);
    // Finds the scene's card screen once it exists and hears its shown offers.
    void WatchCards();
    void PrintOffer(const Velto::Runeclash::UI::CardsPanel& panel);
    void PrintTimeScale();

    engine::World& _world;
    std::ostream& _out;
    Options _options;
    ControlChannel _channel;
    SDL_Window* _window = nullptr;
    Velto::GlobalGameEventBus* _bus = nullptr;
    struct Click {
        int x = 0;
        int y = 0;
        bool drag = false;
        int x2 = 0;
        int y2 = 0;
    };
    std::deque<Click> _clicks;
    bool _pressed = false;  // the front click is down
    int _dragStep = 0;      // moves made by the front drag
    int _nextFrame = 0;     // the frame the next press or release may come
    std::string _lastListing;
    std::map<const ResultOwnerSystem::ResultOwner*, bool> _landed;
    // A round started or a pick was applied: printed at the frame's end, once every listener has acted.
    bool _skillsDue = false;
    engine::Ref<Velto::Runeclash::UI::CardsPanel> _cards;
    engine::EventHandlerId _cardsShowedHandler = 0;
    bool _offerDue = false;
    bool _quit = false;
    float _lastTimeScale = 1.0f;
    bool _timeScaleSeen = false;
};

}  // namespace runeclash
