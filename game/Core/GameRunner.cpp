/*
 * Plays the game without a person at the controls and records how each battle went. Boot prepares
 * the save and hooks into the event bus and the late update; from then on OnFrame drives
 * everything, first waiting for the game scene, then working the offer, revive and menu helpers. A
 * battle opens in BeginBattle and closes in OnRoundEnded, with _running marking the time between,
 * when units are counted and the menus are left alone. The scene pointers are set once, in
 * OnSceneStarted, and _players being null means that this has not happened yet. Unsubscribe undoes
 * the hooks and has to run while the world and app still exist.
 */
#include "game/Core/GameRunner.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Core/KeySwiper.h"
#include "game/Core/ScreenButtonPresser.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/Level/EntryPoint.h"
#include "game/Level/Level.h"
#include "game/Players/EnemyAI.h"
#include "game/Players/PlayersContainer.h"
#include "game/Pool/PoolManager.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillManager.h"
#include "game/Templates/EndRewardTemplateBuilder.h"
#include "game/Templates/RoundEndPanelTemplateBuilder.h"
#include "game/Templates/ShellTemplateBuilder.h"
#include "game/Tower/MainTower.h"
#include "game/UI/EndReward/BattleEndRewardPanel.h"
#include "game/UI/EndReward/KeyLockElement.h"
#include "game/UI/RoundEnd/BattleLosePanel.h"
#include "game/UI/RoundEnd/BattleWinPanel.h"
#include "game/UI/UIHandler.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace {

std::filesystem::path MakeDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "runeclash-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy of the
    // pattern. It also creates the folder.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder for the save");
    }
    return name.data();
}

}  // namespace

std::string GameRunner::BattleResult::Describe() const {
    char text[256];
    // snprintf cuts the text at 255 characters rather than overrunning the buffer. Levels are
    // stored from 0 and shown from 1, so level 0 prints as "level 1".
    std::snprintf(
        text, sizeof text,
        "Battle %d (level %d): %s after %.1f s of game time; waves %d of %d; blue units %d spawned, %d "
        "fell; red units %d spawned, %d fell",
        battle, level + 1, won ? "Win" : "Lose", static_cast<double>(gameSeconds), wavesReached, wavesCount,
        blue.spawned, blue.killed, red.spawned, red.killed);
    return std::string(text) + (revived ? "; revived" : "");
}

// The app keeps a reference to the world, so the world must be constructed first and outlive every
// use the app makes of it.
GameRunner::GameRunner(const engine::WorldOptions& worldOptions)
    : _world(std::make_unique<engine::World>(worldOptions)), _app(std::make_unique<GameApp>(*_world)) {}

GameRunner::~GameRunner() {
    // Handlers come off first, since removing them needs the world's phases, the project container
    // and the towers.
    Unsubscribe();
    // The world first: its scenes and scopes still use the app's objects.
    _world.reset();
    _app.reset();
    // The pool keeps objects of the world that is gone.
    PoolManager::ClearPool();
    // Set only when Boot made a temporary folder; a folder named by the caller is kept.
    if (!_ownedDataDir.empty()) {
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing, which would end
        // the program inside a destructor.
        std::filesystem::remove_all(_ownedDataDir, ignored);
    }
}

void GameRunner::Boot(const Options& options) {
    // The handler number is assigned at the very end of Boot, so a value other than 0 marks a
    // completed boot.
    if (_frameHandler != 0) {
        throw std::logic_error("GameRunner boots once");
    }
    _options = options;
    // The pool is static and may still hold objects from another world.
    PoolManager::ClearPool();
    GameApp::Options appOptions;
    appOptions.assetsDir = options.assetsDir;
    appOptions.balance = options.balance;
    appOptions.dataDir = options.dataDir;
    appOptions.coreSettings = options.coreSettings;
    appOptions.synthesiseSounds = options.synthesiseSounds;
    appOptions.writeAnalytics = options.writeAnalytics;
    if (appOptions.dataDir.empty()) {
        _ownedDataDir = MakeDataFolder();
        appOptions.dataDir = _ownedDataDir;
    }
    // This only starts the loading; the game scene arrives over later frames. The level and dice
    // written to the profile below are therefore in place before that scene is built.
    _app->Boot(appOptions);
    auto& profile = _app->ProjectContainer().Resolve<Velto::Runeclash::Data::PlayerSave>();
    if (options.level) {
        profile.SetCurrentLevel(*options.level);
    }
    // Without saveDice the list is empty and the save's dice stay as they are; BeginBattle still
    // places options.dice on the board. HasDice keeps a die already owned from being added twice.
    for (const int id : options.saveDice ? options.dice.value_or(std::vector<int>{}) : std::vector<int>{}) {
        if (!profile.HasDice(id)) {
            profile.AddDice(id);
        }
    }

    auto& bus = _app->ProjectContainer().Resolve<Velto::GlobalGameEventBus>();
    // Unsubscribe builds a handler with the same owner and number but an empty function to take
    // this one off, so the pair (this, 0) must match in both places.
    bus.SubscribeTo(
        Velto::GameEvent::RoundEnded,
        Velto::GlobalGameEventBus::Handler::Make(this, 0, [this](Velto::GameEvent, const std::any& payload) {
            // The pointer form of any_cast gives null for a payload that is not a bool, and such a
            // round counts as lost.
            const bool* won = std::any_cast<bool>(&payload);
            OnRoundEnded(won != nullptr && *won);
        }));
    _busSubscribed = true;
    // After the game's own late updates, so a battle starts on a settled frame.
    _frameHandler = _world->AddPhaseHandler(engine::FramePhase::LateUpdate, [this] { OnFrame(); });
}

void GameRunner::OnFrame() {
    // While the scene loads, each frame ends here. The frame that finds it ready only does the
    // set-up and perhaps begins the first battle; the helpers start on the next one.
    if (_players == nullptr) {
        const EntryPoint* entry = _world->Scenes().FindObjectOfType<EntryPoint>();
        if (entry == nullptr || !entry->Initialized() || _app->GameSceneContainer() == nullptr) {
            return;  // still loading
        }
        OnSceneStarted();
        // The first level's battle starts with the scene; any other waits for the lobby's battle button.
        if (BattleUnderWay()) {
            BeginBattle();
        }
        return;
    }
    // These two run during battles as well, because offers and the revive choice come up in the
    // middle of one.
    _picker->Update();
    _revivePresser->Update();
    if (_running) {
        return;
    }
    // With Mode::None nobody presses through the menus, yet a battle the player starts is still
    // noticed below.
    if (_options.picks != OfferPicker::Mode::None) {
        _keySwiper->Update();
        PlayScreens();
    }
    // Started by the runner's press, or by the player's.
    if (!_running && BattleUnderWay()) {
        BeginBattle();
    }
}

bool GameRunner::BattleUnderWay() const {
    const auto state = _app->ProjectContainer().Resolve<RoundDataManager>().CurrentRound().State();
    // Paused counts too, so a battle that is already paused when first looked at is still begun.
    return state == Velto::Utility::RoundState::Playing || state == Velto::Utility::RoundState::Paused;
}

void GameRunner::PlayScreens() {
    // A negative delay ends the automatic play after the first battle: its closing screens are not
    // pressed through either.
    if (_battles > 0 && _options.nextBattleDelay < 0.0f) {
        return;
    }
    const float now = engine::Time::time();
    // A negative _lobbySince means no pause is being timed. With a delay of 2 and a press at time
    // 10, nothing is pressed until time 12.
    if (_lobbySince >= 0.0f && now - _lobbySince < _options.nextBattleDelay) {
        return;  // on the lobby, not yet time
    }
    auto* ui = _world->TryExtension<engine::ui::UiSystem>();
    if (ui == nullptr) {
        return;
    }
    const std::vector<Velto::Runeclash::UI::UiListing::Entry> entries =
        Velto::Runeclash::UI::UiListing::Collect(*ui);
    // A button is pressed on the look after the one that first found it, so every screen is up for at least
    // a frame, as it would be for a player.
    std::string seen;
    // Returns true both for a button just found and for one pressed; seen tells them apart. Look
    // one finds "Win/..." and remember stores the key. Look two matches it, presses and leaves
    // seen empty, so remember clears the key, and a button still there at look three must be found
    // anew before a second press.
    const auto press = [&](std::string_view screen, std::string_view name) {
        const auto rect = ScreenButtonPresser::Find(entries, screen, name);
        if (!rect) {
            return false;
        }
        const std::string key = std::string(screen) + "/" + std::string(name);
        if (_seenButton != key) {
            seen = key;  // found; pressed at the next look
            return true;
        }
        ScreenButtonPresser::PressAt(*_world, *rect);
        return true;
    };
    const char* const kContinue = ShellTemplateBuilder::kContinueName;
    const auto remember = [&] { _seenButton = seen; };
    // The screens are tried in order and the first hit ends the look, so at most one button is
    // pressed per frame.
    if (press("Win", kContinue) || press("Lose", kContinue)) {
        return remember();
    }
    // Continue is hidden until the doubled loot is taken.
    const char* const kLoot = RoundEndPanelTemplateBuilder::kDoubledLootName;
    if (press("Win", kLoot) || press("Lose", kLoot)) {
        return remember();
    }
    if (press("BattleEndReward", EndRewardTemplateBuilder::kPickUpName) ||
        press("TransitionAge", kContinue)) {
        // An empty seen after a hit means the button was really pressed. Merely finding it must
        // not start the lobby's pause.
        if (seen.empty()) {
            _lobbySince = now;  // pressed: the lobby (or the era screen) is next
        }
        return remember();
    }
    // With no battle button showing either, remembering the empty key makes a button that returns
    // later wait its extra look again.
    if (!ScreenButtonPresser::Find(entries, "Start", ShellTemplateBuilder::kBattleButtonName)) {
        return remember();
    }
    // The first battle skips this pause, as _battles is still 0.
    if (_battles > 0 && _lobbySince < 0.0f) {
        _lobbySince = now;  // the lobby came some other way: its pause starts now
        return remember();
    }
    press("Start", ShellTemplateBuilder::kBattleButtonName);
    remember();
}

void GameRunner::OnSceneStarted() {
    engine::di::Container& scene = *_app->GameSceneContainer();
    _players = &scene.Resolve<PlayersContainer>();
    _board = &scene.Resolve<ResultOwnerSystem::ResultOwnersContainer>();
    _skills = &scene.Resolve<Velto::Velto_Runeclash::Skills::SelectedSkillsManager>();
    _level = &scene.Resolve<Level>();
    Velto::Velto_Runeclash::Skills::DesignerSkills::Apply(
        _options.skills, scene.Resolve<Velto::Velto_Runeclash::Skills::SkillManager>(),
        scene.Resolve<Velto::Velto_Runeclash::Skills::OpenSkillManager>());
    // The skills to be selected go through Apply as well, ahead of the Select call that
    // BeginBattle makes for each battle.
    Velto::Velto_Runeclash::Skills::DesignerSkills::Apply(
        _options.selectSkills, scene.Resolve<Velto::Velto_Runeclash::Skills::SkillManager>(),
        scene.Resolve<Velto::Velto_Runeclash::Skills::OpenSkillManager>());
    _blue = _players->PlayerTower();
    _red = _players->EnemyTower();
    // Builds one counting handler per tower and event. The inner lambda copies both flags because
    // it outlives this call, and the _running test leaves out units that spawn or fall between
    // battles.
    auto count = [this](bool blue, bool spawned) {
        return [this, blue, spawned](Unit&) {
            if (_running) {
                Side& side = blue ? _current.blue : _current.red;
                (spawned ? side.spawned : side.killed) += 1;
            }
        };
    };
    // Unsubscribe removes these by position, so the order must stay blue spawned, blue died, red
    // spawned, red died.
    _towerHandlers = {_blue->UnitSpawned().Add(count(true, true)), _blue->UnitDied().Add(count(true, false)),
                      _red->UnitSpawned().Add(count(false, true)), _red->UnitDied().Add(count(false, false))};
    _picker =
        std::make_unique<OfferPicker>(*_world, _app->ProjectContainer().Resolve<Velto::GlobalGameEventBus>(),
                                      _app->ProjectContainer().Resolve<RoundDataManager>(), _options.picks);
    _picker->Attach();
    _revivePresser = std::make_unique<RevivePresser>(*_world, *_blue, _options.revive);
    auto* ui = scene.TryResolve<Velto::Runeclash::UI::UIHandler>();
    auto* endReward = ui != nullptr ? ui->GetPanel<Velto::Runeclash::UI::BattleEndRewardPanel>() : nullptr;
    _keySwiper = std::make_unique<KeySwiper>(
        *_world, endReward != nullptr ? endReward->_keyLockElement.Get() : nullptr);
    if (ui != nullptr) {
        using Velto::Runeclash::UI::BattleResultPanel;
        for (BattleResultPanel* panel :
             {static_cast<BattleResultPanel*>(ui->GetPanel<Velto::Runeclash::UI::BattleWinPanel>()),
              static_cast<BattleResultPanel*>(ui->GetPanel<Velto::Runeclash::UI::BattleLosePanel>())}) {
            if (panel != nullptr) {
                // The panel is stored beside its handler number so that Unsubscribe can check it
                // still exists before removing the handler.
                _grantHandlers.emplace_back(
                    panel, panel->Granted.Add(
                               [this](const std::vector<Velto::Velto_Runeclash::RoundReward::Reward>& rewards,
                                      int chest) { _rewardsGranted.Invoke(GrantLine(rewards, chest)); }));
            }
        }
    }
}

std::string GameRunner::GrantLine(const std::vector<Velto::Velto_Runeclash::RoundReward::Reward>& rewards,
                                  int chest) {
    using Velto::Velto_Runeclash::Skills::TypeResource;
    // One reward of 50 Gold and one of 5 Rubin with chest 1 give "granted Gold 50 Gems 5 chest 1";
    // no rewards give "granted chest 1".
    std::string line = "granted";
    for (const auto& reward : rewards) {
        const char* name = "Gems";
        switch (reward.TypeResource) {
            case TypeResource::Rubin:
                name = "Gems";
                break;
            case TypeResource::Gold:
                name = "Gold";
                break;
            case TypeResource::Blue:
                name = "Blue";
                break;
            case TypeResource::Green:
                name = "Green";
                break;
            case TypeResource::Purple:
                name = "Purple";
                break;
            case TypeResource::Yellow:
                name = "Yellow";
                break;
        }
        line += " " + std::string(name) + " " + std::to_string(reward.Value);
    }
    return line + " chest " + std::to_string(chest);
}

void GameRunner::BeginBattle() {
    auto& rounds = _app->ProjectContainer().Resolve<RoundDataManager>();
    // Stops the lobby's timer; otherwise the old time would make the pause before the next battle
    // seem already over.
    _lobbySince = -1.0f;
    // After the restart, which empties the selection.
    Velto::Velto_Runeclash::Skills::DesignerSkills::Select(
        _options.selectSkills,
        _app->GameSceneContainer()->Resolve<Velto::Velto_Runeclash::Skills::SkillManager>(), *_skills);
    // The record is emptied before _running goes up, so the tower handlers count from zero. The
    // dice are placed after that, and units they bring are counted.
    _current = BattleResult{};
    _current.battle = ++_battles;
    _current.level = _app->ProjectContainer().Resolve<Velto::Runeclash::Data::PlayerSave>().GetCurrentLevel();
    _running = true;
    _battleStart = engine::Time::time();
    _battleStartFrame = engine::Time::frameCount();
    // As a new-die card would place them. Without a card screen no offer brings the first die.
    const std::vector<int> dice =
        _options.dice.value_or(_picker->HasPanel() ? std::vector<int>{} : std::vector<int>{1});
    for (const int id : dice) {
        // Each die goes onto the board and into the round's own list; the two must stay in step.
        _board->SpawnOwner(id);
        rounds.AddDice(id);
        _board->TryDiceRequest(id);
    }
    // With no dice placed here, the opening offer stays open for the picker or the player.
    if (!dice.empty()) {
        // The dice came without a card: the round's opening offer is answered with nothing.
        OfferPicker::DeclineOpenOffer(_app->ProjectContainer().Resolve<Velto::GlobalGameEventBus>(),
                                      _app->ProjectContainer().Resolve<Velto::BattleUpgradesConfig>(),
                                      rounds);
    }
}

void GameRunner::OnRoundEnded(bool won) {
    // Ignores a round end that arrives outside a battle or a second time, so each battle adds one
    // result.
    if (!_running) {
        return;
    }
    _running = false;
    _endedAt = engine::Time::time();
    _current.won = won;
    _current.revived = _players->UsedRevive();
    _current.gameSeconds = _endedAt - _battleStart;
    // Without an enemy AI the wave numbers keep the values of a fresh BattleResult.
    if (EnemyAI* enemy = _players->GetEnemyAI()) {
        _current.wavesReached = enemy->CurrentWave();
        _current.wavesCount = enemy->WavesCount();
    }
    // Stored before the event is raised, so a listener already finds the battle among the results.
    _results.push_back(_current);
    _battleEnded.Invoke(_results.back());
}

void GameRunner::Unsubscribe() {
    // Each block checks what was really set up, so this also works when Boot never ran or the
    // scene never loaded.
    for (auto& [panel, handler] : _grantHandlers) {
        if (panel) {
            panel->Granted.Remove(handler);
        }
    }
    _grantHandlers.clear();
    // The helpers were built on references to the world, and the picker on the bus too, so they go
    // while both exist.
    _picker.reset();
    _revivePresser.reset();
    _keySwiper.reset();
    if (_frameHandler != 0) {
        _world->RemovePhaseHandler(engine::FramePhase::LateUpdate, _frameHandler);
        _frameHandler = 0;
    }
    // ProjectContainer throws before the project scope is built; this flag keeps the destructor
    // from calling it in that case.
    if (_busSubscribed) {
        if (auto* bus = _app->ProjectContainer().TryResolve<Velto::GlobalGameEventBus>()) {
            bus->UnsubscribeFrom(Velto::GameEvent::RoundEnded,
                                 Velto::GlobalGameEventBus::Handler::Make(this, 0, {}));
        }
        _busSubscribed = false;
    }
    if (_towerHandlers.size() == 4) {
        // A tower can be destroyed along with its scene before the runner goes, and its events
        // must not be touched then.
        if (_blue != nullptr && _blue->IsAlive()) {
            _blue->UnitSpawned().Remove(_towerHandlers[0]);
            _blue->UnitDied().Remove(_towerHandlers[1]);
        }
        if (_red != nullptr && _red->IsAlive()) {
            _red->UnitSpawned().Remove(_towerHandlers[2]);
            _red->UnitDied().Remove(_towerHandlers[3]);
        }
    }
    _towerHandlers.clear();
}
