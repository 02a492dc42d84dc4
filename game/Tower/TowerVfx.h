#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TemplateRef.h"

class MainTower;
class ParticleController;
class Unit;

// A spawn effect at each new unit of the tower, 100 ms after it appears, turned by a random angle.
class TowerVfx final : public engine::Component {
public:
    TowerVfx() = default;

    engine::TemplateRef<ParticleController> _unitSpawn;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnUnitSpawned(Unit& unit);

    MainTower* _mainTower = nullptr;
    engine::EventHandlerId _spawnHandler = 0;
    engine::EventHandlerId _diedHandler = 0;
};
