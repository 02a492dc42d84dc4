/*
 * Runs the red side's waves as one cancellable coroutine. Init binds both towers and parses the
 * level factors, SetLevel sets the waves and the index whose factor applies, and Activate starts
 * PlayWaves under a fresh token. PlayWaves hands each wave to SpawnWave, which takes the health
 * from ScaledHealth, and reports progress on the event bus. The wave counter outlives the task:
 * only RestartTower sets it back to zero, so an Activate without it goes on from the wave last
 * reached. Init has to come before the calls that touch the red tower, which use the pointer
 * unchecked.
 */
#include "game/Players/EnemyAI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAny.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/Level/LevelVisualConfig.h"
#include "game/DVR.h"
#include "game/Data/PlayerSave.h"
#include "game/DynamicDifficultyController/DynamicDifficultyController.h"
#include "game/Templates/UnitTemplateLibrary.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// The result is a view into the same characters, so it lives only as long as the text it was cut
// from. Text of white space alone gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

// Empty pieces are kept: "1:2;" split at ';' gives "1:2" and "", and empty text gives one empty
// piece. The pieces are views into the caller's text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        if (at == std::string_view::npos) {
            segments.push_back(text.substr(start));
            return segments;
        }
        segments.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// A leading '+' is allowed, as is white space around the number.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    text = Trim(text);
    // from_chars accepts no leading '+', so it is taken off first. "+-5" is refused here, as
    // without the check it would be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    if (text.empty()) {
        return false;
    }
    const char* begin = text.data();
    const char* end = begin + text.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>) {
        result = std::from_chars(begin, end, out, std::chars_format::general);
    } else {
        result = std::from_chars(begin, end, out, 10);
    }
    // The whole text must be used up: "12a" stops at the 'a' and is refused, as is "1.5" read as
    // an int. A value out of the type's range sets ec and is refused too.
    return result.ec == std::errc() && result.ptr == end;
}

// Works on its own copy, so the commas can be replaced without touching the caller's text. "1,5"
// gives 1.5, while "1,000.5" turns into "1.000.5" and is refused, as the number ends at the second
// point.
bool ParseFactor(std::string text, float& out) {
    std::replace(text.begin(), text.end(), ',', '.');
    // from_chars reads "inf" and "nan", which are not decimal numbers.
    if (!ParseNumber(std::string_view(text), out)) {
        return false;
    }
    return std::isfinite(out);
}

}  // namespace

EnemyAI::EnemyAI(Velto::GlobalGameEventBus* eventBus, Velto::Runeclash::Data::GameBalance* balance,
                 Velto::Runeclash::Data::PlayerSave* playerSave, UnitTemplateLibrary* unitTemplates)
    : _eventBus(eventBus), _balance(balance), _playerSave(playerSave), _unitTemplates(unitTemplates) {}

EnemyAI::~EnemyAI() {
    _cts.Cancel();
}

std::map<int, float> EnemyAI::ParseLevelModifiers(const std::string& text) {
    std::map<int, float> modifiers;
    for (std::string_view segment : Split(text, ';')) {
        const std::vector<std::string_view> parts = Split(segment, ':');
        // "3" and "3:1:2" are skipped here, as is the empty piece after a closing ';'.
        if (parts.size() != 2) {
            continue;
        }
        int level = 0;
        float factor = 0.0f;
        if (ParseNumber(parts[0], level) && ParseFactor(std::string(parts[1]), factor) && factor > 0.0f) {
            // try_emplace leaves an existing key alone: "2:1.5;2:3" keeps 1.5 for level 2.
            modifiers.try_emplace(level, factor);
        }
    }
    return modifiers;
}

void EnemyAI::Init(Velto::Runeclash::Data::LevelVisualConfig* towerConfig, MainTower* red, MainTower* blue,
                   const Velto::Runeclash::Data::LevelBalanceData& waves, int health,
                   HealthBarsContainer* healthBarsContainer) {
    // A wave task from before is cancelled before the tower pointers change. The source is
    // replaced because a cancelled one stays cancelled.
    _cts.Cancel();
    _cts = engine::async::CancellationTokenSource();
    _towerConfig = towerConfig;
    _mainTowerRed = red;
    _mainTowerBlue = blue;
    _healthBarsContainer = healthBarsContainer;
    _balanceConfig = waves;
    _mainTowerRed->Init(health, PlayerType::Red, _mainTowerBlue, _selectedSkillsManager);
    _mainTowerRed->InitTowerViewer(_playerSave->GetIndexEnvironmentView());
    _mainTowerRed->Upgrade(
        static_cast<float>(_towerConfig->GetConfigByGameLevel(_playerSave->GetCurrentLevel()).Health));
    _mainTowerRed->SetHeathBarContainer(healthBarsContainer);
    _levelModifiers = ParseLevelModifiers(DVR::DifficultyMultplierString().Value());
}

void EnemyAI::InitHealthBar() {
    _mainTowerRed->InitHealthbar(false);
}

void EnemyAI::PreActivate() {
    // Looked up again, since the saved level may have changed since Init.
    _mainTowerRed->Upgrade(
        static_cast<float>(_towerConfig->GetConfigByGameLevel(_playerSave->GetCurrentLevel()).Health));
    _mainTowerRed->Prepare();
}

void EnemyAI::RestartTower() {
    _mainTowerRed->Restart();
    InitHealthBar();
    _mainTowerRed->InitTowerViewer(_playerSave->GetIndexEnvironmentView());
    _counterWaves = 0;
}

void EnemyAI::Activate() {
    _mainTowerRed->HealthBarVisible(true);
    // The old task must be cancelled before its successor starts, as both would advance the same
    // wave counter.
    _cts.Cancel();
    _cts = engine::async::CancellationTokenSource();
    _waveTask = PlayWaves(_cts.Token());
}

void EnemyAI::Deactivate() {
    _cts.Cancel();
}

// PlayWaves reads the waves afresh on each turn, so a call during a battle changes the waves still
// to come. The wave counter is left as it is.
void EnemyAI::SetLevel(const Velto::Runeclash::Data::LevelBalanceData& waves, int levelIndex) {
    _balanceConfig = waves;
    _currentLevelIndex = levelIndex;
}

float EnemyAI::LevelModifier(int levelIndex) const {
    const auto it = _levelModifiers.find(levelIndex);
    return it == _levelModifiers.end() ? 1.0f : it->second;
}

// Without a difficulty controller the modifier counts as 0. At 0.08 per step, a template health of
// 100 with a level factor of 1.5 and a modifier of -5 gives 100 x 1.5 x 0.6 = 90; a modifier of
// -13 would make the product negative, and gives 1.
float EnemyAI::ScaledHealth(float templateHealth) const {
    const DynamicDifficultyController* difficulty = DynamicDifficultyController::Instance();
    const int modifier = difficulty != nullptr ? difficulty->DifficultyModifier() : 0;
    const float health = templateHealth * LevelModifier(_currentLevelIndex) *
                         (1.0f + DynamicDifficultyController::_percentRation * static_cast<float>(modifier));
    // A low modifier must not make enemies that never die.
    return std::max(1.0f, health);
}

void EnemyAI::SpawnWave(const Velto::Runeclash::Data::EnemiesWave& wave) {
    for (const Velto::Runeclash::Data::EnemiesWavePropirty& entry : wave.Propirties) {
        // A local copy, so the scaling does not pile up in the library's statistics from wave to
        // wave.
        Velto::Runeclash::Data::UnitStats stats = _unitTemplates->DefaultStats(entry.UnitPrefab);
        stats.Health = ScaledHealth(stats.Health);
        _mainTowerRed->SpawnUnit(_unitTemplates->Get(entry.UnitPrefab), entry.Count, stats, nullptr);
    }
}

// A missing tower or health counts as standing.
bool EnemyAI::HasFallen(const MainTower* tower) {
    return tower != nullptr && tower->Health() != nullptr && tower->Health()->IsDie();
}

engine::async::Task<> EnemyAI::PlayWaves(engine::async::CancellationToken token) {
    // Local copies, so the wait conditions below keep to the towers this run started with.
    MainTower* red = _mainTowerRed;
    MainTower* blue = _mainTowerBlue;
    try {
        while (_counterWaves < WavesCount()) {
            engine::async::Task<> safeTime = engine::async::Delay(kSafeTimeAfterNonTimerSpawn, token);
            co_await safeTime;
            // The player's fallen tower holds the waves until a revive stands it up again (or the round
            // ends).
            if (HasFallen(blue)) {
                // Either tower can end this wait; the check after it tells the two cases apart.
                engine::async::Task<> standing = engine::async::WaitUntil(
                    [red, blue] { return HasFallen(red) || !HasFallen(blue); }, token);
                co_await standing;
            }
            if (HasFallen(red)) {
                co_return;
            }
            const Velto::Runeclash::Data::EnemiesWave wave =
                _balanceConfig.EnemiesWaves[static_cast<std::size_t>(_counterWaves)];
            // Despite its name, DelayStart is spent after this wave spawns, as the longest wait
            // before the next one.
            _delayForNextWave = wave.DelayStart;
            SpawnWave(wave);
            // Raised before the event, so listeners get a number counted from 1 that agrees with
            // CurrentWave: the first wave sends 1.
            ++_counterWaves;
            _eventBus->DispatchEvent(Velto::GameEvent::RoundEnemyWaveSpawned,
                                     static_cast<std::int32_t>(_counterWaves));

            engine::async::Task<> cleared =
                engine::async::WaitUntil([red] { return red->Units().empty(); }, token);
            if (_balance->NextEnemyWaveOnTimer) {
                engine::async::Task<> delay = engine::async::Delay(_delayForNextWave, token);
                // The sooner of the two wins: with a delay of 10 seconds and a wave killed in 4,
                // the next one spawns after 4.5, the safe time included.
                engine::async::Task<std::size_t> first = engine::async::WhenAny(delay, cleared);
                co_await first;
            } else {
                co_await cleared;
            }
            if (HasFallen(red)) {
                co_return;  // its units went with it: that is no cleared wave
            }
            // Sent after the last wave as well. On a timer, enemies may still be alive at this
            // point.
            _eventBus->DispatchEvent(Velto::GameEvent::RoundEnemyWaveReady);
        }
        // The last wave's delay can run out with enemies left, so the task stays open until the
        // field is empty.
        engine::async::Task<> lastCleared =
            engine::async::WaitUntil([red] { return red->Units().empty(); }, token);
        co_await lastCleared;
    } catch (const engine::async::OperationCanceledException&) {
        // The round ended.
    }
}
