/*
 * Drives the render system with the null back end, which draws nothing and keeps a record of the
 * frame instead. Tests set up objects, overlay items or screenshot requests, call Step to run a
 * frame, and then compare the record with the scene. The record is what the system decided to
 * draw: which renderers and cameras, in what order, and with which final colours. Since a later
 * frame replaces it, values are checked before the next Step. The last tests cover meshes with
 * several material slots.
 */
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "support/WorldFixture.h"

using engine::GameObject;
using namespace engine::render;

namespace {

class NullRenderBackendTest : public testing_support::WorldFixture {
protected:
    RenderSystem& system() { return world().Extension<RenderSystem>(); }
    // Refers to the back end's own record, so what it shows changes with the next recorded frame.
    const NullRenderBackend::FrameRecord& frame() { return system().nullBackend()->LastFrame(); }

    // Returns the renderer so that a test can go on to change it. The material may be null, in
    // which case the default one is used.
    MeshRenderer& AddRenderer(const std::string& name, PrimitiveType type, const glm::vec3& position,
                              MaterialPtr material) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(position);
        return go.AddComponent<MeshRenderer>(type, std::move(material));
    }
};

TEST_F(NullRenderBackendTest, RecordsCamerasAndRenderersWithTheirColours) {
    GameObject& camObject = GameObject::Create("Main Camera");
    Camera& camera = camObject.AddComponent<Camera>();
    camera.SetMainCameraTag(true);
    camera.SetBackgroundColor({0.1f, 0.2f, 0.3f, 1.0f});
    camObject.transform().SetPosition({0.0f, 5.0f, -10.0f});
    GameObject::Create("Sun").AddComponent<Light>();

    auto blue = std::make_shared<Material>("Blue", Color(0.0f, 0.0f, 1.0f, 1.0f));
    AddRenderer("Tower", PrimitiveType::Box, {1.0f, 0.0f, 2.0f}, blue);
    MeshRenderer& unit = AddRenderer("Unit", PrimitiveType::Capsule, {-1.0f, 0.5f, 0.0f}, blue);
    // Overrides the shared blue for this renderer alone, alpha included, while the tower keeps the
    // material's colour.
    unit.propertyBlock().SetColor("_Color", {1.0f, 0.0f, 0.0f, 0.5f});
    // Two ways of being left out: this renderer is switched off itself, the next one has its whole
    // object inactive. Neither may add to the two draws expected below.
    AddRenderer("Hidden", PrimitiveType::Sphere, {}, blue).SetEnabled(false);
    AddRenderer("Inactive", PrimitiveType::Sphere, {}, blue).gameObject().SetActive(false);

    Step();

    ASSERT_NE(system().nullBackend(), nullptr);
    EXPECT_EQ(system().nullBackend()->FrameCount(), 1);
    ASSERT_EQ(frame().cameras.size(), 1u);
    EXPECT_EQ(frame().cameras[0].objectName, "Main Camera");
    EXPECT_EQ(frame().cameras[0].clearColor, Color(0.1f, 0.2f, 0.3f, 1.0f));
    ASSERT_EQ(frame().draws.size(), 2u);

    const auto* tower = system().nullBackend()->FindDraw("Tower");
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->meshType, PrimitiveType::Box);
    EXPECT_EQ(tower->position, glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(tower->color, Color(0.0f, 0.0f, 1.0f, 1.0f));

    const auto* drawnUnit = system().nullBackend()->FindDraw("Unit");
    ASSERT_NE(drawnUnit, nullptr);
    EXPECT_EQ(drawnUnit->meshType, PrimitiveType::Capsule);
    EXPECT_EQ(drawnUnit->color, Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(system().nullBackend()->FindDraw("Hidden"), nullptr);
    EXPECT_EQ(system().nullBackend()->FindDraw("Inactive"), nullptr);
}

// Three renderers share one green material and differ in how they depart from it: A by a property
// block, C by a material of its own, B not at all. B and the shared material must stay green
// throughout.
TEST_F(NullRenderBackendTest, PropertyBlockAndOwnMaterialLeaveTheSharedMaterialAlone) {
    auto shared = std::make_shared<Material>("Shared", Color(0.0f, 1.0f, 0.0f, 1.0f));
    MeshRenderer& a = AddRenderer("A", PrimitiveType::Box, {}, shared);
    MeshRenderer& b = AddRenderer("B", PrimitiveType::Box, {}, shared);
    MeshRenderer& c = AddRenderer("C", PrimitiveType::Box, {}, shared);

    MaterialPropertyBlock block;
    block.SetColor("_Color", {1.0f, 1.0f, 0.0f, 1.0f});
    block.SetColor("_EmissionColor", {0.5f, 0.5f, 0.5f, 1.0f});
    a.SetPropertyBlock(block);
    // Asking for material() gives the renderer its own copy and makes it the one in use, which is
    // why sharedMaterial() no longer returns the common one below.
    c.material().SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    Step();

    EXPECT_EQ(system().nullBackend()->FindDraw("A")->color, Color(1.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(system().nullBackend()->FindDraw("A")->emission, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(system().nullBackend()->FindDraw("B")->color, Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(system().nullBackend()->FindDraw("C")->color, Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(shared->color(), Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_NE(c.sharedMaterial(), shared);
    EXPECT_EQ(b.sharedMaterial(), shared);

    // Clearing the block brings the material's colour back.
    a.propertyBlock().Clear();
    Step();
    EXPECT_EQ(system().nullBackend()->FindDraw("A")->color, Color(0.0f, 1.0f, 0.0f, 1.0f));
}

TEST_F(NullRenderBackendTest, DestroyedRenderersStopBeingDrawnAfterTheFrame) {
    MeshRenderer& r = AddRenderer("Bullet", PrimitiveType::Sphere, {}, nullptr);
    Step();
    ASSERT_NE(system().nullBackend()->FindDraw("Bullet"), nullptr);
    EXPECT_EQ(system().nullBackend()->FindDraw("Bullet")->color, kWhite);  // default material
    // The object survives until the step has run, so r must not be used after it.
    engine::Object::Destroy(&r.gameObject());
    Step();
    EXPECT_EQ(system().nullBackend()->FindDraw("Bullet"), nullptr);
    // The system's own list must let go of the renderer too, not just the record, or it would hold
    // a pointer to a destroyed component.
    EXPECT_TRUE(system().meshRenderers().empty());
}

TEST_F(NullRenderBackendTest, CamerasWithATargetTextureComeFirstThenByDepth) {
    auto target = std::make_shared<RenderTexture>("Preview", 128, 128);
    Camera& front = GameObject::Create("Front").AddComponent<Camera>();
    front.SetDepth(5.0f);
    Camera& back = GameObject::Create("Back").AddComponent<Camera>();
    back.SetDepth(-1.0f);
    Camera& preview = GameObject::Create("PreviewCam").AddComponent<Camera>();
    preview.SetTargetTexture(target);
    // The highest depth of the three, so depth alone would put this camera last; it comes first
    // only because it has a target. The other two then follow as -1, 5.
    preview.SetDepth(10.0f);
    Step();
    ASSERT_EQ(frame().cameras.size(), 3u);
    EXPECT_EQ(frame().cameras[0].objectName, "PreviewCam");
    EXPECT_EQ(frame().cameras[0].targetName, "Preview");
    EXPECT_EQ(frame().cameras[1].objectName, "Back");
    EXPECT_EQ(frame().cameras[2].objectName, "Front");
    // A camera with a target measures itself by the texture; one without does not.
    EXPECT_EQ(preview.pixelWidth(), 128);
    EXPECT_EQ(front.pixelWidth(), 540);
}

TEST_F(NullRenderBackendTest, OverlayIsDrawnInOrderAndEmptiedAfterTheFrame) {
    OverlayQuad bar;
    bar.rect = {10, 20, 100, 8};
    bar.fillAmount = 0.25f;
    bar.sortingOrder = 2;
    OverlayText label;
    label.text = "Level 1";
    label.sortingOrder = 1;
    OverlayQuad back;
    back.space = OverlaySpace::Camera;
    // Higher than the bar and the label, yet drawn before both: the space is compared first and
    // the sorting order only within it.
    back.sortingOrder = 9;
    system().overlay().AddQuad(bar);
    system().overlay().AddText(label);
    system().overlay().AddQuad(back);
    int requests = 0;
    // Listeners are asked during the frame, after the test's own items were added, and what they
    // add is sorted in with the rest. The order is therefore camera quad, label (1), bar (2), fps
    // (100).
    system().overlayRequested().Add([&](OverlayBatch& batch) {
        ++requests;
        OverlayText t;
        t.text = "fps";
        t.sortingOrder = 100;
        batch.AddText(t);
    });
    Step();

    // A reference into the record, so these checks have to come before the second Step.
    const auto& items = frame().overlay;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(std::get<OverlayQuad>(items[0]).space, OverlaySpace::Camera);
    EXPECT_EQ(std::get<OverlayText>(items[1]).text, "Level 1");
    EXPECT_FLOAT_EQ(std::get<OverlayQuad>(items[2]).fillAmount, 0.25f);
    EXPECT_EQ(std::get<OverlayText>(items[3]).text, "fps");
    EXPECT_TRUE(system().overlay().empty());

    Step();
    // The listener is asked again and adds its text anew, while the label and both quads were
    // added once and are gone. One text and no quads remain.
    EXPECT_EQ(requests, 2);
    ASSERT_EQ(system().nullBackend()->Texts().size(), 1u);
    EXPECT_TRUE(system().nullBackend()->Quads().empty());
}

TEST_F(NullRenderBackendTest, ScreenshotWithoutAWindowIsReportedAsNotSaved) {
    std::vector<std::pair<std::string, bool>> results;
    system().screenshotTaken().Add([&](const std::string& path, bool ok) { results.emplace_back(path, ok); });
    system().RequestScreenshot("/tmp/none.png");
    EXPECT_TRUE(system().screenshotPending());
    // Two frames, yet one result below: a request is answered once, even when it fails, and is not
    // tried again.
    Step(2);
    EXPECT_FALSE(system().screenshotPending());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(std::string("/tmp/none.png"), false));
    // The back end did receive the request; false means that no picture was written.
    EXPECT_THAT(system().nullBackend()->ScreenshotRequests(), testing::ElementsAre("/tmp/none.png"));
}

TEST_F(NullRenderBackendTest, DisabledSystemDrawsNothing) {
    AddRenderer("Box", PrimitiveType::Box, {}, nullptr);
    system().SetEnabled(false);
    Step(3);
    EXPECT_EQ(system().nullBackend()->FrameCount(), 0);
    EXPECT_EQ(system().renderedFrameCount(), 0);
}

// While the system is off, overlay items are thrown away each step but a screenshot request is
// kept. Old overlay items would be out of date when drawing resumes, whereas the request still
// waits for an answer.
TEST_F(NullRenderBackendTest, DisabledSystemAsksForNoOverlayAndLetsNoneOfItPileUp) {
    int requests = 0;
    system().overlayRequested().Add([&](OverlayBatch&) { ++requests; });
    std::vector<bool> shots;
    system().screenshotTaken().Add([&](const std::string&, bool ok) { shots.push_back(ok); });
    system().SetEnabled(false);
    system().RequestScreenshot("/tmp/later.png");
    OverlayText label;
    label.text = "stale";
    for (int i = 0; i < 3; ++i) {
        // Added anew before every step, as a caller unaware of the switch would do; without the
        // emptying, three labels would be waiting at the end.
        system().overlay().AddText(label);
        Step();
    }
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(system().overlay().empty());
    EXPECT_TRUE(system().screenshotPending());
    EXPECT_TRUE(shots.empty());

    // Turned on again, it draws this frame's overlay only, and the waiting screenshot is taken.
    system().SetEnabled(true);
    OverlayText fresh;
    fresh.text = "fresh";
    system().overlay().AddText(fresh);
    Step();
    EXPECT_EQ(requests, 1);
    // Just the fresh text: none of the three stale ones was held back for this frame.
    ASSERT_EQ(system().nullBackend()->Texts().size(), 1u);
    EXPECT_EQ(system().nullBackend()->Texts()[0]->text, "fresh");
    EXPECT_EQ(shots.size(), 1u);
}

// Guards against leftovers from one frame to the next: a smaller scene, a changed name and mesh,
// and a camera that loses its target must all replace what was recorded before.
TEST_F(NullRenderBackendTest, RecordFollowsTheSceneAsItShrinksAndRenames) {
    MeshRenderer& first = AddRenderer("First", PrimitiveType::Box, {1.0f, 0.0f, 0.0f}, nullptr);
    MeshRenderer& second = AddRenderer("A rather long renderer name past the short buffer",
                                       PrimitiveType::Sphere, {2.0f, 0.0f, 0.0f}, nullptr);
    Camera& camera = GameObject::Create("Cam").AddComponent<Camera>();
    camera.SetTargetTexture(std::make_shared<RenderTexture>("Target", 16, 16));
    Step();
    ASSERT_EQ(frame().draws.size(), 2u);
    EXPECT_EQ(frame().cameras.at(0).targetName, "Target");

    // The second record's place now holds nothing; the first's name and mesh change.
    second.SetEnabled(false);
    first.gameObject().SetName("Renamed");
    first.SetMesh(PrimitiveType::Capsule);
    camera.SetTargetTexture(nullptr);
    Step();
    ASSERT_EQ(frame().draws.size(), 1u);
    EXPECT_EQ(frame().draws[0].objectName, "Renamed");
    EXPECT_EQ(frame().draws[0].meshType, PrimitiveType::Capsule);
    // The mesh name has to change along with the type, so it is compared with the name of the
    // shared capsule mesh.
    EXPECT_EQ(frame().draws[0].meshName, PrimitiveMeshes::Get(PrimitiveType::Capsule)->Name());
    // An empty name stands for no target; the earlier "Target" must not linger.
    EXPECT_EQ(frame().cameras.at(0).targetName, "");
    EXPECT_EQ(system().nullBackend()->FindDraw("First"), nullptr);
}

// Switching recording off stops the copying, not the frames. One recorded frame and two unrecorded
// ones give a count of 3, while the record still shows the single draw of the first.
TEST_F(NullRenderBackendTest, WithRecordingOffFramesAreCountedAndTheRecordKept) {
    AddRenderer("Kept", PrimitiveType::Box, {}, nullptr);
    Step();
    NullRenderBackend& backend = *system().nullBackend();
    EXPECT_TRUE(backend.recording());
    backend.SetRecording(false);
    AddRenderer("Unseen", PrimitiveType::Box, {}, nullptr);
    Step(2);
    EXPECT_EQ(backend.FrameCount(), 3);
    EXPECT_EQ(frame().draws.size(), 1u);
    EXPECT_EQ(backend.FindDraw("Unseen"), nullptr);
    backend.SetRecording(true);
    // The box was in the scene all along, so one recorded frame is enough for it to appear.
    Step();
    EXPECT_NE(backend.FindDraw("Unseen"), nullptr);
}

}  // namespace

namespace {

// A two-slot mesh: slot 1 can be replaced alone (the floor's look per era); an empty list changes nothing.
TEST_F(NullRenderBackendTest, EachSubMeshDrawsWithTheMaterialOfItsSlot) {
    std::vector<Mesh::Vertex> vertices{
        {{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 1}, {0, 1, 0}}};
    // Two triangles over four corners. A sub-mesh is a first index and a count, so {0, 3} is the
    // first triangle and {3, 3} the second.
    auto mesh = std::make_shared<Mesh>("Floor", PrimitiveType::Custom, vertices,
                                       std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2},
                                       std::vector<Mesh::SubMesh>{{0, 3}, {3, 3}});
    auto edge = std::make_shared<Material>("Edge", Color(1, 0, 0, 1));
    auto field = std::make_shared<Material>("Field", Color(0, 1, 0, 1));
    auto sand = std::make_shared<Material>("Sand", Color(0, 0, 1, 1));
    MeshRenderer& floor = GameObject::Create("Floor").AddComponent<MeshRenderer>(mesh, edge);
    floor.SetSharedMaterials({edge, field});
    // A copy of the list: changing a slot in it has no effect until the list is handed back.
    auto materials = floor.sharedMaterials();
    materials[1] = sand;
    floor.SetSharedMaterials(materials);
    // Were the empty list taken at its word, the edge and sand colours expected below would be
    // lost.
    floor.SetSharedMaterials({});
    Step();
    const auto draws = system().nullBackend()->FindDraws("Floor");
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]->subMesh, 0);
    EXPECT_EQ(draws[0]->color, Color(1, 0, 0, 1));
    EXPECT_EQ(draws[1]->subMesh, 1);
    EXPECT_EQ(draws[1]->color, Color(0, 0, 1, 1));
    // A sub-mesh past the last slot uses the last one.
    floor.SetSharedMaterials({field});
    Step();
    // With one slot left, sub-mesh 1 falls back to slot 0 and turns from blue to green.
    EXPECT_EQ(system().nullBackend()->FindDraws("Floor")[1]->color, Color(0, 1, 0, 1));
}

TEST_F(NullRenderBackendTest, ASubMeshOutsideTheIndicesIsRefused) {
    std::vector<Mesh::Vertex> vertices(3);
    // The three indices are valid in themselves, so the range is what is refused: six indices are
    // asked for where there are three. The next range fits, but its two indices do not make a
    // whole triangle.
    EXPECT_THROW(Mesh("Bad", PrimitiveType::Custom, vertices, {0, 1, 2}, {{0, 6}}), std::invalid_argument);
    EXPECT_THROW(Mesh("Bad", PrimitiveType::Custom, vertices, {0, 1, 2}, {{0, 2}}), std::invalid_argument);
}

}  // namespace
