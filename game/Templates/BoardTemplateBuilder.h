#pragma once

#include "engine/core/TemplateRef.h"

namespace Velto::Runeclash::Data {
class GameBalance;
}
namespace ResultOwnerSystem {
class RawCube;
class ResultOwnersContainer;
}  // namespace ResultOwnerSystem

// Builds the player's board: the board component with its round-end handler, the die holders of the balance,
// the preview renderer, and five spots in a row in front of the player's tower (the middle three preferred),
// each with its resting point, the point above it and the points below and above the screen.
class BoardTemplateBuilder {
public:
    static constexpr int kSpotCount = 5;
    static constexpr float kSpotSpacing = 3.0f;
    static constexpr float kBoardZ = -27.0f;

    // Named "Board".
    static engine::TemplateRef<ResultOwnerSystem::ResultOwnersContainer> Build(
        const Velto::Runeclash::Data::GameBalance& balance);
    // A preview die with its camera.
    static engine::TemplateRef<ResultOwnerSystem::RawCube> RawCubePreview();
};
