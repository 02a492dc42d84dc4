/*
 * Assembles the board as a template: the table, a row of spots, the cube preview and, on the root,
 * the components that use them. Build prepares the die holders and the preview beforehand and
 * captures them by value, so the lambda does not need the balance to stay alive. The spots are
 * gathered from left to right and given to ResultOwnersContainer together with the holders and the
 * preview controller. RawCubePreview makes a small scene of its own, a turned box in front of a
 * camera.
 */
#include "game/Templates/BoardTemplateBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Configs/GameBalance.h"
#include "game/ImplRuneclash/BattleUpgradeHandler.h"
#include "game/ImplRuneclash/DiceBattleHandler.h"
#include "game/ImplRuneclash/DiceBoardSpot.h"
#include "game/ResultOwnerSystem/RawCube.h"
#include "game/ResultOwnerSystem/RawCubesController.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Templates/DieHolderTemplateBuilder.h"

namespace {

constexpr float kRestHeight = 0.6f;   // half a die above the board
constexpr float kAboveHeight = 3.0f;  // where a falling die slows down
constexpr float kHighHeight = 25.0f;  // above the screen
constexpr float kLowDepth = -12.0f;   // below the screen
constexpr float kLowBack = -6.0f;     // and towards the camera

// The position is relative to `parent`, so the point follows its spot when the board is moved.
// Callers keep the address of the returned transform, which belongs to the new child.
engine::Transform& Point(engine::GameObject& parent, const std::string& name,
                         const glm::vec3& localPosition) {
    engine::GameObject& point = parent.CreateChild(name);
    point.transform().SetLocalPosition(localPosition);
    return point.transform();
}

}  // namespace

engine::TemplateRef<ResultOwnerSystem::ResultOwnersContainer> BoardTemplateBuilder::Build(
    const Velto::Runeclash::Data::GameBalance& balance) {
    std::vector<ResultOwnerSystem::ResultOwnersContainer::OwnerPrefab> prefabs;
    const auto holders = DieHolderTemplateBuilder::ForBalance(balance);
    // Pairs by index: holders[i] is stored under the id of DiceIds[i]. ForBalance therefore has to
    // keep the order of DiceIds and must not return more entries than it has.
    for (std::size_t i = 0; i < holders.size(); ++i) {
        prefabs.push_back({balance.DiceIds[i].Id, holders[i]});
    }
    const auto preview = RawCubePreview();
    return engine::Template("Board", [prefabs, preview](engine::GameObject& root) {
        auto slab = std::make_shared<engine::render::Material>(
            "Board", engine::render::Color(0.45f, 0.35f, 0.25f, 1.0f));
        engine::GameObject& table = root.CreateChild("Table");
        // The slab is centred 0.1 below zero and 0.2 thick, so for a unit box its top lies at
        // height 0, level with the spots. Its width is 5 * 3 + 1 = 16, which reaches 2 units past
        // the centres of the outer spots.
        table.transform().SetLocalPosition(glm::vec3(0.0f, -0.1f, kBoardZ));
        table.transform().SetLocalScale(glm::vec3(kSpotCount * kSpotSpacing + 1.0f, 0.2f, 3.0f));
        table.AddComponent<engine::render::MeshRenderer>(engine::render::PrimitiveType::Box, slab);

        std::vector<Velto::Runeclash::DiceBoardSpot*> spots;
        for (int i = 0; i < kSpotCount; ++i) {
            // Centres the row on x = 0: with five spots 3 apart, i = 0 gives (0 - 2) * 3 = -6, i =
            // 2 gives 0 and i = 4 gives 6. Dividing by 2.0f keeps the halves an even count would
            // need.
            const float x =
                (static_cast<float>(i) - static_cast<float>(kSpotCount - 1) / 2.0f) * kSpotSpacing;
            engine::GameObject& spotObject = root.CreateChild("Spot" + std::to_string(i));
            spotObject.transform().SetLocalPosition(glm::vec3(x, 0.0f, kBoardZ));
            auto& spot = spotObject.AddComponent<Velto::Runeclash::DiceBoardSpot>();
            spot.BoardSpot = &Point(spotObject, "BoardSpot", glm::vec3(0.0f, kRestHeight, 0.0f));
            spot.AboveBoardSpot = &Point(spotObject, "AboveBoardSpot", glm::vec3(0.0f, kAboveHeight, 0.0f));
            // Measured from the board's root, this point is at height -12 and z = -27 - 6 = -33.
            spot.OffscreenLowSpot =
                &Point(spotObject, "OffscreenLowSpot", glm::vec3(0.0f, kLowDepth, kLowBack));
            spot.OffscreenHighSpot =
                &Point(spotObject, "OffscreenHighSpot", glm::vec3(0.0f, kHighHeight, 0.0f));
            // The middle spots first.
            spot.BetterForStart = i > 0 && i < kSpotCount - 1;
            spots.push_back(&spot);
        }

        engine::GameObject& previews = root.CreateChild("RawCubes");
        auto& rawCubes = previews.AddComponent<ResultOwnerSystem::RawCubesController>();
        rawCubes._rawCubePrefab = preview;

        // Added after the spots and the preview controller, because its fields point to them. The
        // two handlers below share this object with it.
        auto& board = root.AddComponent<ResultOwnerSystem::ResultOwnersContainer>();
        board._resultOwnerPrefabs = prefabs;
        board._spots = spots;
        board._rawCubesController = &rawCubes;
        root.AddComponent<Velto::Runeclash::DiceBattleHandler>();
        root.AddComponent<Velto::Runeclash::BattleUpgradeHandler>();
    });
}

engine::TemplateRef<ResultOwnerSystem::RawCube> BoardTemplateBuilder::RawCubePreview() {
    return engine::Template("RawCube", [](engine::GameObject& root) {
        engine::GameObject& model = root.CreateChild("Model");
        // glm builds the quaternion from angles in radians, hence the conversion. The tilt and
        // turn let the camera see more than one face of the box.
        model.transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(-25.0f, 35.0f, 0.0f))));
        auto& mesh = model.AddComponent<engine::render::MeshRenderer>(engine::render::PrimitiveType::Box);
        engine::GameObject& cameraObject = root.CreateChild("Camera");
        cameraObject.transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -3.0f));
        auto& camera = cameraObject.AddComponent<engine::render::Camera>();
        auto& cube = root.AddComponent<ResultOwnerSystem::RawCube>();
        // Both pointers lead into this same tree, so the cube reaches its renderer and camera
        // without a search by name.
        cube._meshRenderer = &mesh;
        cube._camera = &camera;
    });
}
