#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Color.h"

namespace engine {
class Scene;
}

// The battle's stage in the game scene: the fixed battle camera (the main camera) behind the player's board
// looking down the field at the enemy tower, the sun, the ground under both towers, and the battle's sound
// player. Found by their object names.
class BattleStageBuilder {
public:
    static constexpr const char* kCameraName = "BattleCamera";
    static constexpr const char* kLightName = "Sun";
    static constexpr const char* kGroundName = "Ground";
    static constexpr const char* kSoundsName = "BattleSounds";

    // Behind and above the board, aimed at a point between the towers so that the board, both towers and
    // the field between them fit a portrait screen.
    static constexpr glm::vec3 kCameraPosition{0.0f, 46.0f, -54.0f};
    static constexpr glm::vec3 kCameraTarget{0.0f, 0.0f, -3.0f};
    static constexpr float kFieldOfView = 42.0f;
    static constexpr engine::render::Color kSkyColor{0.62f, 0.78f, 0.92f, 1.0f};
    static constexpr engine::render::Color kGroundColor{0.36f, 0.55f, 0.3f, 1.0f};
    // The ground's size in world units along x and z; its centre is halfway between the towers.
    static constexpr float kGroundWidth = 80.0f;
    static constexpr float kGroundLength = 110.0f;

    static void Build(engine::Scene& scene);
};
