#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/TemplateRef.h"

namespace engine {
class Transform;
}
namespace Velto {
class IBuffable;
class UnitVfxsContainer;
}  // namespace Velto

class Bullet;
class IHealth;
class TargetDetector;
class UnitAnimator;
class UnitMover;
class UnitProperties;

// The record of a unit's parts that every skill receives (a copy each). Built once per unit object; it does
// not hold the attack or the damage intake, which a skill receives as its own argument.
struct ComponentContainer {
    std::shared_ptr<UnitProperties> Properties;
    UnitAnimator* Animator = nullptr;
    std::shared_ptr<TargetDetector> Detector;
    std::shared_ptr<UnitMover> Mover;
    std::shared_ptr<IHealth> Health;
    std::shared_ptr<Velto::IBuffable> BuffReceiver;
    engine::Transform* TransformUnit = nullptr;
    engine::Transform* ContainerVfx = nullptr;  // left empty; nothing reads it
    engine::Transform* SpawnHealthbarTransform = nullptr;
    engine::Transform* BulletSpawn = nullptr;  // ranged units only
    glm::vec3 SizeHealthbar{0.0f};             // bar width, height and 0
    Velto::UnitVfxsContainer* UnitVfxsContainer = nullptr;
    engine::TemplateRef<Bullet> BulletPrefab;  // ranged units only
};
