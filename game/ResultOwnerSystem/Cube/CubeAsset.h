#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/TemplateRef.h"
#include "game/ResultOwnerSystem/Cube/DataSide.h"

class ParticleController;

namespace ResultOwnerSystem {

// The tuning of a die: its face table and the timings of its idle pulse, throw, drop and landing. Sounds are
// clip names; effects are pooled particle templates (none when empty).
struct CubeAsset {
    std::vector<DataSide> AngleRotateSide;  // a throw picks one entry uniformly
    float DurationRequestMove = 0.5f;       // each of the two legs of the drop onto the board
    glm::vec3 IdleScale{0.05f, 0.05f, 0.05f};
    float IdleDuration = 0.5f;
    glm::vec3 ScaleBounceEffect{0.2f, -0.2f, 0.2f};
    float DurationBounceEffect = 0.1f;
    float MoveOffsetY = 0.0f;
    float DurationMoveYUp = 0.0f;
    float DurationRotate = 0.0f;
    std::string FlipCube;
    std::string GroundContact;
    engine::TemplateRef<ParticleController> ParticleGroundContact;
    engine::TemplateRef<ParticleController> VfxEnterBoard;
};

}  // namespace ResultOwnerSystem
