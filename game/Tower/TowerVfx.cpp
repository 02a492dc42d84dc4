/*
 * Places a pooled particle effect at each unit the main tower spawns. Awake subscribes to the
 * tower's events, OnUnitSpawned starts a delayed task per unit, and OnDestroy unsubscribes. The
 * tasks run detached, so each carries a token tied to this component's destruction.
 */
#include "game/Tower/TowerVfx.h"

#include "engine/async/DestroyCancellation.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Pool/PoolManager.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Unit.h"
#include "game/Utils/ParticleController.h"

namespace {

constexpr int kSpawnEffectDelayMs = 100;

engine::async::Task<> SpawnEffectLater(engine::TemplateRef<ParticleController> effect, engine::Ref<Unit> unit,
                                       engine::async::CancellationToken token) {
    co_await engine::async::DelayMs(kSpawnEffectDelayMs, token);
    // The unit may be gone after the wait, so it is held as a Ref and looked up again here; then
    // no effect is taken from the pool.
    Unit* target = unit.Get();
    if (target == nullptr) {
        co_return;
    }
    // The position is read after the delay, so the effect appears where the unit is now, not where
    // it spawned.
    ParticleController& made = PoolManager::GetPool(effect, target->transform().position());
    const float angle = engine::World::Current().GetRandom().Range(0.0f, 180.0f);
    made.transform().Rotate(glm::vec3(0.0f, angle, 0.0f));
}

}  // namespace

void TowerVfx::Awake() {
    _mainTower = GetComponent<MainTower>();
    if (_mainTower != nullptr) {
        _spawnHandler = _mainTower->UnitSpawned().Add([this](Unit& unit) { OnUnitSpawned(unit); });
        _diedHandler = _mainTower->Died().Add([](BaseTower&) {});
    }
}

void TowerVfx::OnUnitSpawned(Unit& unit) {
    if (!_unitSpawn) {
        return;
    }
    SpawnEffectLater(_unitSpawn, engine::Ref<Unit>(unit), engine::async::GetCancellationTokenOnDestroy(*this))
        .Forget();
}

void TowerVfx::OnDestroy() {
    if (_mainTower != nullptr && _mainTower->IsAlive()) {
        _mainTower->UnitSpawned().Remove(_spawnHandler);
        _mainTower->Died().Remove(_diedHandler);
    }
}
