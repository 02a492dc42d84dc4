#pragma once

#include <string>

#include "engine/core/TemplateRef.h"
#include "engine/render/Color.h"

class ParticleController;
class SpawnTrail;

// The pooled effects of combat: short particle bursts, and the spawn trail.
class EffectTemplates {
public:
    static engine::TemplateRef<ParticleController> Burst(const std::string& name,
                                                         const engine::render::Color& color,
                                                         int particles = 12, float duration = 0.4f);
    static const engine::TemplateRef<ParticleController>& Hit();
    static const engine::TemplateRef<ParticleController>& Spawn();
    static const engine::TemplateRef<ParticleController>& Death();
    static const engine::TemplateRef<ParticleController>& TowerDeath();
    static const engine::TemplateRef<ParticleController>& UnitSpawnAtTower();
    static const engine::TemplateRef<SpawnTrail>& Trail();
};
