/*
 * Checks where a camera with an over-UI sorting order lands among the overlay quads of a frame.
 * The fixture queues the same three quads through the overlay callback, a test sets the order on a
 * second camera, and Step runs a frame. The results are then read from the null backend's record
 * of the last frame, so nothing is judged by pixels.
 */
#include <memory>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "support/WorldFixture.h"

using engine::GameObject;
using namespace engine::render;

namespace {

OverlayQuad Quad(const std::string& name, int sortingOrder, OverlaySpace space = OverlaySpace::Screen) {
    OverlayQuad quad;
    quad.sprite = name;
    quad.sortingOrder = sortingOrder;
    quad.space = space;
    return quad;
}

class OverUiLayerTest : public testing_support::WorldFixture {
protected:
    RenderSystem& system() { return world().Extension<RenderSystem>(); }
    const NullRenderBackend::FrameRecord& frame() { return system().nullBackend()->LastFrame(); }

    void SetUp() override {
        // A fade panel (order 0) and a title (order 10) on screen, a world-space marker under both.
        system().overlayRequested().Add([](OverlayBatch& batch) {
            // Added out of drawing order, so the expected Marker, Fade, Title can't come from
            // insertion order. Marker has the highest order, 50, so only its camera space can put
            // it first.
            batch.AddQuad(Quad("Title", 10));
            batch.AddQuad(Quad("Fade", 0));
            batch.AddQuad(Quad("Marker", 50, OverlaySpace::Camera));
        });
        GameObject::Create("Main Camera").AddComponent<Camera>().SetMainCameraTag(true);
    }

    // Null when the last frame has no camera of that name. The pointer leads into that frame's
    // record, so look it up again after each Step.
    const NullRenderBackend::CameraRecord* Record(const std::string& name) {
        for (const auto& camera : frame().cameras) {
            if (camera.objectName == name) {
                return &camera;
            }
        }
        return nullptr;
    }
    std::string OverlayName(std::size_t index) {
        // Throws, failing the test, if the index is past the end or the entry holds something
        // other than a quad.
        return std::get<OverlayQuad>(frame().overlay.at(index)).sprite;
    }
};

TEST_F(OverUiLayerTest, AnOverUiCameraDrawsBetweenTheCanvasesBelowAndAboveItsOrder) {
    Camera& models = GameObject::Create("ModelCamera").AddComponent<Camera>();
    models.SetOverUiSortingOrder(5);
    models.SetClearFlags(CameraClearFlags::SolidColor);  // ignored: it lies over the UI
    models.SetTargetTexture(std::make_shared<RenderTexture>("Ignored", 16, 16));
    Step();

    ASSERT_EQ(frame().overlay.size(), 3u);
    EXPECT_EQ(OverlayName(0), "Marker");
    EXPECT_EQ(OverlayName(1), "Fade");
    EXPECT_EQ(OverlayName(2), "Title");
    const auto* record = Record("ModelCamera");
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->overUiSortingOrder.has_value());
    EXPECT_EQ(record->overlayIndex, 2u);  // after the fade panel, before the title
    EXPECT_TRUE(record->targetName.empty());
    EXPECT_FALSE(Record("Main Camera")->overUiSortingOrder.has_value());
}

TEST_F(OverUiLayerTest, TheOrderDecidesWhichCanvasesLieUnder) {
    struct Case {
        int order;
        std::size_t index;
    };
    // One camera serves all cases, so each Step must pick up the changed order. The index counts
    // the quads beneath it: -1 leaves only Marker (1), 9 adds Fade (2), 10 adds Title (3).
    Camera& models = GameObject::Create("ModelCamera").AddComponent<Camera>();
    // Order ties go under the model; camera-space items always lie under it.
    for (const Case c : {Case{-1, 1u}, Case{0, 2u}, Case{9, 2u}, Case{10, 3u}, Case{100, 3u}}) {
        SCOPED_TRACE(c.order);
        models.SetOverUiSortingOrder(c.order);
        Step();
        EXPECT_EQ(Record("ModelCamera")->overlayIndex, c.index);
    }
    models.SetOverUiSortingOrder(std::nullopt);
    Step();
    EXPECT_FALSE(Record("ModelCamera")->overUiSortingOrder.has_value());
}

}  // namespace
