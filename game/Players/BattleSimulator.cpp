/*
 * Plays one battle with the game's own app and scenes, without drawing, and reports how it went.
 * Start boots the app, sets up the profile, steps the start-up scenes until the entry point is
 * initialised, then hooks up the counters and begins the battle; Play steps the world until the
 * round ends or a limit is reached. Session carries what the two phases share. Event handlers
 * refer to it and to _result, so both must stay alive until Play has removed the handlers or the
 * world and app are gone.
 */
#include "game/Players/BattleSimulator.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/render/RenderSystem.h"
#include "engine/save/SaveStore.h"
#include "engine/services/LocalAdvertisingService.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Core/GameApp.h"
#include "game/Core/OfferPicker.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/DynamicDifficultyController/DynamicDifficultyController.h"
#include "game/Level/EntryPoint.h"
#include "game/Level/Level.h"
#include "game/Players/EnemyAI.h"
#include "game/Players/IPlayersScreens.h"
#include "game/Players/PlayersContainer.h"
#include "game/Pool/PoolManager.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillManager.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Unit.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace {

constexpr float kBootSeconds = 30.0f;  // real time allowed for the start-up scenes

// The revive screen's place: it answers one frame after it is shown.
class ScriptedScreens final : public IPlayersScreens {
public:
    // Raises a flag and nothing more: Play answers after the world's step has returned, so the
    // answer does not fire inside the call that showed the screen.
    void ShowRevive() override { pending = true; }
    void ShowBattle() override {}
    void EnabledObjectSkillFeedback(bool /*enabled*/) override {}
    engine::Event<>& RewardGeted() override { return _rewardGeted; }
    engine::Event<>& OnClickCloseButton() override { return _close; }

    bool pending = false;
    float declineAt = -1.0f;  // game time of the close answer; -1: none due

private:
    engine::Event<> _rewardGeted;
    engine::Event<> _close;
};

}  // namespace

// The state shared by Start and Play. It refers to the simulator's options and result instead of
// copying them, so it must not outlive the simulator.
class BattleSimulator::Session {
public:
    Session(const Options& options, Result& result) : _options(options), _result(result) {}

    // Set by Start and cleared at the end of Play, which throws while it is null; a second Play is
    // refused that way.
    PlayersContainer* players = nullptr;
    RoundDataManager* rounds = nullptr;
    Velto::GlobalGameEventBus* bus = nullptr;
    float start = 0.0f;
    // The handler ids are kept with their towers so that Play can remove exactly the handlers that
    // Start added.
    std::vector<std::pair<MainTower*, engine::EventHandlerId>> spawnHandlers;
    std::vector<std::pair<MainTower*, engine::EventHandlerId>> deathHandlers;

    void Note(const std::string& fact) {
        if (_options.recordEvents) {
            _result.events.push_back("f" + std::to_string(Frame()) + " " + fact);
        }
    }
    // Frames since the battle began: with a start at frame 400, frame 412 gives 12. Before the
    // battle it is 0, so facts noted during the boot carry "f0".
    int Frame() const { return _battleStartFrame < 0 ? 0 : engine::Time::frameCount() - _battleStartFrame; }

    const Options& _options;
    Result& _result;
    int _battleStartFrame = -1;
    bool _ended = false;
    ScriptedScreens screens;
    // Goes before the app whose bus and round data it listens to.
    std::unique_ptr<OfferPicker> picker;
};

BattleSimulator::BattleSimulator(Options options) : _options(std::move(options)) {}

// The session goes after the world and the app, because bus handlers and the players may still
// point to it when Play has not run. The pool is shared through static calls, so it is emptied for
// the next simulator.
BattleSimulator::~BattleSimulator() {
    if (_session) {
        _session->picker.reset();
    }
    // The world first: its scenes and scopes still use the app's objects.
    _world.reset();
    _app.reset();
    _session.reset();
    PoolManager::ClearPool();
}

// The recorded events are left out of the JSON.
nlohmann::json BattleSimulator::Result::ToJson() const {
    return nlohmann::json{
        {"result", result},
        {"wavesReached", wavesReached},
        {"wavesCount", wavesCount},
        {"gameSeconds", gameSeconds},
        {"frames", frames},
        {"reviveTaken", reviveTaken},
        {"blue", {{"spawned", blue.spawned}, {"killed", blue.killed}}},
        {"red", {{"spawned", red.spawned}, {"killed", red.killed}}},
    };
}

BattleSimulator::Result BattleSimulator::Run() {
    Start();
    return Play();
}

void BattleSimulator::Start() {
    // _world is set early and kept until destruction, so a second call throws even when the first
    // one failed halfway.
    if (_world) {
        throw std::logic_error("BattleSimulator runs once");
    }
    using Velto::GameEvent;
    PoolManager::ClearPool();
    engine::WorldOptions worldOptions;
    worldOptions.seed = _options.seed;
    _world = std::make_unique<engine::World>(worldOptions);
    _world->GetRandom().SetSeed(_options.seed);
    // Nothing drawn is read here, and drawing decides nothing in a battle: skip building the frames.
    _world->Extension<engine::render::RenderSystem>().SetEnabled(false);
    _app = std::make_unique<GameApp>(*_world);
    _session = std::make_unique<Session>(_options, _result);
    Session& session = *_session;
    Result& result = _result;

    GameApp::Options appOptions;
    appOptions.balance = _options.balance;
    appOptions.assetsDir = _options.assetsDir;
    appOptions.dataDir = _options.saveDir;
    if (_options.saveDir.empty()) {
        appOptions.saveStore = std::make_shared<engine::save::SaveStore>();
    }
    appOptions.synthesiseSounds = _options.sounds;
    // The battle never leaves for the lobby's tabs, and draws nothing.
    appOptions.tabScreens = false;
    appOptions.diceIcons = false;
    _app->Boot(appOptions);

    engine::di::Container& project = _app->ProjectContainer();
    auto& profile = project.Resolve<Velto::Runeclash::Data::PlayerSave>();
    // Set before the game scene starts, because Level unlocks dice by this number and starts the
    // battle by itself at level 0.
    profile.SetCurrentLevel(_options.level);
    for (const int id : _options.dice) {
        if (!profile.HasDice(id)) {
            profile.AddDice(id);
        }
    }
    // Applies to every die owned so far, not just the listed ones; 0 or less leaves the levels as
    // they are.
    if (_options.diceLevel > 0) {
        for (const auto& die : _app->Balance().DiceIds) {
            if (profile.HasDice(die.Id)) {
                profile.SetDiceUpgradeLvl(die.Id, _options.diceLevel);
            }
        }
    }
    // Runs after the common level so that single entries win: with diceLevel 3 and an entry of 5
    // for die 7, die 7 ends at 5 and the others at 3.
    for (const auto& [id, upgradeLevel] : _options.diceLevels) {
        if (!profile.HasDice(id)) {
            profile.AddDice(id);
        }
        profile.SetDiceUpgradeLvl(id, upgradeLevel);
    }

    auto& bus = project.Resolve<Velto::GlobalGameEventBus>();
    session.bus = &bus;
    // Subscribed before the first step, so events from the start-up scenes are heard too. Play
    // unsubscribes with a handler made from the same &session and 0, so the two places must change
    // together.
    for (const GameEvent e : EnumMembers<GameEvent>::Values) {
        bus.SubscribeTo(
            e, Velto::GlobalGameEventBus::Handler::Make(
                   &session, 0, [&session](GameEvent heard, const std::any& payload) {
                       std::string fact(Velto::GameEventName(heard));
                       // The pointer form of any_cast gives null on another type instead of
                       // throwing. A true flag adds "(true)", a 3 adds "(3)", and any other
                       // payload leaves the bare name.
                       if (const bool* flag = std::any_cast<bool>(&payload)) {
                           fact += *flag ? "(true)" : "(false)";
                       } else if (const std::int32_t* number = std::any_cast<std::int32_t>(&payload)) {
                           fact += "(" + std::to_string(*number) + ")";
                       }
                       session.Note(fact);
                       if (heard == GameEvent::RoundEnded) {
                           session._ended = true;
                       }
                   }));
    }

    // The start-up scenes run in real time; the game scene's entry point starts the first round.
    EntryPoint* entry = nullptr;
    // A frameTime of 0.5 allows 60 steps. The loop stops earlier, as soon as the entry point
    // reports that it is initialised.
    const int bootFrames = static_cast<int>(kBootSeconds / _options.frameTime);
    for (int frame = 0; frame < bootFrames && (entry == nullptr || !entry->Initialized()); ++frame) {
        _world->Step(_options.frameTime);
        // Looked up again after each step, since a scene change may have removed the object found
        // before.
        entry = _world->Scenes().FindObjectOfType<EntryPoint>();
    }
    engine::di::Container* scene = _app->GameSceneContainer();
    if (entry == nullptr || !entry->Initialized() || scene == nullptr) {
        throw std::runtime_error("the game scene did not start");
    }

    Velto::Velto_Runeclash::Skills::DesignerSkills::Apply(
        _options.skills, scene->Resolve<Velto::Velto_Runeclash::Skills::SkillManager>(),
        scene->Resolve<Velto::Velto_Runeclash::Skills::OpenSkillManager>());
    Velto::Velto_Runeclash::Skills::DesignerSkills::Apply(
        _options.selectSkills, scene->Resolve<Velto::Velto_Runeclash::Skills::SkillManager>(),
        scene->Resolve<Velto::Velto_Runeclash::Skills::OpenSkillManager>());
    auto& players = scene->Resolve<PlayersContainer>();
    auto& board = scene->Resolve<ResultOwnerSystem::ResultOwnersContainer>();
    auto& level = scene->Resolve<Level>();
    auto& rounds = project.Resolve<RoundDataManager>();
    session.players = &players;
    session.rounds = &rounds;
    project.Resolve<engine::services::LocalAdvertisingService>().SetAvailable(_options.reviveAdAvailable);
    // The players now show the revive offer on the session's screens, where Play answers it. Play
    // sets this back to null when it ends.
    players.SetScreens(&session.screens);
    // Builds one handler for a side and a direction. It counts straight into the result by
    // reference, and notes "Blue+" or "Blue-" followed by the unit's name.
    auto count = [&session](const char* side, Side& counts, bool spawned) {
        return [&session, side, &counts, spawned](Unit& unit) {
            (spawned ? counts.spawned : counts.killed) += 1;
            session.Note(std::string(side) + (spawned ? "+" : "-") + unit.gameObject().name());
        };
    };
    MainTower& blue = *players.PlayerTower();
    MainTower& red = *players.EnemyTower();
    session.spawnHandlers = {{&blue, blue.UnitSpawned().Add(count("Blue", result.blue, true))},
                             {&red, red.UnitSpawned().Add(count("Red", result.red, true))}};
    session.deathHandlers = {{&blue, blue.UnitDied().Add(count("Blue", result.blue, false))},
                             {&red, red.UnitDied().Add(count("Red", result.red, false))}};

    // Past the first level the lobby's start button readies the round and starts its battle.
    if (rounds.CurrentRound().State() != Velto::Utility::RoundState::Playing) {
        level.Restart();
        level.StartBattle();
    }
    Velto::Velto_Runeclash::Skills::DesignerSkills::Select(
        _options.selectSkills, scene->Resolve<Velto::Velto_Runeclash::Skills::SkillManager>(),
        scene->Resolve<Velto::Velto_Runeclash::Skills::SelectedSkillsManager>());
    // Taken once the battle is running, so the boot counts neither in the reported frames and
    // seconds nor towards the time limit.
    session._battleStartFrame = engine::Time::frameCount();
    session.start = engine::Time::time();
    // An id listed twice goes through this step twice, although the profile took it once.
    for (const int id : _options.dice) {
        board.SpawnOwner(id);
        rounds.AddDice(id);
        board.TryDiceRequest(id);
    }
    if (!_options.dice.empty()) {
        // The dice came without a card: the round's opening offer is answered with nothing.
        OfferPicker::DeclineOpenOffer(bus, project.Resolve<Velto::BattleUpgradesConfig>(), rounds);
    }
    // Created after the opening offer has been declined, so it deals with later ones. With no dice
    // listed, that offer is not declined here.
    session.picker = std::make_unique<OfferPicker>(*_world, bus, rounds, _options.picks);
    session.picker->Attach();
}

BattleSimulator::Result BattleSimulator::Play() {
    if (!_session || _session->players == nullptr) {
        throw std::logic_error("BattleSimulator plays after Start");
    }
    using Velto::GameEvent;
    Session& session = *_session;
    Result& result = _result;
    // A second limit for when game time runs slower than the steps or stands still: 100 seconds at
    // a frameTime of 0.5 allow 800 steps, four times the 200 needed at normal speed.
    const double maxFrames = 4.0 * static_cast<double>(_options.maxGameSeconds) / _options.frameTime;
    for (double frame = 0; !session._ended && frame < maxFrames &&
                           engine::Time::time() - session.start < _options.maxGameSeconds;
         ++frame) {
        _world->Step(_options.frameTime);
        session.picker->Update();
        if (session.screens.pending) {
            // Cleared before the answer goes out, so an offer raised by the answer itself is kept
            // for the next pass.
            session.screens.pending = false;
            session.Note("ReviveOffered");
            if (_options.takeRevive) {
                result.reviveTaken = true;
                session.screens.RewardGeted().Invoke();
            } else {
                // Counted in game time: an offer at second 12 with a delay of 3 is closed at 15. A
                // delay of 0 closes it in this same pass.
                session.screens.declineAt = engine::Time::time() + _options.declineAfterSeconds;
            }
        }
        if (session.screens.declineAt >= 0.0f && engine::Time::time() >= session.screens.declineAt) {
            // Reset before the event fires, so one offer is closed once.
            session.screens.declineAt = -1.0f;
            session.screens.OnClickCloseButton().Invoke();
        }
    }

    const auto& round = session.rounds->CurrentRound();
    // A battle cut off by a limit leaves the result text at its initial value.
    if (session._ended) {
        result.result = round.Result == Velto::Utility::RoundResult::Win ? "Win" : "Lose";
    }
    result.gameSeconds = engine::Time::time() - session.start;
    result.frames = session.Frame();
    result.wavesReached = session.players->GetEnemyAI()->CurrentWave();
    result.wavesCount = session.players->GetEnemyAI()->WavesCount();

    // The world lives on until the destructor, so handlers that refer to the session and the
    // result are taken off before the result is handed out.
    for (const auto& [tower, handler] : session.spawnHandlers) {
        tower->UnitSpawned().Remove(handler);
    }
    for (const auto& [tower, handler] : session.deathHandlers) {
        tower->UnitDied().Remove(handler);
    }
    for (const GameEvent e : EnumMembers<GameEvent>::Values) {
        session.bus->UnsubscribeFrom(e, Velto::GlobalGameEventBus::Handler::Make(&session, 0, {}));
    }
    session.players->SetScreens(nullptr);
    session.players = nullptr;
    // result is a reference to the member, so without the move the return would copy it. The
    // member is spent afterwards, which is fine because Play cannot run again.
    return std::move(result);
}
