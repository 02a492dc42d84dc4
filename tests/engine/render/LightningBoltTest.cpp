/*
 * Runs a lightning bolt between two objects in a stepped world and reads back the points the null
 * back end recorded for it. The fixture builds a start, an end and a separate holder for the
 * renderer. A test changes one of them, steps the world so that a frame is drawn, then looks at
 * that frame's bolts. The last test asks the renderer for its points directly, since it is about
 * when the jags change.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LightningBoltRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "support/WorldFixture.h"

using engine::GameObject;
using namespace engine::render;

namespace {

class LightningBoltTest : public testing_support::WorldFixture {
protected:
    void SetUp() override { Make(); }

    // Separate from SetUp so that a test can build a fresh trio after spoiling the last one. It
    // overwrites all four pointers, so none is left on a destroyed object.
    void Make() {
        start = &GameObject::Create("From");
        start->transform().SetPosition({0.0f, 1.0f, 0.0f});
        end = &GameObject::Create("To");
        end->transform().SetPosition({0.0f, 1.0f, 10.0f});
        holder = &GameObject::Create("Bolt");
        bolt = &holder->AddComponent<LightningBoltRenderer>();
        bolt->SetStartObject(start);
        bolt->SetEndObject(end);
    }

    const NullRenderBackend::FrameRecord& Frame() {
        return world().Extension<RenderSystem>().nullBackend()->LastFrame();
    }

    // Sideways distance of a point from the straight line between the ends.
    float OffLine(const glm::vec3& p) const {
        // Takes away the part of the offset that runs along the line and measures the rest. With
        // the line along z, an offset of (0.3, 0.4, 5) leaves (0.3, 0.4, 0), a distance of 0.5.
        // The ends must be apart, or there is no direction to normalize.
        const glm::vec3 a = start->transform().position();
        const glm::vec3 dir = glm::normalize(end->transform().position() - a);
        const glm::vec3 d = p - a;
        return glm::length(d - dir * glm::dot(d, dir));
    }

    GameObject* holder = nullptr;
    GameObject* start = nullptr;
    GameObject* end = nullptr;
    LightningBoltRenderer* bolt = nullptr;
};

TEST_F(LightningBoltTest, DrawsAJaggedLineFromTheStartObjectToTheEndObject) {
    bolt->segments = 6;
    bolt->jitter = 0.5f;
    bolt->color = {0.2f, 0.4f, 1.0f, 1.0f};
    Step();
    ASSERT_EQ(Frame().bolts.size(), 1u);
    const auto& record = Frame().bolts[0];
    EXPECT_EQ(record.objectName, "Bolt");
    EXPECT_EQ(record.color, Color(0.2f, 0.4f, 1.0f, 1.0f));
    // Six segments need seven points, both ends included.
    ASSERT_EQ(record.points.size(), 7u);
    EXPECT_EQ(record.points.front(), start->transform().position());
    EXPECT_EQ(record.points.back(), end->transform().position());
    float widest = 0.0f;
    for (std::size_t i = 1; i + 1 < record.points.size(); ++i) {
        // In order along the bolt and never further aside than the jitter allows (both axes at most 0.5).
        EXPECT_NEAR(record.points[i].z, 10.0f * static_cast<float>(i) / 6.0f, 1e-4f);
        // Two sideways shifts of 0.5 at right angles add up to about 0.7071; 1.4143 is the square
        // root of two rounded up, which leaves room for float error.
        EXPECT_LE(OffLine(record.points[i]), 0.5f * 1.4143f);
        widest = std::max(widest, OffLine(record.points[i]));
    }
    EXPECT_GT(widest, 0.01f);  // jagged, not straight
}

TEST_F(LightningBoltTest, EndsFollowTheObjectsAsTheyMove) {
    Step();
    end->transform().SetPosition({4.0f, 0.0f, 2.0f});
    start->transform().SetPosition({-1.0f, 3.0f, 0.0f});
    Step();
    ASSERT_EQ(Frame().bolts.size(), 1u);
    EXPECT_EQ(Frame().bolts[0].points.front(), glm::vec3(-1.0f, 3.0f, 0.0f));
    EXPECT_EQ(Frame().bolts[0].points.back(), glm::vec3(4.0f, 0.0f, 2.0f));
}

TEST_F(LightningBoltTest, DrawsNothingWithoutBothLiveActiveEnds) {
    // The lambdas capture nothing and so convert to plain function pointers; the objects to spoil
    // are passed in because Make replaces them for every case.
    struct Case {
        const char* name;
        void (*breakIt)(GameObject& start, GameObject& end, LightningBoltRenderer& bolt);
    };
    const Case cases[] = {
        {"no end", [](GameObject&, GameObject&, LightningBoltRenderer& b) { b.SetEndObject(nullptr); }},
        {"no start", [](GameObject&, GameObject&, LightningBoltRenderer& b) { b.SetStartObject(nullptr); }},
        {"end inactive", [](GameObject&, GameObject& e, LightningBoltRenderer&) { e.SetActive(false); }},
        {"end destroyed",
         [](GameObject&, GameObject& e, LightningBoltRenderer&) { engine::Object::Destroy(&e); }},
        {"renderer off", [](GameObject&, GameObject&, LightningBoltRenderer& b) { b.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destruction takes effect with the step, so the old bolt must be stepped away before the
        // new one is made; otherwise the count of one below could include it.
        engine::Object::Destroy(holder);  // the previous bolt
        Step();
        Make();
        Step();
        // Proves the bolt was drawn before it is spoiled, so an empty frame afterwards is due to
        // the case itself.
        ASSERT_EQ(Frame().bolts.size(), 1u);
        c.breakIt(*start, *end, *bolt);
        Step();
        EXPECT_TRUE(Frame().bolts.empty());
    }
}

TEST_F(LightningBoltTest, SameSeedGivesTheSameBoltAndTheJagsChangeOnlyEachRefresh) {
    bolt->refreshInterval = 0.1f;
    bolt->SetSeed(7);
    // A copy, not a reference, because later steps change the renderer's own points.
    const std::vector<glm::vec3> first = bolt->Points();
    Step();  // 1/60 s: not yet time for new jags
    EXPECT_EQ(bolt->Points(), first);
    StepSeconds(0.1f);
    EXPECT_NE(bolt->Points(), first);
    // Setting the seed rebuilds the points at once, without a step, and starts the random sequence
    // over.
    bolt->SetSeed(7);
    EXPECT_EQ(bolt->Points(), first);
}

}  // namespace
