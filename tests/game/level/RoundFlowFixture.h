#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/Cube/DiceLvlReseter.h"
#include "game/Core/GameApp.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/Level/IRoundPlayers.h"
#include "game/Level/Level.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/RoundEventLog.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace round_flow_test {

// Notes what the round flow asks of the two sides, in order.
class RecordingPlayers : public IRoundPlayers {
public:
    void PreActivate() override { calls.emplace_back("PreActivate"); }
    void Restart() override { calls.emplace_back("Restart"); }
    void Activate() override { calls.emplace_back("Activate"); }
    void Deactivate() override { calls.emplace_back("Deactivate"); }

    std::vector<std::string> calls;
};

// The real project scope over a fresh save folder, and a scene scope holding the level with its own
// collaborators and sides that only take notes, set up as the entry point does it (the dice configurations,
// Level.Init, Level.Start). Nothing else of the game scene takes part, so no tower falls and no kill counts
// unless a test says so.
//
// The log holds the bus events by name ("RoundReady"; "RoundEnded(true)" and "RoundPauseSet(false)" with
// their flag) and the upgrade offers ("Upgrade(Cube)"), in the order they came.
class RoundFlowFixture : public testing_support::WorldFixture {
protected:
    RoundFlowFixture() : _app(world()) {}

    void TearDown() override {
        _scope.reset();  // before the project scope, which ends with the world
        WorldFixture::TearDown();
    }

    // The balance the game ships with, read afresh so that a test may change it.
    static std::shared_ptr<Velto::Runeclash::Data::GameBalance> ShippedBalance() {
        return Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
    }

    // The saved level is set before the level is built, as a profile at that level would load.
    void Start(std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance = nullptr, int savedLevel = 0) {
        GameApp::Options options;
        options.balance = balance != nullptr ? std::move(balance) : ShippedBalance();
        options.dataDir = _data.Path();
        _app.LoadBalance(options);
        _app.BuildProject(options);
        Listen();
        Profile().SetCurrentLevel(savedLevel);

        _scope = _app.ProjectContainer().CreateChild([this](engine::di::ContainerBuilder& builder) {
            builder.Register<Level>();
            builder.Register<Velto::DiceConfigsController>();
            builder.Register<Velto::DiceLvlReseter>();
            builder.RegisterInstance<IRoundPlayers>(players);
        });
        _scope->Resolve<Velto::DiceConfigsController>().Init();
        auto& balanceRef = _app.Balance();
        GameLevel().Init(balanceRef.Environment.get(), balanceRef.Levels);
        GameLevel().Start();
    }

    Level& GameLevel() { return _scope->Resolve<Level>(); }
    RoundDataManager& Rounds() { return _app.ProjectContainer().Resolve<RoundDataManager>(); }
    RoundData& Round() { return Rounds().CurrentRound(); }
    Velto::Runeclash::Data::PlayerSave& Profile() {
        return _app.ProjectContainer().Resolve<Velto::Runeclash::Data::PlayerSave>();
    }
    Velto::Runeclash::Data::GameBalance& Balance() { return _app.Balance(); }
    Velto::GlobalGameEventBus& Bus() { return _app.ProjectContainer().Resolve<Velto::GlobalGameEventBus>(); }

    // The lobby's start button: a new round at the current level, and its battle.
    void PressStart() {
        GameLevel().Restart();
        GameLevel().StartBattle();
    }

    // Steps until the condition holds; false when it did not within the frames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            Step();
        }
        return condition();
    }

    // The log since the last call.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    std::vector<std::string> log;
    RecordingPlayers players;

private:
    void Listen() { testing_support::RecordRoundEvents(Bus(), Rounds(), this, log); }

    GameApp _app;
    TempFolder _data;
    std::unique_ptr<engine::di::Container> _scope;
};

}  // namespace round_flow_test
