/*
 * Provides the game's effect templates, built from code and shared by everyone who asks. Most come
 * from two recipes, Burst for a single puff and Aura for an effect that runs until it is stopped;
 * the arrow rain, lightning, trail and mark have builders of their own. Each named getter keeps
 * its template in a function-local static, made on the first call and alive until the program
 * ends, so callers may hold the reference. Find searches the particle effects by template name,
 * which makes those names keys as well as labels.
 */
#include "game/Templates/EffectTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/render/LightningBoltRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/Utils/ParticleController.h"
#include "game/Vfx/ArrowRain.h"
#include "game/Vfx/ArrowRainMove.h"
#include "game/Vfx/LightningMain.h"
#include "game/Vfx/MarkAnimation.h"
#include "game/Vfx/SpawnTrail.h"

// All particles come out at once and the system does not loop. It does not play by itself either:
// whoever creates the effect has to start it.
engine::TemplateRef<ParticleController> EffectTemplates::Burst(const std::string& name,
                                                               const engine::render::Color& color,
                                                               int particles, float duration) {
    return engine::Template(name, [color, particles, duration](engine::GameObject& root) {
        auto& system = root.AddComponent<engine::render::ParticleSystem>();
        system.playOnAwake = false;
        system.loop = false;
        system.duration = duration;
        // The lifetime equals the system's duration, so particles released at the start are gone
        // when the effect ends.
        system.startLifetime = duration;
        system.burstCount = particles;
        system.startColor = color;
        root.AddComponent<ParticleController>();
    });
}

// Unlike Burst, this loops, so it has to be stopped by whoever started it. The small burst makes
// it visible at once, and the rate then keeps it going.
engine::TemplateRef<ParticleController> EffectTemplates::Aura(const std::string& name,
                                                              const engine::render::Color& color,
                                                              float particlesPerSecond, float spread) {
    return engine::Template(name, [color, particlesPerSecond, spread](engine::GameObject& root) {
        auto& system = root.AddComponent<engine::render::ParticleSystem>();
        system.playOnAwake = false;
        system.loop = true;
        system.duration = 1.0f;
        system.startLifetime = 0.8f;
        system.startSpeed = 0.6f;
        system.startSize = 0.2f;
        system.burstCount = 4;
        // A rate of 0 is accepted and leaves the burst of 4 as the source of particles.
        system.rateOverTime = particlesPerSecond;
        system.shapeRadius = spread;
        system.startColor = color;
        root.AddComponent<ParticleController>();
    });
}

const engine::TemplateRef<ParticleController>& EffectTemplates::Hit() {
    static const auto made = Burst("HitEffect", {1.0f, 0.9f, 0.6f, 1.0f}, 8, 0.25f);
    return made;
}

const engine::TemplateRef<ParticleController>& EffectTemplates::Spawn() {
    static const auto made = Burst("SpawnEffect", {0.8f, 0.9f, 1.0f, 1.0f}, 12, 0.4f);
    return made;
}

const engine::TemplateRef<ParticleController>& EffectTemplates::Death() {
    static const auto made = Burst("DieEffect", {0.5f, 0.5f, 0.5f, 1.0f}, 16, 0.6f);
    return made;
}

// The heaviest of the bursts here, with 60 particles over 1.5 seconds against 8 over 0.25 for a
// hit.
const engine::TemplateRef<ParticleController>& EffectTemplates::TowerDeath() {
    static const auto made = Burst("TowerDieEffect", {1.0f, 0.5f, 0.2f, 1.0f}, 60, 1.5f);
    return made;
}

const engine::TemplateRef<ParticleController>& EffectTemplates::UnitSpawnAtTower() {
    static const auto made = Burst("TowerUnitSpawnEffect", {1.0f, 1.0f, 1.0f, 1.0f}, 10, 0.4f);
    return made;
}

// Gives no rate or spread, so it takes Aura's default arguments; a change to those changes this
// effect too.
const engine::TemplateRef<ParticleController>& EffectTemplates::Poison() {
    static const auto made = Aura("PoisonEffect", {0.35f, 0.9f, 0.2f, 1.0f});
    return made;
}

const engine::TemplateRef<ParticleController>& EffectTemplates::Stun() {
    static const auto made = Aura("StunEffect", {1.0f, 0.9f, 0.1f, 1.0f}, 12.0f, 0.25f);
    return made;
}

const engine::TemplateRef<ParticleController>& EffectTemplates::Block() {
    static const auto made = Aura("BlockEffect", {0.75f, 0.85f, 1.0f, 1.0f}, 18.0f, 0.6f);
    return made;
}

// Returns the first effect whose template name matches exactly, or null when none does. The key is
// the name given to the template, not the getter's: "DieEffect" finds Death(), while "Death" finds
// nothing. Effects led by another component, such as Trail or Lightning, have a different template
// type and cannot be found here. The pointer stays valid because the templates are statics.
const engine::TemplateRef<ParticleController>* EffectTemplates::Find(const std::string& name) {
    using Getter = const engine::TemplateRef<ParticleController>& (*)();
    // A new particle getter has to be added here to be found by name; effects in SkillEffects are
    // covered by the second loop.
    static constexpr Getter kAll[] = {&Hit,    &Spawn, &Death, &TowerDeath,     &UnitSpawnAtTower,
                                      &Poison, &Stun,  &Block, &ArrowRainBurst, &LightningStrike};
    for (Getter get : kAll) {
        // Calling the getter builds the template if it was not used before, so a search may create
        // the effects it passes on its way.
        const engine::TemplateRef<ParticleController>& made = get();
        if (made.name() == name) {
            return &made;
        }
    }
    // The address of an element can be handed out because this list is constant once built and
    // does not move its elements.
    for (const engine::TemplateRef<ParticleController>& made : SkillEffects()) {
        if (made.name() == name) {
            return &made;
        }
    }
    return nullptr;
}

// Builds the list once, on the first call. An effect added here is found by Find without further
// changes, as long as its name is not already taken by a getter or an earlier entry, since the
// first match wins.
const std::vector<engine::TemplateRef<ParticleController>>& EffectTemplates::SkillEffects() {
    static const std::vector<engine::TemplateRef<ParticleController>> made = [] {
        std::vector<engine::TemplateRef<ParticleController>> all;
        all.push_back(Aura("VfxDoubleStrike", {1.0f, 0.55f, 0.1f, 1.0f}, 16.0f, 0.4f));
        all.push_back(Aura("VfxHeroResolve", {1.0f, 0.84f, 0.2f, 1.0f}, 16.0f, 0.4f));
        all.push_back(Aura("VfxMassSpecialization", {0.95f, 0.15f, 0.1f, 1.0f}, 16.0f, 0.4f));
        all.push_back(Aura("VfxRighteousFury", {0.75f, 0.05f, 0.2f, 1.0f}, 16.0f, 0.4f));
        all.push_back(Aura("VfxDefendersShield", {1.0f, 1.0f, 1.0f, 1.0f}, 18.0f, 0.6f));
        // With a rate of 0 there is no steady stream, unlike the other auras in this list.
        all.push_back(Aura("VfxShieldWall", {0.2f, 0.45f, 1.0f, 1.0f}, 0.0f, 0.5f));
        // Looks the same as Poison(), and the next one the same as Stun(), but under their own
        // names. They are separate templates, so a change to one does not carry over to the other.
        all.push_back(Aura("VfxPoisonMastery", {0.35f, 0.9f, 0.2f, 1.0f}));
        all.push_back(Aura("VfxStunChance", {1.0f, 0.9f, 0.1f, 1.0f}, 12.0f, 0.25f));
        all.push_back(Burst("VfxSniperFocus", {0.9f, 0.95f, 1.0f, 1.0f}, 10, 0.35f));
        all.push_back(Burst("VfxKamikadze", {1.0f, 0.45f, 0.1f, 1.0f}, 40, 0.6f));
        // Names are compared letter for letter, so this effect has to be asked for in exactly this
        // spelling.
        all.push_back(Burst("VfxSeconWind", {0.6f, 1.0f, 0.9f, 1.0f}, 20, 0.5f));
        all.push_back(Burst("VfxRevive", {1.0f, 1.0f, 0.7f, 1.0f}, 30, 0.7f));
        all.push_back(Burst("VfxRegeneration", {0.4f, 1.0f, 0.5f, 1.0f}, 8, 0.4f));
        all.push_back(Burst("VfxPiercingShot", {0.8f, 0.8f, 1.0f, 1.0f}, 6, 0.25f));
        // The tower heals of the board skills, played at the player's tower.
        all.push_back(Burst("VfxRestoreBase", {0.3f, 1.0f, 0.45f, 1.0f}, 36, 0.8f));
        all.push_back(Burst("VfxAutoRepairBase", {0.45f, 1.0f, 0.8f, 1.0f}, 20, 0.6f));
        return all;
    }();
    return made;
}

// The trail renderer is added first, because SpawnTrail keeps a pointer to it.
const engine::TemplateRef<SpawnTrail>& EffectTemplates::Trail() {
    static const engine::TemplateRef<SpawnTrail> made(
        engine::Template("SpawnTrail", [](engine::GameObject& root) {
            auto& trail = root.AddComponent<engine::render::TrailRenderer>();
            trail.startWidth = 0.3f;
            auto& spawnTrail = root.AddComponent<SpawnTrail>();
            spawnTrail._trail = &trail;
        }));
    return made;
}

const engine::TemplateRef<ParticleController>& EffectTemplates::ArrowRainBurst() {
    static const auto made = Burst("ArrowRainExplosion", {1.0f, 0.8f, 0.45f, 1.0f}, 20, 0.5f);
    return made;
}

// The shaft is a child, so its stretched scale of 0.06 x 0.06 x 0.9 stays off the root that flies.
const engine::TemplateRef<Velto::ArrowRainMove>& EffectTemplates::ArrowRainArrow() {
    static const engine::TemplateRef<Velto::ArrowRainMove> made(
        engine::Template("ArrowRainMove", [](engine::GameObject& root) {
            // A thin shaft along the object's forward axis, which the flight points at the target.
            engine::GameObject& model = root.CreateChild("Model");
            model.transform().SetLocalScale(glm::vec3(0.06f, 0.06f, 0.9f));
            model.AddComponent<engine::render::MeshRenderer>(
                engine::render::PrimitiveType::Box,
                std::make_shared<engine::render::Material>("ArrowRainMove",
                                                           engine::render::Color{0.55f, 0.4f, 0.25f, 1.0f}));
            auto& arrow = root.AddComponent<Velto::ArrowRainMove>();
            // Gives the flight component access to the shaft apart from the root it sits on.
            arrow._model = &model.transform();
            arrow._timeSpeedMove = 0.6f;
        }));
    return made;
}

// Joins two other templates, the flying arrow and the burst, into one rain of 8 arrows. Those
// getters have statics of their own, so calling them from this lambda does not re-enter the static
// being set up here.
const engine::TemplateRef<Velto::ArrowRain>& EffectTemplates::ArrowRain() {
    static const engine::TemplateRef<Velto::ArrowRain> made(
        engine::Template("ArrowRain", [](engine::GameObject& root) {
            auto& rain = root.AddComponent<Velto::ArrowRain>();
            rain._explosionFX = ArrowRainBurst();
            rain._arrowRainMove = ArrowRainArrow();
            rain._countArrow = 8;
        }));
    return made;
}

const engine::TemplateRef<ParticleController>& EffectTemplates::LightningStrike() {
    static const auto made = Burst("LightningExplosion", {0.7f, 0.85f, 1.0f, 1.0f}, 14, 0.3f);
    return made;
}

// The bolt renderer and the component that uses it share one object; the strike effect is the same
// template that LightningStrike() hands out and Find can return.
const engine::TemplateRef<Velto::LightningMain>& EffectTemplates::Lightning() {
    static const engine::TemplateRef<Velto::LightningMain> made(
        engine::Template("LightningMain", [](engine::GameObject& root) {
            auto& bolt = root.AddComponent<engine::render::LightningBoltRenderer>();
            auto& lightning = root.AddComponent<Velto::LightningMain>();
            lightning._lightningBoltScript = &bolt;
            lightning._explosionFX = LightningStrike();
            lightning._cooldownAttacking = 0.25f;
            lightning._maxTargets = 2;
        }));
    return made;
}

const engine::TemplateRef<Velto::MarkAnimation>& EffectTemplates::Mark() {
    static const engine::TemplateRef<Velto::MarkAnimation> made(
        engine::Template("MarkAnimation", [](engine::GameObject& root) {
            engine::GameObject& model = root.CreateChild("Model");
            // Squashes the cylinder into a thin disc, 0.02 high against 1.2 across, that lies flat
            // on the ground plane.
            model.transform().SetLocalScale(glm::vec3(1.2f, 0.02f, 1.2f));
            model.AddComponent<engine::render::MeshRenderer>(
                engine::render::PrimitiveType::Cylinder,
                std::make_shared<engine::render::Material>("MarkAnimation",
                                                           engine::render::Color{1.0f, 0.25f, 0.2f, 1.0f}));
            // No fields are set, so the animation runs on the component's own defaults.
            root.AddComponent<Velto::MarkAnimation>();
        }));
    return made;
}
