/*
 * Plays the game without a window in fixed steps: it loads the balance, boots a GameApp over a
 * world made for the run, and hooks printers to the event bus and the upgrade signal. The frame
 * loop then acts on the round's state: in a battle it feeds experience and brings a tower down
 * when the time is up, and between battles it waits a second and starts the next. An OfferPicker
 * answers the upgrade offers, which hold game time still. The save folder, world, app and pool
 * cleaner rely on being destroyed in the reverse of their declaration order.
 */
#include "app/game/RoundDemo.h"

#include <any>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Core/GameApp.h"
#include "game/Core/OfferPicker.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/Level/Level.h"
#include "game/Pool/PoolManager.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace runeclash {

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Pads the game time to seven characters with two decimals so that the lines align: 3.5 s gives "[
// 3.50s] ".
std::string Stamp() {
    char text[32];
    std::snprintf(text, sizeof text, "[%7.2fs] ", static_cast<double>(engine::Time::time()));
    return text;
}

// There is no default label, so a compiler can warn when a new kind is missing here; such a value
// prints as "None".
const char* OfferName(Velto::TypeTriggerUpgrade kind) {
    switch (kind) {
        case Velto::TypeTriggerUpgrade::Classic:
            return "Classic";
        case Velto::TypeTriggerUpgrade::Cube:
            return "Cube";
        case Velto::TypeTriggerUpgrade::Special:
            return "Special";
        case Velto::TypeTriggerUpgrade::Skills:
            return "Skills";
        case Velto::TypeTriggerUpgrade::None:
            break;
    }
    return "None";
}

// The demo's wins are not the player's: without a folder given it plays over a save of its own, removed at
// the end.
class DemoSaveFolder {
public:
    explicit DemoSaveFolder(const std::filesystem::path& given) : _path(given) {
        if (_path.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "runeclash-demo-XXXXXX").string();
            // mkdtemp makes the folder and writes its final name over the X's in place, so
            // afterwards the pattern holds the real path.
            if (::mkdtemp(pattern.data()) == nullptr) {
                throw std::runtime_error("cannot make a folder for the demo's save");
            }
            // _owned is set on this path alone; it marks the folder as one the destructor may
            // delete, so a folder the caller gave stays.
            _path = _owned = pattern;
        }
    }
    ~DemoSaveFolder() {
        if (!_owned.empty()) {
            std::error_code ignored;
            // The error_code overload reports a failure instead of throwing, which matters in a
            // destructor that may run while another exception unwinds.
            std::filesystem::remove_all(_owned, ignored);
        }
    }
    // A copy would be a second owner that deletes the same folder.
    DemoSaveFolder(const DemoSaveFolder&) = delete;
    DemoSaveFolder& operator=(const DemoSaveFolder&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
    std::filesystem::path _owned;
};

}  // namespace

int RoundDemo::Run(const Options& options, std::ostream& out) {
    using Velto::Utility::RoundState;
    try {
        const DemoSaveFolder save(options.dataDir);  // outlives the app below
        // The pool would otherwise hand out objects of an earlier world.
        PoolManager::ClearPool();
        engine::WorldOptions worldOptions;
        worldOptions.seed = options.seed;
        engine::World world(worldOptions);
        GameApp app(world);
        // And forgets this world's before its scenes go.
        struct PoolClearer {
            // Declared after the app, so it runs before the app and the world are destroyed, also
            // when an exception leaves the block.
            ~PoolClearer() { PoolManager::ClearPool(); }
        } const clearPoolAtTheEnd;
        GameApp::Options appOptions;
        appOptions.balance = Velto::Runeclash::Data::BalanceLoader(
                                 Velto::Runeclash::Data::BalanceLoader::DirectoryReader(options.assetsDir))
                                 .Load();
        appOptions.assetsDir = options.assetsDir;
        appOptions.dataDir = save.path();
        app.Boot(appOptions);

        auto& project = app.ProjectContainer();
        auto& bus = project.Resolve<Velto::GlobalGameEventBus>();
        auto& rounds = project.Resolve<RoundDataManager>();
        auto& profile = project.Resolve<Velto::Runeclash::Data::PlayerSave>();
        out << "Saved level " << profile.GetCurrentLevel() << " (" << profile.GetNameEnvironmentView()
            << ")\n";

        for (const Velto::GameEvent e : EnumMembers<Velto::GameEvent>::Values) {
            bus.SubscribeTo(e, Velto::GlobalGameEventBus::Handler::Make(
                                   &out, 0, [&](Velto::GameEvent heard, const std::any& payload) {
                                       out << Stamp() << Velto::GameEventName(heard);
                                       // The pointer form of any_cast gives null unless the
                                       // payload holds exactly a bool, so other payloads print the
                                       // event's name alone.
                                       if (const bool* flag = std::any_cast<bool>(&payload)) {
                                           out << (*flag ? " (true)" : " (false)");
                                       }
                                       out << "\n";
                                   }));
        }
        rounds.UpgradeReached.Add([&](Velto::TypeTriggerUpgrade kind) {
            const RoundData& round = rounds.CurrentRound();
            out << Stamp() << "Upgrade offer: " << OfferName(kind) << " (in-round level " << round.Level
                << ", next cap " << round.ExpCap << ")\n";
        });

        // The first battle is won, the second lost, and so on in turn.
        bool winNext = true;
        float battleTime = 0.0f;
        // The fraction of experience not yet handed out: 12 a second at 1/60 s is 0.2 a frame, so
        // a whole point falls due about every fifth frame.
        float expCarry = 0.0f;
        bool endRequested = false;
        float lobbyWait = 0.0f;
        // Offers stop game time until they are answered: the demo takes each one's first card as a player
        // would. The frame cap only guards against a round that never resumes.
        std::unique_ptr<OfferPicker> picker;
        // For the default 40 s this is about 8 * 40 * 60 + 600 = 19800 frames.
        const long maxFrames = static_cast<long>(8.0f * options.seconds / kDt) + 600;
        for (long frame = 0; engine::Time::time() < options.seconds && frame < maxFrames; ++frame) {
            world.Step(kDt);
            engine::di::Container* scene = app.GameSceneContainer();
            if (scene == nullptr) {
                continue;  // still loading
            }
            if (picker == nullptr) {
                picker = std::make_unique<OfferPicker>(world, bus, rounds, OfferPicker::Mode::First);
                picker->Attach();
            }
            picker->Update();
            if (!picker->HasPanel()) {
                OfferPicker::DeclineOpenOffer(bus, project.Resolve<Velto::BattleUpgradesConfig>(), rounds);
            }
            Level& level = scene->Resolve<Level>();
            // Read once, before AddExp can change the round, so the whole frame acts on the same
            // state.
            const RoundState state = rounds.CurrentRound().State();
            if (state == RoundState::Playing) {
                battleTime += engine::Time::deltaTime();
                expCarry += static_cast<float>(options.expPerSecond) * engine::Time::deltaTime();
                const int exp = static_cast<int>(expCarry);
                expCarry -= static_cast<float>(exp);
                rounds.AddExp(exp);
                // The round may still read as Playing in the frames after the tower falls, with
                // battleTime past its limit; endRequested keeps the end from being asked for
                // again.
                if (!endRequested && battleTime >= options.battleSeconds) {
                    // A tower falls: the enemy's on a win, the player's on a loss.
                    out << Stamp() << (winNext ? "The enemy tower falls" : "The player's tower falls")
                        << "\n";
                    (winNext ? level.Win() : level.Lose()).Forget();
                    endRequested = true;
                    winNext = !winNext;
                }
            } else if (state == RoundState::ReadyToStart || state == RoundState::Ended) {
                lobbyWait += engine::Time::deltaTime();
                // Only a press of start sets this wait back to zero, and it counts game time, not
                // frames.
                if (lobbyWait >= 1.0f) {
                    if (state == RoundState::Ended) {
                        out << Stamp() << "Saved level " << profile.GetCurrentLevel()
                            << "; back to the lobby\n";
                    }
                    // The lobby's start button.
                    out << Stamp() << "Start pressed\n";
                    level.Restart();
                    level.StartBattle();
                    // expCarry and winNext are left alone, so the fraction and the turn of win and
                    // loss carry on into the next battle.
                    lobbyWait = 0.0f;
                    battleTime = 0.0f;
                    endRequested = false;
                }
            }
        }
        // Also reached when the frame cap ended the loop, so the time printed can be less than the
        // time asked for.
        out << "Played " << engine::Time::time() << " s of game time; saved level "
            << profile.GetCurrentLevel() << "\n";
        return 0;
    } catch (const std::exception& error) {
        out << "error: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace runeclash
