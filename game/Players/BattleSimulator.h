#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Core/OfferPicker.h"
#include "game/Skills/DesignerSkills.h"

namespace engine {
class World;
}
namespace Velto::Runeclash::Data {
class GameBalance;
}
class GameApp;

// Plays one battle of the real game scene headless, as fast as the machine allows: the game boots in a world
// of its own over a save kept in memory, the chosen level's round starts, the chosen dice are placed
// directly on the board, the round's upgrade offers are taken through the card screen as a player would
// (the dice not placed come from them), and the world is stepped with a fixed frame time until the round
// ends (or the time limit passes, in game time, or in frames while the round stays paused). The same options
// and seed give the same battle, event by event, whether or not the sounds are made and the save is written.
//
//   BattleSimulator::Options options;
//   options.level = 0;
//   options.dice = {1, 2};
//   options.seed = 7;
//   BattleSimulator::Result result = BattleSimulator(options).Run();
//   std::cout << result.ToJson().dump() << "\n";
class BattleSimulator {
public:
    struct Options {
        int level = 0;  // the saved level (0: the first level)
        // Die ids placed straight on the board when the battle starts, in this order; the others come from
        // the round's offers, as a player takes them.
        std::vector<int> dice;
        int diceLevel = 0;  // the upgrade level of every placed die; 0 keeps the saved one
        // (die id, upgrade level from 1): owned at that level, after diceLevel (a profile's dice, one by
        // one).
        std::vector<std::pair<int, int>> diceLevels;
        // Skills opened at these levels once the game scene has started, as gains of the run's own save.
        std::vector<Velto::Velto_Runeclash::Skills::DesignerSkills::Entry> skills;
        // Opened like `skills`, and selected for the battle.
        std::vector<Velto::Velto_Runeclash::Skills::DesignerSkills::Entry> selectSkills;
        std::uint64_t seed = 1;
        float frameTime = 1.0f / 60.0f;  // seconds of game time per frame
        // The battle is cut off (result "None") after this much game time, or after as many frames as four
        // times that would take when the game stands paused (an offer nobody takes).
        float maxGameSeconds = 900.0f;
        bool reviveAdAvailable = false;  // what the advertising stand-in answers
        bool takeRevive = true;          // the revive screen's answer, one frame after it shows
        // Declining, the answer comes this many game seconds after the screen shows instead (as a ring
        // that runs out: RevivePanel's fade-in and countdown); 0: a frame after.
        float declineAfterSeconds = 0.0f;
        // How the upgrade offers are taken, through the card screen as a player would (when the scene has
        // one); None leaves them open.
        OfferPicker::Mode picks = OfferPicker::Mode::First;
        std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance;  // read from assetsDir when none
        std::filesystem::path assetsDir = "assets";
        bool recordEvents = true;  // keep the event log (the counts are always kept)
        // Make the sound clips (they play on the null audio back end); off, nothing sounds.
        bool sounds = false;
        // The folder the save file is written to (each change flushed to disk); empty: kept in memory.
        std::filesystem::path saveDir;
    };

    struct Side {
        int spawned = 0;
        int killed = 0;  // units of this side that died in battle (not those removed at the round's end)
    };

    struct Result {
        std::string result = "None";  // "Win", "Lose", or "None" when cut off
        int wavesReached = 0;         // enemy waves spawned
        int wavesCount = 0;           // waves of the level
        float gameSeconds = 0.0f;     // from the battle's start to the round's end
        int frames = 0;
        bool reviveTaken = false;
        Side blue;
        Side red;
        // One line per fact, with the frame since the battle's start: bus events ("f0 RoundStarted",
        // "f31 RoundEnemyWaveSpawned(1)", "f900 RoundEnded(true)"), spawns and deaths ("f120 Blue+BlueUnit1",
        // "f300 Red-EnemyCaveman") and the revive ("f500 ReviveOffered").
        std::vector<std::string> events;

        // The simulator's output: result, waves, game time, frames and the units of each side.
        nlohmann::json ToJson() const;
    };

    explicit BattleSimulator(Options options);
    ~BattleSimulator();
    BattleSimulator(const BattleSimulator&) = delete;
    BattleSimulator& operator=(const BattleSimulator&) = delete;

    // Start, then Play. Once.
    Result Run();
    // Boots the game, starts the level's battle and places the dice. Throws std::runtime_error when the game
    // scene does not start, std::logic_error on a second call.
    void Start();
    // Steps the battle to its end (or the time limit) and gives the result.
    Result Play();

    engine::World& World() const { return *_world; }
    GameApp& App() const { return *_app; }

private:
    class Session;

    Options _options;
    std::unique_ptr<engine::World> _world;
    std::unique_ptr<GameApp> _app;
    std::unique_ptr<Session> _session;
    Result _result;
};
