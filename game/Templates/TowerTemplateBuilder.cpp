/*
 * Builds tower templates out of primitive meshes and connects their parts to the tower component.
 * Build creates the child objects first (aim point, spawn points, looks, health bar), gathers
 * pointers to them, and adds MainTower after that so its fields can be filled in one go. Each look
 * owns its materials and both of its models, standing and destroyed. Blue and Red call Build with
 * a different name and colour.
 */
#include "game/Templates/TowerTemplateBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Templates/EffectTemplates.h"
#include "game/Tower/MainTower.h"
#include "game/Tower/TowerSfx.h"
#include "game/Tower/TowerVfx.h"
#include "game/Tower/TowerViewer.h"
#include "game/UI/HealthBar/HealthBar.h"

namespace {

// Adds a primitive as a child and returns its renderer, so the caller can list it for tinting or
// fading. Position and scale are local to the parent.
engine::render::MeshRenderer& AddBlock(engine::GameObject& parent, const std::string& name,
                                       engine::render::PrimitiveType type, const glm::vec3& position,
                                       const glm::vec3& scale, const engine::render::MaterialPtr& material) {
    engine::GameObject& block = parent.CreateChild(name);
    block.transform().SetLocalPosition(position);
    block.transform().SetLocalScale(scale);
    return block.AddComponent<engine::render::MeshRenderer>(type, material);
}

}  // namespace

// The options are captured by value because Blue and Red pass a local that is gone once they
// return.
engine::TemplateRef<MainTower> TowerTemplateBuilder::Build(const Options& options) {
    return engine::Template(options.name, [options](engine::GameObject& root) {
        engine::GameObject& aim = root.CreateChild("AttackTarget");
        aim.transform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));

        std::vector<engine::Transform*> spawnPoints;
        engine::GameObject& points = root.CreateChild("SpawnPoints");
        // A count of zero or less leaves the list empty.
        for (int i = 0; i < options.spawnPoints; ++i) {
            engine::GameObject& point = points.CreateChild("SpawnPoint" + std::to_string(i));
            // Centre first, then alternately right and left.
            const int side = (i + 1) / 2;
            // With a spacing of 2, indices 0 to 3 give x = 0, 2, -2 and 4. An odd count is
            // therefore symmetric about the centre, and an even one has its extra point on the
            // right.
            const float x = (i % 2 == 1 ? 1.0f : -1.0f) * static_cast<float>(side) * options.spawnSpacing;
            point.transform().SetLocalPosition(glm::vec3(x, 0.0f, options.spawnForward));
            spawnPoints.push_back(&point.transform());
        }

        std::vector<TowerViewer*> looks;
        // The position in the list is the look's number, so the order of creation matters. All
        // looks leave this loop active; just their "Destroyed" parts are off.
        for (int l = 0; l < options.looks; ++l) {
            engine::GameObject& lookObject = root.CreateChild("Look" + std::to_string(l));
            // Created inside the loop so that looks don't share materials, and a change to one
            // look's material leaves the others alone.
            auto stone = std::make_shared<engine::render::Material>(options.name, options.color);
            // Mixes 60% of the tower colour with 40% white. Blue's (0.3, 0.5, 0.95) becomes (0.58,
            // 0.7, 0.97), and an alpha of 1 stays 1.
            auto roof = std::make_shared<engine::render::Material>(
                "Roof", options.color * 0.6f + 0.4f * glm::vec4(1));
            auto ruin = std::make_shared<engine::render::Material>(
                "Ruin", engine::render::Color(0.25f, 0.22f, 0.2f, 1.0f));
            engine::GameObject& standing = lookObject.CreateChild("Standing");
            // The wall is 5 high around y = 2.5, so it stands on the ground and ends at 5, where
            // the roof, 2 high around y = 6, begins. Changing one height means moving the other
            // part too.
            auto& wall = AddBlock(standing, "Wall", engine::render::PrimitiveType::Box,
                                  glm::vec3(0.0f, 2.5f, 0.0f), glm::vec3(6.0f, 5.0f, 4.0f), stone);
            auto& top = AddBlock(standing, "Roof", engine::render::PrimitiveType::Cone,
                                 glm::vec3(0.0f, 6.0f, 0.0f), glm::vec3(6.5f, 2.0f, 4.5f), roof);
            engine::GameObject& destroyed = lookObject.CreateChild("Destroyed");
            AddBlock(destroyed, "Rubble", engine::render::PrimitiveType::Box, glm::vec3(0.0f, 0.6f, 0.0f),
                     glm::vec3(6.0f, 1.2f, 4.0f), ruin);
            // The rubble occupies the same place as the wall, so the two models must not be shown
            // together.
            destroyed.SetActive(false);
            engine::GameObject& dieSpot = lookObject.CreateChild("DieEffectSpot");
            dieSpot.transform().SetLocalPosition(glm::vec3(0.0f, 3.0f, 0.0f));

            auto& look = lookObject.AddComponent<TowerViewer>();
            // Order matters: the standing model is first, the destroyed one second.
            look._towerViewes = {&standing.transform(), &destroyed.transform()};
            // The rubble is left out, so the damage colour applies to the wall and roof alone. The
            // same two are listed in _renderers below.
            look._damageViewer._meshRenderers = {&wall, &top};
            look._damageViewer._shaderColor = engine::render::PropertyId::EmissionColor();
            look._damageViewer._targetColor = engine::render::Color(0.5f, 0.2f, 0.2f, 1.0f);
            // Black emission adds no light, so at rest the blocks show their plain material
            // colour.
            look._damageViewer._defaultColor = engine::render::Color(0.0f, 0.0f, 0.0f, 1.0f);
            look._dieEffectSpot = &dieSpot.transform();
            look._dieEffect = EffectTemplates::TowerDeath();
            look._useTransparent = options.useTransparent;
            look._distanceForTransparant = 3.0f;
            look._renderers = {&wall, &top};
            look._minAlpha = 0.35f;
            looks.push_back(&look);
        }

        engine::GameObject& barObject = root.CreateChild("HealthBar");
        // One unit above the roof's tip at 7, so the bar clears the model.
        barObject.transform().SetLocalPosition(glm::vec3(0.0f, 8.0f, 0.0f));
        auto& bar = barObject.AddComponent<HealthBar>();

        auto& tower = root.AddComponent<MainTower>();
        // Assigned after the loop because the list is copied; looks added to the local later would
        // not reach the tower.
        tower._towerViews = looks;
        tower._attackTarget = &aim.transform();
        tower._offsetDistance = options.offsetDistance;
        tower._spawnPoints = spawnPoints;
        tower._healthBar = &bar;
        tower._spawnTrailPrefab = EffectTemplates::Trail();
        root.AddComponent<TowerSfx>();
        auto& vfx = root.AddComponent<TowerVfx>();
        vfx._unitSpawn = EffectTemplates::UnitSpawnAtTower();
    });
}

// Changes just the name and colour, so the number of looks and the spawn layout come from the
// defaults in Options. The name also serves as the name of the stone material.
engine::TemplateRef<MainTower> TowerTemplateBuilder::Blue() {
    Options options;
    options.name = "PlayerTower";
    options.color = engine::render::Color(0.3f, 0.5f, 0.95f, 1.0f);
    return Build(options);
}

// Differs from Blue in name and colour alone, so both sides keep the same geometry and spawn
// points.
engine::TemplateRef<MainTower> TowerTemplateBuilder::Red() {
    Options options;
    options.name = "EnemyTower";
    options.color = engine::render::Color(0.9f, 0.3f, 0.25f, 1.0f);
    return Build(options);
}
