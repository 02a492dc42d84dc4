#pragma once

#include <ostream>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/render/Camera.h"

// Prints where a camera puts a world point on the screen ("point <what> <x> <y>"), as the scripted window
// checks read them; a point behind the camera or off the screen prints nothing.
class ScreenPointPrinter {
public:
    // Where a tower is printed: on the side of its wall that faces the camera, below its roof and off the
    // path the units take.
    static constexpr glm::vec3 kTowerWallPoint{2.0f, 2.0f, -2.0f};

    ScreenPointPrinter(std::ostream& out, const engine::render::Camera& camera);

    void Print(std::string_view what, const glm::vec3& at) const;

private:
    std::ostream& _out;
    const engine::render::Camera& _camera;
};
