#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/tween/Tween.h"

class ParticleController;
class Unit;

namespace Velto {

class ArrowRainMove;

// A rain of arrows at one unit: the object rises 15 over 0.5 s (game time), bursts there and lets
// _countArrow arrows fly at the unit, then goes back to the pool.
class ArrowRain final : public engine::Component {
public:
    ArrowRain() = default;

    void Init(Unit& unit);
    // A burst where the object stands and the arrows' flights.
    void Explosion();

    engine::Ref<Unit> _unit;
    engine::TemplateRef<ParticleController> _explosionFX;
    int _countArrow = 8;
    engine::TemplateRef<ArrowRainMove> _arrowRainMove;

    void OnDisable() override;
    void OnDestroy() override;

private:
    void Burst();

    engine::tween::Tween _rise;
};

}  // namespace Velto
