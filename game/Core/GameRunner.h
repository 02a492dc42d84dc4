#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/Core/GameApp.h"
#include "game/Core/OfferPicker.h"
#include "game/Core/RevivePresser.h"
#include "game/RoundReward/Reward.h"
#include "game/Skills/DesignerSkills.h"

namespace Velto::Runeclash::UI {
class BattleResultPanel;
}
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}
namespace Velto::Velto_Runeclash::Skills {
class SelectedSkillsManager;
}
class KeySwiper;
class Level;
class MainTower;
class PlayersContainer;

// The game as the game command plays it, on whatever steps the world (a window's loop, a headless loop, a
// benchmark): boots the game, and once the game scene has started plays its level's battle; the dice come
// from the upgrade offers, which it takes through the card screen as a player would (OfferPicker), or are
// placed directly on the board when asked (and when the scene has no card screen). It plays through the
// screens with touches (ScreenButtonPresser): the lobby's battle button (at once on a scene that opens on
// the lobby), and when a round ends, which it notes, the win or lose screen's continue (its doubled loot
// first while continue is hidden), the end reward's key (KeySwiper) and its pick-up when a die was won, and
// after a pause on the lobby its battle button again. It owns the world, which goes before the game's own
// objects do, and works inside the world's frame (a LateUpdate handler), so the caller only steps the world.
//
//   GameRunner runner;
//   runner.Boot({});
//   while (runner.Results().empty()) runner.World().Step(1.0f / 60.0f);
//   std::cout << runner.Results().front().Describe() << "\n";
class GameRunner {
public:
    struct Options {
        // Read from the RUNECLASH_ASSETS folder when set, else from assetsDir (when no balance is given).
        std::filesystem::path assetsDir = "assets";
        std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance;
        // The save's folder; empty: a throw-away folder, removed with the runner.
        std::filesystem::path dataDir;
        // The start-up settings asset ("CoreSettings"); the defaults when none is given.
        std::shared_ptr<CoreSettings> coreSettings;
        // The saved level set before the game scene loads (0: the first level); none keeps the saved one.
        std::optional<int> level = 0;
        // Die ids placed directly on the board when each battle starts, in order. None: the offers bring
        // them; a scene without a card screen gets the first die placed, as a first offer would.
        std::optional<std::vector<int>> dice;
        // Skills opened at these levels once the game scene has started (gained as a player would, so saved).
        std::vector<Velto::Velto_Runeclash::Skills::DesignerSkills::Entry> skills;
        // Opened like `skills`, and selected at the start of every battle.
        std::vector<Velto::Velto_Runeclash::Skills::DesignerSkills::Entry> selectSkills;
        // How offers are taken; None leaves them, and the screens' buttons, to the player (a window's
        // clicks): a battle the player starts from the lobby is played and counted all the same.
        OfferPicker::Mode picks = OfferPicker::Mode::First;
        // How a revive offer is answered through its screen (RevivePresser): take it, decline it, or wait
        // for its ring to run out.
        RevivePresser::Mode revive = RevivePresser::Mode::Take;
        // Whether the dice above join the player's saved dice (a die on the board belongs to the player);
        // off, the saved dice stay as they are.
        bool saveDice = true;
        // Game seconds on the lobby, after a round, before the battle button is pressed; below 0 there is no
        // next battle (the runner then stays on the round's end screen).
        float nextBattleDelay = 4.0f;
        // Make the sound clips while booting; off, the caller makes them when it wants sound
        // (SoundClipLibrary::RegisterClips), or nothing sounds.
        bool synthesiseSounds = true;
        // Write the analytics events to the data folder's analytics.jsonl; off, they go to the null service.
        bool writeAnalytics = false;
    };

    struct Side {
        int spawned = 0;
        int killed = 0;
    };

    struct BattleResult {
        int battle = 0;  // 1 for the first
        int level = 0;   // the saved level it was played at
        bool won = false;
        float gameSeconds = 0.0f;  // from the battle's start to the round's end
        int wavesReached = 0;
        int wavesCount = 0;
        Side blue;
        Side red;
        bool revived = false;

        // "Battle 1 (level 1): Win after 63.2 s of game time; waves 5 of 5; blue units 12 spawned, 3 fell;
        // red units 9 spawned, 9 fell", with "; revived" after it when the revive was taken.
        std::string Describe() const;
    };

    explicit GameRunner(const engine::WorldOptions& worldOptions = {});
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    // Once. Throws what the boot throws (a balance that cannot be read).
    void Boot(const Options& options);

    engine::World& World() { return *_world; }
    GameApp& App() { return *_app; }
    // The game scene's entry point has run and its services are at hand.
    bool GameSceneStarted() const { return _players != nullptr; }
    bool BattleRunning() const { return _running; }
    // Battles started so far.
    int BattlesStarted() const { return _battles; }
    // The world's frame count at the start of the running (or last) battle; -1 before the first.
    int BattleStartFrame() const { return _battleStartFrame; }
    // One per ended round, in order.
    const std::vector<BattleResult>& Results() const { return _results; }
    engine::Event<const BattleResult&>& BattleEnded() { return _battleEnded; }
    // Each payment of a round-end screen (its grant when shown, the doubled loot), as GrantLine.
    engine::Event<const std::string&>& RewardsGranted() { return _rewardsGranted; }
    // "granted Gold 35 Gems 2 chest 1": the amounts paid in order (gems named "Gems"), then the chest index.
    static std::string GrantLine(const std::vector<Velto::Velto_Runeclash::RoundReward::Reward>& rewards,
                                 int chest);

    // The game scene's services; none before GameSceneStarted.
    PlayersContainer* Players() const { return _players; }
    ResultOwnerSystem::ResultOwnersContainer* Board() const { return _board; }
    Velto::Velto_Runeclash::Skills::SelectedSkillsManager* Skills() const { return _skills; }
    // The offer taker; none before GameSceneStarted.
    const OfferPicker* Picker() const { return _picker.get(); }

private:
    void OnFrame();
    void OnSceneStarted();
    // The round's bookkeeping once its battle is under way.
    void BeginBattle();
    bool BattleUnderWay() const;
    // Between battles: presses the end screens' buttons and the lobby's.
    void PlayScreens();
    void OnRoundEnded(bool won);
    void Unsubscribe();

    std::unique_ptr<engine::World> _world;
    std::unique_ptr<GameApp> _app;
    Options _options;
    std::filesystem::path _ownedDataDir;
    engine::EventHandlerId _frameHandler = 0;
    bool _busSubscribed = false;

    PlayersContainer* _players = nullptr;
    ResultOwnerSystem::ResultOwnersContainer* _board = nullptr;
    Velto::Velto_Runeclash::Skills::SelectedSkillsManager* _skills = nullptr;
    Level* _level = nullptr;
    engine::Ref<MainTower> _blue;  // gone when the game scene reloads
    engine::Ref<MainTower> _red;
    std::vector<engine::EventHandlerId> _towerHandlers;  // blue spawned, blue died, red spawned, red died
    std::unique_ptr<OfferPicker> _picker;
    std::unique_ptr<RevivePresser> _revivePresser;
    std::unique_ptr<KeySwiper> _keySwiper;

    bool _running = false;
    int _battles = 0;
    int _battleStartFrame = -1;
    float _battleStart = 0.0f;
    float _endedAt = 0.0f;
    float _lobbySince = -1.0f;  // game time the lobby was reached after a round; below 0 not yet
    std::string _seenButton;    // "screen/name" of the button found at the last look, to press at the next
    BattleResult _current;
    std::vector<BattleResult> _results;
    engine::Event<const BattleResult&> _battleEnded;
    engine::Event<const std::string&> _rewardsGranted;
    std::vector<std::pair<engine::Ref<Velto::Runeclash::UI::BattleResultPanel>, engine::EventHandlerId>>
        _grantHandlers;
};
