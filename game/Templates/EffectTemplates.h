#pragma once

#include <string>
#include <vector>

#include "engine/core/TemplateRef.h"
#include "engine/render/Color.h"

class ParticleController;
class SpawnTrail;

namespace Velto {
class ArrowRain;
class ArrowRainMove;
class LightningMain;
class MarkAnimation;
}  // namespace Velto

// The pooled effects of combat: short particle bursts, the looping auras that a unit shows while a buff
// lasts, and the spawn trail.
class EffectTemplates {
public:
    static engine::TemplateRef<ParticleController> Burst(const std::string& name,
                                                         const engine::render::Color& color,
                                                         int particles = 12, float duration = 0.4f);
    // Plays until hidden: a steady stream of slow particles around its object (`spread` wide).
    static engine::TemplateRef<ParticleController> Aura(const std::string& name,
                                                        const engine::render::Color& color,
                                                        float particlesPerSecond = 14.0f,
                                                        float spread = 0.35f);
    static const engine::TemplateRef<ParticleController>& Hit();
    static const engine::TemplateRef<ParticleController>& Spawn();
    static const engine::TemplateRef<ParticleController>& Death();
    static const engine::TemplateRef<ParticleController>& TowerDeath();
    static const engine::TemplateRef<ParticleController>& UnitSpawnAtTower();
    // Buff auras: poison (green, over the unit), stun (yellow, over its head), block (at its feet).
    static const engine::TemplateRef<ParticleController>& Poison();
    static const engine::TemplateRef<ParticleController>& Stun();
    static const engine::TemplateRef<ParticleController>& Block();
    static const engine::TemplateRef<SpawnTrail>& Trail();
    // The scene-placed battle effects: a rain of arrows (its burst and its arrows), a chain lightning (its
    // bolt renderer and strike burst) and a pulsing marker.
    static const engine::TemplateRef<Velto::ArrowRain>& ArrowRain();
    static const engine::TemplateRef<Velto::ArrowRainMove>& ArrowRainArrow();
    static const engine::TemplateRef<ParticleController>& ArrowRainBurst();
    static const engine::TemplateRef<Velto::LightningMain>& Lightning();
    static const engine::TemplateRef<ParticleController>& LightningStrike();
    static const engine::TemplateRef<Velto::MarkAnimation>& Mark();
    // The effects the skills name in the balance: looping auras shown on the unit while the skill
    // holds, and one-shot bursts. ShieldWall's aura emits nothing on its own: its burst is one particle per
    // charge left.
    static const std::vector<engine::TemplateRef<ParticleController>>& SkillEffects();

    // The named particle effect among those above, or nullptr: what a name in the balance may point at.
    static const engine::TemplateRef<ParticleController>* Find(const std::string& name);
};
