#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Color.h"

// Where a unit's spawn trail starts and its colour: a die holder on the board.
class ISpawnTrailOwner {
public:
    virtual ~ISpawnTrailOwner() = default;

    // The die's position now.
    virtual glm::vec3 TrailPosition() const = 0;
    // The die's colour.
    virtual engine::render::Color TrailColor() const = 0;
};
