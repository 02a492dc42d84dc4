#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TemplateRef.h"
#include "engine/render/Color.h"

namespace Velto::Runeclash::Data {
class GameBalance;
}
namespace ResultOwnerSystem {
struct CubeAsset;
class ResultOwner;
}  // namespace ResultOwnerSystem

// Builds the die holder templates: per die a holder (countdown, die id, indicator with its cooldown effect)
// carrying a die whose model is a box with six faces, each face a child half a unit out along one axis with
// the rotation that turns it to the top. Face order: +Y, -Y, +X, -X, +Z, -Z.
class DieHolderTemplateBuilder {
public:
    struct Options {
        int diceId = 1;
        std::string name;  // "DieHolder<id>" when empty
        engine::render::Color color{1.0f, 1.0f, 1.0f, 1.0f};
        float cooldown = 5.0f;  // the template's interval until the die's own is set
        std::shared_ptr<ResultOwnerSystem::CubeAsset> asset;  // the default tuning when none
    };

    static engine::TemplateRef<ResultOwnerSystem::ResultOwner> Build(const Options& options);
    // One holder per die of the balance, in its order, coloured by the die's colour.
    static std::vector<engine::TemplateRef<ResultOwnerSystem::ResultOwner>> ForBalance(
        const Velto::Runeclash::Data::GameBalance& balance);
    // The authored tuning shared by every die: one face-table entry per label, a 0.4 s jump of 1.5 and a
    // 0.4 s turn.
    static std::shared_ptr<ResultOwnerSystem::CubeAsset> DefaultCubeAsset();
    static engine::render::Color DiceColor(int typeDice);
};
