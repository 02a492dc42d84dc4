#pragma once

#include <string>

#include "engine/core/TemplateRef.h"
#include "engine/render/Color.h"

class Bullet;

// Builds a bullet template: the bullet component, a small sphere model in the shooter's colour and a trail.
class BulletTemplateBuilder {
public:
    static engine::TemplateRef<Bullet> Build(const std::string& name, const engine::render::Color& color,
                                             float speed = 20.0f);
};
