/*
 * Builds the template of a die and its holder: a box model with six marked faces, an indicator
 * above it, and the components on the root that drive them. ForBalance turns each die of the
 * balance into options and passes them to Build, which fills in the missing name and tuning before
 * the template captures them. The face table is the common source for where a face lies, how it is
 * turned to the top and the label table of the default tuning. Its order therefore carries through
 * to the face objects and the die's list of borders.
 */
#include "game/Templates/DieHolderTemplateBuilder.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Configs/GameBalance.h"
#include "game/ImplRuneclash/BorderConfig.h"
#include "game/ImplRuneclash/ResultOwnerConfig.h"
#include "game/ResultOwnerSystem/Cube/Border.h"
#include "game/ResultOwnerSystem/Cube/Cube.h"
#include "game/ResultOwnerSystem/Cube/CubeAsset.h"
#include "game/ResultOwnerSystem/ResultOwner.h"
#include "game/ResultOwnerSystem/ResultOwnerIndicatorViewer.h"
#include "game/Templates/EffectTemplates.h"

using ResultOwnerSystem::SideBorder;

namespace {

// The direction is a unit vector from the die's centre and the turn is in degrees about X, Y and
// Z. For +X, 90 about Z takes (1, 0, 0) to (0, 1, 0), which is up. The two fields must be changed
// together.
struct FaceLayout {
    glm::vec3 direction;
    glm::vec3 targetRotate;  // turns this face to the top
};

// +Y, -Y, +X, -X, +Z, -Z.
constexpr std::array<FaceLayout, 6> kFaces{{
    {{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    {{0.0f, -1.0f, 0.0f}, {180.0f, 0.0f, 0.0f}},
    {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}},
    {{-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -90.0f}},
    {{0.0f, 0.0f, 1.0f}, {-90.0f, 0.0f, 0.0f}},
    {{0.0f, 0.0f, -1.0f}, {90.0f, 0.0f, 0.0f}},
}};

constexpr float kDieSize = 1.2f;

}  // namespace

// Made on the first call and then shared: every caller gets the same object, so a change made
// through one die reaches all dice that use the default.
std::shared_ptr<ResultOwnerSystem::CubeAsset> DieHolderTemplateBuilder::DefaultCubeAsset() {
    static const std::shared_ptr<ResultOwnerSystem::CubeAsset> asset = [] {
        // The labels do not follow the table's order: Top takes the turn of -Y, Bottom that of +Y,
        // Front that of -Z and Back that of +Z. The indexes below are positions in kFaces, so
        // reordering that table would silently change this one.
        auto made = std::make_shared<ResultOwnerSystem::CubeAsset>();
        // The faces in the order of their labels, each with the turn of the face the rule gives that label.
        made->AngleRotateSide = {
            {kFaces[1].targetRotate, SideBorder::Top},   {kFaces[0].targetRotate, SideBorder::Bottom},
            {kFaces[2].targetRotate, SideBorder::Left},  {kFaces[3].targetRotate, SideBorder::Right},
            {kFaces[5].targetRotate, SideBorder::Front}, {kFaces[4].targetRotate, SideBorder::Back},
        };
        made->MoveOffsetY = 1.5f;
        made->DurationMoveYUp = 0.4f;
        made->DurationRotate = 0.4f;
        made->FlipCube = "FlipCube";
        made->GroundContact = "GroundContact";
        made->ParticleGroundContact =
            EffectTemplates::Burst("DieGroundContact", {0.9f, 0.85f, 0.7f, 1.0f}, 8, 0.3f);
        made->VfxEnterBoard = EffectTemplates::Burst("DieEnterBoard", {1.0f, 1.0f, 1.0f, 1.0f}, 16, 0.5f);
        return made;
    }();
    return asset;
}

// Maps the numeric die type to its colour; a number outside 0 to 4 gets light grey instead of
// failing.
engine::render::Color DieHolderTemplateBuilder::DiceColor(int typeDice) {
    switch (typeDice) {
        case 0:
            return {0.25f, 0.45f, 1.0f, 1.0f};
        case 1:
            return {0.3f, 0.85f, 0.35f, 1.0f};
        case 2:
            return {0.65f, 0.35f, 0.9f, 1.0f};
        case 3:
            return {1.0f, 0.85f, 0.2f, 1.0f};
        case 4:
            return {0.2f, 0.8f, 0.8f, 1.0f};
        default:
            return {0.8f, 0.8f, 0.8f, 1.0f};
    }
}

engine::TemplateRef<ResultOwnerSystem::ResultOwner> DieHolderTemplateBuilder::Build(const Options& options) {
    // With no name given, die 7 becomes "DieHolder7".
    const std::string name =
        options.name.empty() ? "DieHolder" + std::to_string(options.diceId) : options.name;
    const std::shared_ptr<ResultOwnerSystem::CubeAsset> asset =
        options.asset ? options.asset : DefaultCubeAsset();
    // One effect template serves all dice. Being static, it can be used in the lambda below
    // without being captured.
    static const auto buffEffect =
        EffectTemplates::Burst("DieUpgradeEffect", {0.3f, 1.0f, 0.4f, 1.0f}, 20, 0.6f);
    return engine::Template(name, [options, asset](engine::GameObject& root) {
        // The model is a child, so the die can jump and turn while the holder's root stays in
        // place.
        engine::GameObject& model = root.CreateChild("Model");
        model.transform().SetLocalScale(glm::vec3(kDieSize));
        auto material =
            std::make_shared<engine::render::Material>("Die" + std::to_string(options.diceId), options.color);
        auto& mesh =
            model.AddComponent<engine::render::MeshRenderer>(engine::render::PrimitiveType::Box, material);

        // One material for the six marks of this die; it is unlit, so the marks stay equally
        // bright whichever way the die is turned.
        auto pip = std::make_shared<engine::render::Material>("DieFace", engine::render::kWhite);
        pip->SetUnlit(true);
        std::vector<ResultOwnerSystem::Border*> borders;
        for (std::size_t i = 0; i < kFaces.size(); ++i) {
            engine::GameObject& face = model.CreateChild("Face" + std::to_string(i));
            // Half a unit is the surface of the unit box. The model's scale applies to its
            // children too, so the face ends up 0.6 from the centre.
            face.transform().SetLocalPosition(kFaces[i].direction * 0.5f);
            engine::GameObject& mark = face.CreateChild("Mark");
            // Makes a flat plate: 0.35 along the face and 0.35 - 0.3 = 0.05 along its direction.
            // The absolute value gives opposite faces the same shape.
            mark.transform().SetLocalScale(glm::vec3(0.35f) + glm::abs(kFaces[i].direction) * -0.3f);
            mark.AddComponent<engine::render::MeshRenderer>(engine::render::PrimitiveType::Box, pip);
            auto& border = face.AddComponent<ResultOwnerSystem::Border>();
            border._targetRotate = kFaces[i].targetRotate;
            face.AddComponent<Velto::Runeclash::BorderConfig>();
            borders.push_back(&border);
        }

        // Attached to the root, not the model, so the indicator stays above the die and does not
        // turn with it.
        engine::GameObject& indicatorObject = root.CreateChild("Indicator");
        indicatorObject.transform().SetLocalPosition(glm::vec3(0.0f, 1.6f, 0.0f));
        auto& effect = indicatorObject.AddComponent<engine::render::ParticleSystem>();
        // The effect repeats once started, but does not start by itself.
        effect.playOnAwake = false;
        effect.loop = true;
        effect.startColor = {0.4f, 0.8f, 1.0f, 1.0f};
        effect.rateOverTime = 8.0f;
        effect.burstCount = 0;
        auto& indicator = indicatorObject.AddComponent<ResultOwnerSystem::ResultOwnerIndicatorViewer>();
        indicator._cooldownEffect = &effect;

        auto& cube = root.AddComponent<ResultOwnerSystem::Cube>();
        cube._cubeAsset = asset;
        cube._buffEffect = buffEffect;
        cube._model = &model.transform();
        cube._cubeMesh = &mesh;
        cube._borders = borders;

        auto& config = root.AddComponent<Velto::Runeclash::ResultOwnerConfig>();
        config._diceId = options.diceId;

        // Added last because it points to the die and the indicator made above.
        auto& owner = root.AddComponent<ResultOwnerSystem::ResultOwner>();
        owner._cube = &cube;
        owner._indicatorViewer = &indicator;
        owner._cooldown = options.cooldown;
        owner._color = options.color;
    });
}

std::vector<engine::TemplateRef<ResultOwnerSystem::ResultOwner>> DieHolderTemplateBuilder::ForBalance(
    const Velto::Runeclash::Data::GameBalance& balance) {
    std::vector<engine::TemplateRef<ResultOwnerSystem::ResultOwner>> holders;
    for (const auto& dice : balance.DiceIds) {
        // Only the id and colour are set, so these holders get their name from the id, the 5
        // second interval and the shared default tuning. A balance without dice gives an empty
        // list.
        Options options;
        options.diceId = dice.Id;
        options.color = DiceColor(static_cast<int>(dice.TypeDice));
        holders.push_back(Build(options));
    }
    return holders;
}
