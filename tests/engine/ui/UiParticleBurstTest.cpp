/*
 * Drives a particle burst through activation, flight, fade, looping and deactivation, and reads
 * the result from the component's clock and from the quads the null render backend received. A
 * test builds the burst on an inactive object, activates the object to start it, then steps the
 * world so that time passes and a frame is drawn.
 */
#include "engine/ui/UiParticleBurst.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/render/NullRenderBackend.h"

namespace {

using engine::ui::UiParticleBurst;

class UiParticleBurstTest : public ui_test::UiFixture {
protected:
    UiParticleBurst& MakeBurst(glm::vec2 position) {
        engine::GameObject& object = Rect(root(), "Burst", position, {10, 10}).gameObject();
        // The object is made inactive before the component is added, so the values below are in
        // place when activation starts the burst.
        object.SetActive(false);
        UiParticleBurst& burst = object.AddComponent<UiParticleBurst>();
        burst.count = 4;
        burst.lifetime = 0.5f;
        burst.speed = 200.0f;
        return burst;
    }
    std::size_t QuadsNow() {
        Step();
        return render().nullBackend()->Quads().size();
    }
};

TEST_F(UiParticleBurstTest, ActivatingTheObjectStartsABurstThatFliesOutFadesAndEnds) {
    UiParticleBurst& burst = MakeBurst({100, 0});
    EXPECT_EQ(QuadsNow(), 0u);

    burst.gameObject().SetActive(true);
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_EQ(QuadsNow(), 4u);
    StepSeconds(0.25f);
    const auto quads = render().nullBackend()->Quads();
    ASSERT_EQ(quads.size(), 4u);
    // Quad 0 flies along +x from the element's centre, the burst's speed times its age.
    const glm::vec2 centre = Screen({100, 0});
    const glm::vec2 first{quads[0]->rect.x + quads[0]->rect.width * 0.5f,
                          quads[0]->rect.y + quads[0]->rect.height * 0.5f};
    // About 0.25 s at speed 200 is 50 pixels; Elapsed() also takes in the frame that QuadsNow
    // stepped.
    EXPECT_NEAR(glm::distance(first, centre), 200.0f * burst.Elapsed(), 1.0f);
    EXPECT_LT(quads[0]->color.a, 1.0f);

    StepSeconds(0.3f);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(QuadsNow(), 0u);
}

TEST_F(UiParticleBurstTest, ItRunsOnRealTimeWhileTheGameIsPaused) {
    UiParticleBurst& burst = MakeBurst({0, 0});
    engine::Time::SetTimeScale(0.0f);
    burst.gameObject().SetActive(true);
    StepSeconds(0.25f);
    EXPECT_NEAR(burst.Elapsed(), 0.25f, 0.02f);
    // 0.25 s is half of the 0.5 s lifetime. The tolerance is doubled because 0.02 s is 0.04 of
    // that lifetime.
    EXPECT_NEAR(burst.FadeNow(), 0.5f, 0.04f);
    burst.gameObject().SetActive(false);
    EXPECT_FALSE(burst.IsPlaying());
}

TEST_F(UiParticleBurstTest, ItTakesNoTouches) {
    UiParticleBurst& burst = MakeBurst({0, 0});
    burst.gameObject().SetActive(true);
    Step();
    EXPECT_FALSE(events().IsPointerOverUI(Screen({0, 0})));
}

}  // namespace

namespace {

TEST_F(UiParticleBurstTest, ALoopingBurstStartsAgainFromTheCentreUntilDeactivated) {
    UiParticleBurst& burst = MakeBurst({0, 0});
    burst.loop = true;
    burst.gameObject().SetActive(true);
    StepSeconds(0.5f * 3 + 0.1f);  // three lifetimes and a little
    EXPECT_TRUE(burst.IsPlaying());
    // 1.6 s passes the ends at 0.5, 1.0 and 1.5 s, which leaves 0.1 s on the fourth run.
    EXPECT_EQ(burst.RepeatedBursts(), 3);
    EXPECT_NEAR(burst.Elapsed(), 0.1f, 0.02f);  // the time past each end is kept
    EXPECT_NEAR(glm::length(burst.ParticleOffset(0)), 200.0f * burst.Elapsed(), 0.5f);
    EXPECT_EQ(QuadsNow(), 4u);
    burst.gameObject().SetActive(false);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(QuadsNow(), 0u);
}

}  // namespace
