#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "game/CameraController/CamController.h"

namespace engine {
class Scene;
}

// The battle's stage in the game scene: the main camera with the rig's brain, the three virtual cameras it
// blends between (the lobby's shown at start, the battle's from the first round on, the chest's for rewards),
// the sun and the background sound. Found by their object names. The ground is the level's era scenery
// (EnvironmentTemplateBuilder).
class BattleStageBuilder {
public:
    static constexpr const char* kCameraName = "BattleCamera";
    static constexpr const char* kBattleCamName = "BattleCam";
    static constexpr const char* kLobbyCamName = "LobbyCam";
    static constexpr const char* kChestCamName = "ChestCam";
    static constexpr const char* kLightName = "Sun";
    static constexpr const char* kSoundsName = "Sounds";

    // The battle: behind and above the board, aimed at a point between the towers so that the board, both
    // towers and the field between them fit a portrait screen.
    static constexpr glm::vec3 kCameraPosition{0.0f, 46.0f, -54.0f};
    static constexpr glm::vec3 kCameraTarget{0.0f, 0.0f, -3.0f};
    static constexpr float kFieldOfView = 42.0f;
    // The lobby: the player's tower and board, closer.
    static constexpr glm::vec3 kLobbyPosition{0.0f, 24.0f, -47.0f};
    static constexpr glm::vec3 kLobbyTarget{0.0f, 0.0f, -22.0f};
    // The chest: where the reward chest lands, in front of the player's tower.
    static constexpr glm::vec3 kChestPoint{0.0f, 0.0f, -12.0f};
    static constexpr glm::vec3 kChestCamPosition{0.0f, 12.0f, -28.0f};
    static constexpr engine::render::Color kSkyColor{0.62f, 0.78f, 0.92f, 1.0f};

    // The scene's cameras, in the order the camera switch goes through them.
    static CamBases Build(engine::Scene& scene);
};
