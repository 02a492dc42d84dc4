/*
 * Checks particle systems and trails by stepping frames or sampling them by hand, then reading
 * their counts, their points and what the null back end drew. MakeParticles gives each system a
 * burst of 8, a lifetime of 0.5 s and a cycle of 1 s, and counts its stops in _stops, which the
 * systems of one test share. Two tests play one system after another with rendering on, off or
 * switched, and demand the same counts frame by frame. The trail tests cover the expiry of points
 * and the colour along the trail.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Gradient.h"
#include "support/WorldFixture.h"

using engine::GameObject;
using namespace engine::render;

namespace {

class EffectsTest : public testing_support::WorldFixture {
protected:
    ParticleSystem& MakeParticles(bool loop) {
        GameObject& go = GameObject::Create("Hit");
        go.transform().SetPosition({1.0f, 2.0f, 3.0f});
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.loop = loop;
        ps.duration = 1.0f;
        ps.startLifetime = 0.5f;
        ps.burstCount = 8;
        // Stopped and cleared before the listener is added, so this stop is not counted in _stops.
        ps.Stop(true, true);
        ps.stopped().Add([this](ParticleSystem&) { ++_stops; });
        return ps;
    }
    int _stops = 0;
};

TEST_F(EffectsTest, OneShotEffectPlaysItsDurationThenStopsOnceItsParticlesDie) {
    ParticleSystem& ps = MakeParticles(false);
    ASSERT_FALSE(ps.isPlaying());
    ps.startColor = {1.0f, 0.5f, 0.0f, 1.0f};
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);  // the burst comes with the next step
    Step();
    ASSERT_EQ(ps.particleCount(), 8);
    EXPECT_EQ(ps.particles()[0].color, engine::render::Color(1.0f, 0.5f, 0.0f, 1.0f));
    // Past the lifetime of 0.5 s but short of the duration of 1 s, so the effect is playing with
    // no particles left.
    StepSeconds(0.6f);
    EXPECT_EQ(ps.particleCount(), 0);  // the burst has died, but the effect still runs its duration
    EXPECT_TRUE(ps.isPlaying());
    StepSeconds(0.4f);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(_stops, 1);
    // A further second shows that the stop is reported once and not again in later frames.
    StepSeconds(1.0f);
    EXPECT_EQ(_stops, 1);
}

TEST_F(EffectsTest, LoopingEffectRepeatsItsBurstUntilStopped) {
    ParticleSystem& ps = MakeParticles(true);
    ps.Play();
    // Bursts come at 0, 1 and 2 s. After 2.2 s the first two have died and the third is 0.2 s old,
    // so 8 particles remain.
    StepSeconds(2.2f);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 8);  // the burst of the third cycle
    EXPECT_EQ(_stops, 0);
    ps.Stop();
    EXPECT_TRUE(ps.isPlaying());  // its particles fly on
    // The live burst reaches 0.8 s, past its lifetime of 0.5 s; the stop is reported when the last
    // particle is gone, not at the call to Stop.
    StepSeconds(0.6f);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(_stops, 1);
}

TEST_F(EffectsTest, StopAndClearEndsAtOnceAndParticlesAreDrawnWhileAlive) {
    ParticleSystem& ps = MakeParticles(true);
    ps.Play();
    ps.Stop();  // stopped before its first step: nothing comes out
    Step();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    // Starts the count afresh, so the 1 expected below belongs to the stop that clears.
    _stops = 0;
    ps.Play();
    Step();
    const auto& frame = world().Extension<RenderSystem>().nullBackend()->LastFrame();
    ASSERT_EQ(frame.particles.size(), 8u);
    EXPECT_EQ(frame.particles[0].objectName, "Hit");
    ps.Stop(true, true);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(_stops, 1);
    Step();
    EXPECT_TRUE(world().Extension<RenderSystem>().nullBackend()->LastFrame().particles.empty());
}

TEST_F(EffectsTest, PlayingAParentPlaysItsChildren) {
    ParticleSystem& parent = MakeParticles(false);
    GameObject& child = parent.gameObject().CreateChild("Sparks");
    auto& sparks = child.AddComponent<ParticleSystem>();
    // The child does not come from MakeParticles, so it is silenced here; otherwise its playing
    // later would not prove that the parent started it.
    sparks.Stop(true, true);
    parent.Play();
    EXPECT_TRUE(sparks.isPlaying());
    parent.Stop(true, true);
    EXPECT_FALSE(sparks.isPlaying());
}

TEST_F(EffectsTest, SameSeedGivesTheSameParticles) {
    ParticleSystem& a = MakeParticles(false);
    ParticleSystem& b = MakeParticles(false);
    a.Play();
    b.Play();
    a.Simulate(0.1f);
    b.Simulate(0.1f);
    // Without any particles the loop below would compare nothing and pass.
    ASSERT_GT(a.particleCount(), 0);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    for (int i = 0; i < a.particleCount(); ++i) {
        EXPECT_EQ(a.particles()[static_cast<std::size_t>(i)].position,
                  b.particles()[static_cast<std::size_t>(i)].position);
    }
}

TEST_F(EffectsTest, TrailKeepsRecentPointsOnly) {
    GameObject& go = GameObject::Create("Bullet");
    auto& trail = go.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.5f;
    for (int i = 0; i < 60; ++i) {
        go.transform().SetPosition({0.1f * static_cast<float>(i), 0.0f, 0.0f});
        Step();
    }
    // 0.1 units a frame, a point every 5 frames, each lives 30 frames.
    EXPECT_GE(trail.positionCount(), 5);
    EXPECT_LE(trail.positionCount(), 7);
    // The last position is x = 5.9 and points live 30 frames at 0.1 units each, so nothing much
    // older than x = 2.9 may remain.
    EXPECT_GT(trail.GetPosition(0).x, 2.5f);
    const auto& frame = world().Extension<RenderSystem>().nullBackend()->LastFrame();
    ASSERT_EQ(frame.trails.size(), 1u);
    // The drawn trail has one point more than the trail stores.
    EXPECT_EQ(frame.trails[0].points.size(), static_cast<std::size_t>(trail.positionCount()) + 1);
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
}

// Sampled by hand, the times may also go back: whatever the order the points were laid in, a sample keeps
// exactly those younger than the trail's time.
TEST_F(EffectsTest, ATrailSampledAtEarlierTimesStillDropsEveryExpiredPoint) {
    GameObject& go = GameObject::Create("Bullet");
    auto& trail = go.AddComponent<TrailRenderer>();
    trail.time = 1.0f;
    // With no minimum distance each sample lays a point while the trail is emitting, so the lists
    // below depend on age alone.
    trail.minVertexDistance = 0.0f;
    auto layAt = [&](float x, float now) {
        go.transform().SetPosition({x, 0.0f, 0.0f});
        trail.Sample(now);
    };
    auto xs = [&] {
        std::vector<float> out;
        for (int i = 0; i < trail.positionCount(); ++i) {
            out.push_back(trail.GetPosition(i).x);
        }
        return out;
    };
    layAt(1.0f, 1.0f);
    layAt(2.0f, 1.5f);
    layAt(3.0f, 2.25f);
    EXPECT_EQ(xs(), (std::vector<float>{2.0f, 3.0f}));  // the point of 1.0 is a second old
    layAt(4.0f, 1.75f);                                 // back in time: laid after, but older than the last
    EXPECT_EQ(xs(), (std::vector<float>{2.0f, 3.0f, 4.0f}));
    layAt(5.0f, 2.9f);  // 1.5 and 1.75 are past their time, 2.25 is not: a gap in the list
    EXPECT_EQ(xs(), (std::vector<float>{3.0f, 5.0f}));
    // At 3.5 the point of 2.25 is 1.25 s old and goes, while the one of 2.9 is 0.6 s old and
    // stays.
    layAt(6.0f, 3.5f);
    EXPECT_EQ(xs(), (std::vector<float>{5.0f, 6.0f}));
    trail.emitting = false;
    // Sampling goes on dropping old points when emitting is off; it just lays no new ones.
    trail.Sample(4.0f);
    EXPECT_EQ(xs(), (std::vector<float>{6.0f}));
    // The last point is exactly 1.0 s old here, and an age equal to the trail's time already
    // counts as expired.
    trail.Sample(4.5f);
    EXPECT_TRUE(xs().empty());
}

// Headless the particles only age: they live, die and stop the system on the very frames they would when
// drawn.
TEST_F(EffectsTest, WithTheRenderSystemOffParticlesLiveAndStopAsWhenDrawn) {
    ParticleSystem& drawn = MakeParticles(false);
    ParticleSystem& other = MakeParticles(false);
    for (ParticleSystem* ps : {&drawn, &other}) {
        // At 37 a second and a life of 0.5 s, about 18 particles would be alive, so the cap of 12
        // comes into play in both runs.
        ps->rateOverTime = 37.0f;
        ps->maxParticles = 12;
        ps->gravity = 3.0f;
    }
    struct Seen {
        std::vector<int> counts;
        int stoppedAt = -1;
    };
    const auto play = [&](ParticleSystem& ps, bool renderOn) {
        world().Extension<RenderSystem>().SetEnabled(renderOn);
        Seen seen;
        ps.Play();
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            seen.counts.push_back(ps.particleCount());
            // Keeps the first frame in which the system was found stopped; -1 means that it did
            // not stop at all.
            if (!ps.isPlaying() && seen.stoppedAt < 0) {
                seen.stoppedAt = frame;
            }
        }
        return seen;
    };
    const Seen on = play(drawn, true);
    const Seen off = play(other, false);
    EXPECT_EQ(off.counts, on.counts);
    EXPECT_EQ(off.stoppedAt, on.stoppedAt);
    // Rules out that both runs agree merely because neither of them stopped.
    EXPECT_GT(on.stoppedAt, 0);
    EXPECT_EQ(_stops, 2);
}

// The render system switched off and on while a looping effect runs, its lifetime changed on the way: the
// live particles carry over each switch with their ages, so the counts follow those of an effect always
// drawn.
TEST_F(EffectsTest, ParticlesKeepTheirAgesWhenTheRenderSystemIsSwitchedMidRun) {
    ParticleSystem& steady = MakeParticles(true);
    ParticleSystem& switched = MakeParticles(true);
    for (ParticleSystem* ps : {&steady, &switched}) {
        ps->rateOverTime = 23.0f;
        ps->maxParticles = 15;
    }
    const auto play = [&](ParticleSystem& ps, bool toggle) {
        auto& render = world().Extension<RenderSystem>();
        render.SetEnabled(true);
        std::vector<int> counts;
        ps.Play();
        for (int frame = 0; frame < 150; ++frame) {
            // Switches in frames 3, 10, 17 and so on. The odd spacing makes the switches fall at
            // many different ages of the particles.
            if (toggle && frame % 7 == 3) {
                render.SetEnabled(!render.enabled());
            }
            ps.startLifetime = frame < 70 ? 0.5f : 0.3f;
            Step();
            counts.push_back(ps.particleCount());
        }
        // Clears the first system before the second is played, so the runs do not overlap.
        ps.Stop(true, true);
        return counts;
    };
    const std::vector<int> on = play(steady, false);
    const std::vector<int> mixed = play(switched, true);
    EXPECT_EQ(mixed, on);
    EXPECT_GT(on[60], 0);
}

TEST_F(EffectsTest, ATrailsGradientColoursItAlongItsLengthAndItsBaseColourKeepsTheGradientsAlpha) {
    GameObject& go = GameObject::Create("Trail");
    auto& trail = go.AddComponent<TrailRenderer>();
    trail.SetColorGradient(
        engine::Gradient({{glm::vec3(1.0f, 0.0f, 0.0f), 0.0f}, {glm::vec3(0.0f, 0.0f, 1.0f), 1.0f}},
                         {{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}}));
    // The first list holds colours with their times, the second alphas with theirs: red to blue,
    // and alpha 0 to 1 to 0. Halfway that gives an even mix of red and blue at full alpha.
    EXPECT_EQ(trail.ColorAt(0.0f), Color(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(trail.ColorAt(0.5f), Color(0.5f, 0.0f, 0.5f, 1.0f));

    MaterialPropertyBlock block;
    block.SetColor(TrailRenderer::kBaseColorName, Color(0.2f, 0.8f, 0.4f, 0.3f));
    trail.SetPropertyBlock(block);
    // The block's colour replaces the gradient's instead of tinting it, and its own alpha of 0.3
    // is ignored: alpha stays 1 in the middle and 0 at the end.
    EXPECT_EQ(trail.ColorAt(0.5f), Color(0.2f, 0.8f, 0.4f, 1.0f));
    EXPECT_EQ(trail.ColorAt(1.0f), Color(0.2f, 0.8f, 0.4f, 0.0f));
}

}  // namespace
