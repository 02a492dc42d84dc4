/*
 * Makes a bullet from a root that carries the Bullet and trail components and a child sphere that
 * gives it its look. Name, colour and speed are captured by value, so the lambda does not depend
 * on the caller's arguments staying alive.
 */
#include "game/Templates/BulletTemplateBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/Templates/EffectTemplates.h"
#include "game/Unit/Component/Bullet.h"

engine::TemplateRef<Bullet> BulletTemplateBuilder::Build(const std::string& name,
                                                         const engine::render::Color& color, float speed) {
    return engine::Template(name, [name, color, speed](engine::GameObject& root) {
        engine::GameObject& model = root.CreateChild("Model");
        model.transform().SetLocalScale(glm::vec3(0.3f));
        model.AddComponent<engine::render::MeshRenderer>(
            engine::render::PrimitiveType::Sphere, std::make_shared<engine::render::Material>(name, color));
        auto& trail = root.AddComponent<engine::render::TrailRenderer>();
        // At 20 units a second, a trail lasting 0.15 seconds is 3 units long; a faster bullet
        // draws a longer one.
        trail.time = 0.15f;
        trail.startWidth = 0.15f;
        trail.startColor = color;
        auto& bullet = root.AddComponent<Bullet>();
        bullet._viewModel = &model.transform();
        bullet._speed = speed;
        bullet._hitEffect = EffectTemplates::Hit();
        bullet._trailRenderer = &trail;
    });
}
