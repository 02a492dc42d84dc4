/*
 * Turns a unit's configured numbers into a template. BuildController makes the animator graph, and
 * Build puts that graph, the config and the bullet into a function that fills the unit's root
 * object. The graph is made once, outside the function, so each run of it uses the same
 * controller. The function creates the child objects and shared components first, then adds a
 * ranged or a melee unit component, and last sets the fields common to both through a Unit
 * pointer, since many of them point at the children made earlier.
 */
#include "game/Templates/UnitTemplateBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Sounds/SoundClipLibrary.h"
#include "game/Templates/EffectTemplates.h"
#include "game/Unit/Component/Bullet.h"
#include "game/Unit/Component/UnitAnimator.h"
#include "game/Unit/MeleeUnit.h"
#include "game/Unit/RangeUnit.h"
#include "game/Vfx/UnitVfxsContainer.h"

using engine::anim::AnimatorController;
using Velto::Runeclash::Data::UnitKind;
using Velto::Runeclash::Data::UnitTemplateConfig;

namespace {

AnimatorController::Condition If(const char* parameter) {
    return {parameter, AnimatorController::ConditionMode::If, 0.0f};
}
AnimatorController::Condition IfNot(const char* parameter) {
    return {parameter, AnimatorController::ConditionMode::IfNot, 0.0f};
}

}  // namespace

// Attack is the one state whose speed comes from a parameter, so its blow shifts with the speed:
// with a cycle of 1.0, a blow at 0.5 and ParamSpeedAttack at 2, the cycle takes 0.5 seconds and
// the blow lands 0.25 seconds in. AttackBlow has to lie within AttackCycle, as the event sits on
// that clip.
engine::anim::AnimatorControllerPtr UnitTemplateBuilder::BuildController(const std::string& name,
                                                                         const UnitClipTimings& timings) {
    auto controller = std::make_shared<AnimatorController>(name);
    controller->AddBool(UnitAnimator::ParamMove)
        .AddBool(UnitAnimator::ParamAttack)
        .AddTrigger(UnitAnimator::ParamDie)
        .AddTrigger(UnitAnimator::ParamWin)
        .AddFloat(UnitAnimator::ParamSpeedAttack, 1.0f)
        .AddFloat(UnitAnimator::ParamMoveSpeed, 1.0f)
        .AddFloat(UnitAnimator::ParamRandomFrame, 0.0f);
    controller->AddState({"Idle", {"Idle", timings.Idle, true, {}}, 1.0f, {}});
    controller->AddState({"Move", {"Move", timings.Move, true, {}}, 1.0f, {}});
    // The attack repeats at the spawn's attack speed; its event lands every blow.
    controller->AddState(
        {"Attack",
         {"Attack", timings.AttackCycle, true, {{timings.AttackBlow, UnitAnimator::AttackEvent}}},
         1.0f,
         UnitAnimator::ParamSpeedAttack});
    // Die is the one clip that does not loop; it plays through once.
    controller->AddState({"Die", {"Die", timings.Die, false, {}}, 1.0f, {}});
    controller->AddState({"Win", {"Win", timings.Win, true, {}}, 1.0f, {}});
    // Die and Win have an empty source name instead of one transition per state. No transition
    // names either of them as its source, so the move and attack flags do not lead back out.
    controller->AddTransition({"", "Die", {If(UnitAnimator::ParamDie)}});
    controller->AddTransition({"", "Win", {If(UnitAnimator::ParamWin)}});
    controller->AddTransition({"Idle", "Attack", {If(UnitAnimator::ParamAttack)}});
    controller->AddTransition({"Idle", "Move", {If(UnitAnimator::ParamMove)}});
    controller->AddTransition({"Move", "Attack", {If(UnitAnimator::ParamAttack)}});
    controller->AddTransition({"Move", "Idle", {IfNot(UnitAnimator::ParamMove)}});
    // When the attack flag drops while the move flag is set, this transition and the next one both
    // match. The narrower one comes first, so that a moving unit goes to Move without passing
    // through Idle.
    controller->AddTransition(
        {"Attack", "Move", {IfNot(UnitAnimator::ParamAttack), If(UnitAnimator::ParamMove)}});
    controller->AddTransition({"Attack", "Idle", {IfNot(UnitAnimator::ParamAttack)}});
    return controller;
}

engine::TemplateRef<Unit> UnitTemplateBuilder::Build(const UnitTemplateConfig& config,
                                                     const engine::TemplateRef<Bullet>& bullet,
                                                     const UnitClipTimings& timings) {
    const engine::anim::AnimatorControllerPtr controller = BuildController(config.Name, timings);
    // Captured by value, because the function can run after the caller's config and bullet
    // references are gone.
    return engine::Template(config.Name, [config, bullet, controller](engine::GameObject& root) {
        // The scale is worked into each offset and size, and the root's own scale is left alone.
        // With scale 2 the body's centre is at height 1.6, the head's at 3.8 and the health bar's
        // spot at 5.2. A new part needs the same factor or it will sit wrong on larger units.
        const float scale = config.Scale;
        // The model: a body and a head of primitives in the template's colour.
        auto material = std::make_shared<engine::render::Material>(config.Name, config.Color);
        engine::GameObject& model = root.CreateChild("Model");
        engine::GameObject& body = model.CreateChild("Body");
        body.transform().SetLocalPosition(glm::vec3(0.0f, 0.8f * scale, 0.0f));
        body.transform().SetLocalScale(glm::vec3(0.8f * scale, 0.8f * scale, 0.8f * scale));
        auto& bodyRenderer =
            body.AddComponent<engine::render::MeshRenderer>(engine::render::PrimitiveType::Capsule, material);
        engine::GameObject& head = model.CreateChild("Head");
        head.transform().SetLocalPosition(glm::vec3(0.0f, 1.9f * scale, 0.0f));
        head.transform().SetLocalScale(glm::vec3(0.6f * scale));
        auto& headRenderer =
            head.AddComponent<engine::render::MeshRenderer>(engine::render::PrimitiveType::Sphere, material);
        engine::GameObject& front = model.CreateChild("Weapon");
        front.transform().SetLocalPosition(glm::vec3(0.35f * scale, 1.0f * scale, 0.45f * scale));
        front.transform().SetLocalScale(glm::vec3(0.15f * scale, 0.15f * scale, 0.8f * scale));
        front.AddComponent<engine::render::MeshRenderer>(
            engine::render::PrimitiveType::Box, std::make_shared<engine::render::Material>(
                                                    "Weapon", engine::render::Color(0.3f, 0.3f, 0.3f, 1.0f)));

        // The anchors and the effect holder are children of the root, not of "Model". Turning the
        // model alone therefore leaves them where they are.
        engine::GameObject& barAnchor = root.CreateChild("HealthBarSpot");
        barAnchor.transform().SetLocalPosition(glm::vec3(0.0f, 2.6f * scale, 0.0f));
        engine::GameObject& hitSpot = root.CreateChild("HitContactSpot");
        hitSpot.transform().SetLocalPosition(glm::vec3(0.0f, 1.0f * scale, 0.9f * scale));
        engine::GameObject& vfx = root.CreateChild("Vfx");

        auto& agent = root.AddComponent<engine::nav::NavMeshAgent>();
        agent.radius = 0.5f * scale;
        agent.stoppingDistance = 0.0f;
        root.AddComponent<engine::anim::Animator>(controller);
        auto& animator = root.AddComponent<UnitAnimator>();
        auto& effects = vfx.AddComponent<Velto::UnitVfxsContainer>();

        Unit* unit = nullptr;
        // Each kind other than Range becomes a melee unit. Only the ranged branch uses the bullet
        // and creates a muzzle.
        if (config.Kind == UnitKind::Range) {
            engine::GameObject& muzzle = root.CreateChild("BulletSpawn");
            muzzle.transform().SetLocalPosition(glm::vec3(0.0f, 1.5f * scale, 0.6f * scale));
            auto& range = root.AddComponent<RangeUnit>();
            range._bulletPrefab = bullet;
            range._bulletSpawn = &muzzle.transform();
            unit = &range;
        } else {
            auto& melee = root.AddComponent<UnitSystem::MeleeUnit>();
            melee._hitVfx = EffectTemplates::Hit();
            unit = &melee;
        }
        // A config without statistics gets a fresh empty set, so the pointer is not null.
        // Otherwise the unit shares the config's own object.
        unit->_config = config.Config ? config.Config : std::make_shared<Velto::AssetUnitStats>();
        unit->_skillsType.clear();
        // The numbers are cast unchecked and kept in order, duplicates included, so the config
        // must hold valid SkillType values.
        for (int type : config.SkillsType) {
            unit->_skillsType.push_back(static_cast<Velto::Velto_Runeclash::Skills::SkillType>(type));
        }
        unit->_animator = &animator;
        // Body and head share one material, and both renderers are listed so that they change
        // together; the weapon has its own grey material and is left out. The colours are emission
        // values: black adds no glow, 0.6 grey brightens the model.
        unit->_damageViewer._meshRenderers = {&bodyRenderer, &headRenderer};
        unit->_damageViewer._shaderColor = engine::render::PropertyId::EmissionColor();
        unit->_damageViewer._targetColor = engine::render::Color(0.6f, 0.6f, 0.6f, 1.0f);
        unit->_damageViewer._defaultColor = engine::render::Color(0.0f, 0.0f, 0.0f, 1.0f);
        unit->_spawnEffect = EffectTemplates::Spawn();
        unit->_dieEffect = EffectTemplates::Death();
        // The spot rises with the scale, but the bar only gets wider: scale 2 gives 180 x 14.
        unit->_spawnHealthBar = &barAnchor.transform();
        // In battle-canvas units (1080 x 1920).
        unit->_sizeHealthBar = glm::vec2(90.0f * scale, 14.0f);
        unit->_hitContactSpot = &hitSpot.transform();
        unit->_vfxsContainer = &effects;
        unit->_childRotateTransfrom = &model.transform();
        unit->HitClip = config.Kind == UnitKind::Range ? Velto::Runeclash::Sounds::SoundClipLibrary::kShot
                                                       : Velto::Runeclash::Sounds::SoundClipLibrary::kHit;
        unit->_dieClip = {Velto::Runeclash::Sounds::SoundClipLibrary::kUnitDie};
    });
}
