#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}
namespace engine::render {
class LightningBoltRenderer;
}

class ParticleController;
class Unit;

namespace Velto {

// A chain lightning from one unit over a list of enemies, in list order: for each enemy still alive when the
// walk reaches it, the bolt turns to it, waits _cooldownAttacking seconds of game time, then strikes (a burst
// at the enemy and 100 damage). After the strike that makes the count exceed _maxTargets the effect ends, so
// it strikes at most _maxTargets + 1 enemies. At its end it goes back to the pool.
class LightningMain final : public engine::Component {
public:
    static constexpr float StrikeDamage = 100.0f;

    LightningMain() = default;

    void Attack(Unit& player, const std::vector<Unit*>& enemies);

    float _cooldownAttacking = 0.25f;
    int _maxTargets = 2;
    engine::render::LightningBoltRenderer* _lightningBoltScript = nullptr;
    engine::TemplateRef<ParticleController> _explosionFX;
    engine::Transform* _currentPoint = nullptr;  // not used

    // Strikes landed in the current attack.
    int Strikes() const { return _strikes; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    void WalkOn();
    void Strike(const engine::Ref<Unit>& enemy);
    void Remove();

    std::vector<engine::Ref<Unit>> _enemies;
    std::size_t _next = 0;
    int _strikes = 0;
    engine::tween::Tween _wait;
};

}  // namespace Velto
