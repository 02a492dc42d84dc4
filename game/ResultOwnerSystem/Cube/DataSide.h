#pragma once

#include <glm/vec3.hpp>

#include "game/ResultOwnerSystem/Cube/SideBorder.h"

namespace ResultOwnerSystem {

// One entry of a die's face table; a throw lands on the face carrying `SideBorder`.
struct DataSide {
    glm::vec3 Angle{0.0f};
    ResultOwnerSystem::SideBorder SideBorder = ResultOwnerSystem::SideBorder::Top;
};

}  // namespace ResultOwnerSystem
