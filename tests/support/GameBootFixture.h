#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Core/GameApp.h"
#include "game/Core/OfferPicker.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/Level/EntryPoint.h"
#include "game/Level/Level.h"
#include "game/Pool/PoolManager.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/RoundEventLog.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace testing_support {

// A headless game over a fresh save folder: boots the app, records what the round flow announces, and
// steps until the game scene's entry point has run.
//
// The log holds the bus events by name ("RoundReady"; "RoundEnded(true)" and "RoundPauseSet(false)" with
// their flag) and the upgrade offers ("Upgrade(Cube)"), in the order they came.
class GameBootFixture : public WorldFixture {
protected:
    // The pool is the process's: objects another test's world left in it must never be handed out here.
    GameBootFixture() : _app(world()) { PoolManager::ClearPool(); }
    ~GameBootFixture() override { PoolManager::ClearPool(); }

    // The balance the game ships with, read afresh so that a test may change it.
    static std::shared_ptr<Velto::Runeclash::Data::GameBalance> ShippedBalance() {
        return Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
    }

    // Boots with the balance (the shipped one when none), saves the player level before the game scene
    // loads, and steps until the game scene's entry point has run.
    void Boot(std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance = nullptr, int savedLevel = 0) {
        GameApp::Options options;
        options.balance = balance != nullptr ? std::move(balance) : ShippedBalance();
        if (!tutorials) {
            options.balance->DebugTutorialDisable = true;
        }
        options.dataDir = _data.Path();
        _app.Boot(options);
        Listen();
        Project<Velto::Runeclash::Data::PlayerSave>().SetCurrentLevel(savedLevel);
        StepUntilGameSceneStarted();
    }

    void StepUntilGameSceneStarted(int maxFrames = 120) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (EntryPoint* entry = Entry(); entry != nullptr && entry->Initialized()) {
                return;
            }
            Step();
        }
        throw std::runtime_error("the game scene's entry point did not run");
    }

    // Steps until the condition holds; false when it did not within the frames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) {
                return true;
            }
            Step();
        }
        return condition();
    }

    template <class T>
    T& Project() {
        return _app.ProjectContainer().Resolve<T>();
    }
    template <class T>
    T& SceneService() {
        engine::di::Container* container = _app.GameSceneContainer();
        if (container == nullptr) {
            throw std::runtime_error("the game scene is not loaded");
        }
        return container->Resolve<T>();
    }

    Level& GameLevel() { return SceneService<Level>(); }
    RoundDataManager& Rounds() { return Project<RoundDataManager>(); }
    RoundData& Round() { return Rounds().CurrentRound(); }
    Velto::Runeclash::Data::PlayerSave& Profile() { return Project<Velto::Runeclash::Data::PlayerSave>(); }

    EntryPoint* Entry() const {
        engine::Scene* scene = _app.GameScene();
        if (scene == nullptr) {
            return nullptr;
        }
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (auto* entry = root->GetComponentInChildren<EntryPoint>(true)) {
                return entry;
            }
        }
        return nullptr;
    }
    // The lobby's start button: a new round at the current level, and its battle.
    void PressStart() {
        GameLevel().Restart();
        GameLevel().StartBattle();
    }

    // Answers an open upgrade offer by picking nothing, as an empty pick would: the panel hides and the
    // round's pause ends. Without an open offer it does nothing.
    void DeclineOffer() {
        OfferPicker::DeclineOpenOffer(Project<Velto::GlobalGameEventBus>(),
                                      Project<Velto::BattleUpgradesConfig>(), Rounds());
    }

    // Whether the log since the last TakeLog holds the entry.
    bool Logged(const std::string& entry) const {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }

    // The log since the last call.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    std::vector<std::string> log;
    // Off (the default), Boot turns the tutorials off (the balance's DebugTutorialDisable), so a test of
    // something else is not held by them; a test of the tutorials sets it and boots with the balance as
    // given.
    bool tutorials = false;
    GameApp _app;
    TempFolder _data;

private:
    void Listen() {
        testing_support::RecordRoundEvents(Project<Velto::GlobalGameEventBus>(), Rounds(), this, log);
    }
};

}  // namespace testing_support
