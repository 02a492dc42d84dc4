#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "game/ResultOwnerSystem/Cube/ResultProperties.h"
#include "game/Vfx/ISpawnTrailOwner.h"

namespace Velto {
class DiceConfigsController;
class GlobalGameEventBus;
}  // namespace Velto
namespace Velto::Runeclash {
class DiceBoardSpot;
class ResultOwnerConfig;
}  // namespace Velto::Runeclash
namespace Velto::Runeclash::Data {
class PlayerSave;
}
class Player;

namespace ResultOwnerSystem {

class Cube;
class ResultOwnerIndicatorViewer;
class Timer;

// One die holder, pooled: the die on its board spot, its countdown, its throw into units at the player's
// tower and the four ratios applied to those units' statistics. Created once per die id and scene; each round
// it is brought in, dropped onto a spot, thrown on its countdown, and at the round's end slid off the board
// and returned to the pool (which puts the ratios back to 1).
class ResultOwner final : public engine::Component, public ISpawnTrailOwner {
public:
    ResultOwner();
    ~ResultOwner() override;

    // Once, when the holder is made. The last argument has no effect.
    void Init(Player* player, Velto::DiceConfigsController* diceConfigsController,
              Velto::GlobalGameEventBus* eventBus, Velto::Runeclash::Data::PlayerSave* playerSave,
              bool isDebug = false);
    // The interval for the next restart (the seconds left are kept).
    void SetCooldown(float cooldown);
    // Indicator shown over 0.5 s, countdown task started, idle animation.
    void Activate();
    // Countdown task ended, indicator hidden over 0.5 s.
    void Deactivate();
    // Seconds left = the full interval.
    void Restart();
    // Only while on its spot and grounded.
    void StartTimer();
    void StopTimer();
    void Open() { _opened = true; }
    // Frees the spot it left, unless another die has taken it since, and back to the pool.
    void Close();
    // Sliding off the board (from PlayHideAnimation until Close).
    bool IsLeaving() const { return _spot != nullptr; }
    // A die brought back while it slides off: the slide ends where it is and the holder closes at once.
    void CloseNow();
    // The Cooldown skill's looping effect on the indicator: on with the pick, off when the round is left.
    void EnabledIndicatorViewerEffect(bool enabled = true);
    // A slide still under way is abandoned: its spot is let go as Close would.
    void PlayRequestAnimation(Velto::Runeclash::DiceBoardSpot& spot);
    void PlayHideAnimation(Velto::Runeclash::DiceBoardSpot& spot);
    // A face card raised this die's counts: the countdown stops and the die plays its upgrade effect, whose
    // end resumes the countdown where it was.
    void Upgrade();
    void UpgradeOpen() {}
    void UpgradeClose() {}

    // Board-wide skills: 1 + value / 100 each.
    void SetBonusDamage(float ratio) { _ratioDamage = ratio; }
    void SetMoveSpeed(float ratio) { _ratioSpeed = ratio; }
    void SetAttackSpeed(float ratio) { _ratioSpeedAttack = ratio; }
    void SetRatioHealth(float ratio) { _ratioHealth = ratio; }
    float RatioDamage() const { return _ratioDamage; }
    float RatioSpeed() const { return _ratioSpeed; }
    float RatioSpeedAttack() const { return _ratioSpeedAttack; }
    float RatioHealth() const { return _ratioHealth; }
    // The face result's statistics with the four ratios applied.
    Velto::Runeclash::Data::UnitStats SpawnStats(const ResultProperties& properties) const;

    float Cooldown() const { return _cooldown; }
    const engine::render::Color& Color() const { return _color; }
    Velto::Runeclash::ResultOwnerConfig* Config() const { return _config; }
    Cube* GetCube() const { return _cube; }
    ResultOwnerIndicatorViewer* IndicatorViewer() const { return _indicatorViewer; }
    Timer* GetTimer() const { return _timer.get(); }
    bool Opened() const { return _opened; }
    bool IsInitialized() const { return _timer != nullptr; }
    const std::shared_ptr<ResultProperties>& Properties() const { return _properties; }
    engine::Event<ResultOwner&>& Requested() { return _requested; }

    // --- ISpawnTrailOwner ---
    glm::vec3 TrailPosition() const override;
    engine::render::Color TrailColor() const override { return _color; }

    void OnDisable() override;
    void OnDestroy() override;

    // Authored.
    Cube* _cube = nullptr;
    ResultOwnerIndicatorViewer* _indicatorViewer = nullptr;
    float _cooldown = 5.0f;
    engine::render::Color _color{1.0f, 1.0f, 1.0f, 1.0f};

private:
    static constexpr float kIndicatorFade = 0.5f;
    static constexpr float kIndicatorThrowFade = 0.25f;

    void OnTimeEnded();
    void OnJumpAnimationEnded();
    void OnRequestAnimationEnded();
    void Unsubscribe();
    void ReleaseSpot();

    std::unique_ptr<Timer> _timer;
    float _ratioDamage = 1.0f;
    float _ratioSpeed = 1.0f;
    float _ratioSpeedAttack = 1.0f;
    float _ratioHealth = 1.0f;
    Player* _player = nullptr;
    Velto::Runeclash::Data::PlayerSave* _playerSave = nullptr;
    std::shared_ptr<ResultProperties> _properties;
    Velto::Runeclash::DiceBoardSpot* _spot = nullptr;
    Velto::Runeclash::ResultOwnerConfig* _config = nullptr;
    bool _opened = false;
    bool _isDebug = false;
    engine::Event<ResultOwner&> _requested;
    engine::EventHandlerId _timeEndedHandler = 0;
    engine::EventHandlerId _jumpHandler = 0;
    engine::EventHandlerId _startMoveHandler = 0;
    engine::EventHandlerId _hideHandler = 0;
    engine::EventHandlerId _requestHandler = 0;
};

}  // namespace ResultOwnerSystem
