/*
 * Runs the pooled battle effects against real units in simulated time: chain lightning, a rain of
 * arrows and a pulsing marker. A test takes an effect from the pool, sets its fields, starts it
 * and steps the clock, then reads health, positions and pool counts. The pool is part of what is
 * checked: lightning, rain and arrows go back to it when they finish, and one that is taken back
 * early must do nothing more. Fields have to be set between fetching an effect and starting it.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/LightningBoltRenderer.h"
#include "game/Templates/EffectTemplates.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Utils/ParticleController.h"
#include "game/Vfx/ArrowRain.h"
#include "game/Vfx/ArrowRainMove.h"
#include "game/Vfx/LightningMain.h"
#include "game/Vfx/MarkAnimation.h"
#include "tests/game/units/BattleFixture.h"

namespace units_test {
namespace {

using Velto::ArrowRain;
using Velto::ArrowRainMove;
using Velto::LightningMain;
using Velto::MarkAnimation;

class BattleEffectsTest : public BattleFixture {
protected:
    // A Red statue that survives the strikes (500 health) at x along the line z = 10.
    Unit& Enemy(float x, float health = 500.0f) {
        return SpawnAt(*red, "Statue", glm::vec3(x, 0.0f, 10.0f), Stats(0.0f, 1.0f, health, 0.0f, 0.0f));
    }
    static float HealthOf(const Unit& unit) { return unit.Health()->CurrentHealth(); }

    template <class T>
    std::vector<T*> Active() {
        // Effects lying deactivated in the pool don't appear in the result, so an empty list means
        // that none is in play, not that none exists.
        return world().Scenes().FindObjectsOfType<T>();
    }
};

TEST_F(BattleEffectsTest, ChainLightningStrikesOneMoreThanMaxTargetsInListOrderSkippingTheDead) {
    struct Case {
        const char* name;
        int maxTargets;
        int enemies;
        int deadAt;  // index of an enemy dead before the walk reaches it, or -1
        std::vector<bool> struck;
    };
    // The walk makes maxTargets + 1 strikes. With max 2 and four alive, enemies 0, 1 and 2 are hit
    // and 3 is spared; with enemy 1 dead, the three strikes go to 0, 2 and 3. The last case has
    // six strikes for two enemies and simply ends after the second.
    const Case cases[] = {
        {"four alive, max 2", 2, 4, -1, {true, true, true, false}},
        {"the dead one is skipped, not counted", 2, 5, 1, {true, false, true, true, false}},
        {"max 0 still strikes once", 0, 3, -1, {true, false, false}},
        {"fewer enemies than strikes", 5, 2, -1, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unit& player = SpawnAt(*blue, "Statue", glm::vec3(0.0f, 0.0f, -10.0f));
        // Units from earlier cases are still in the world at the same places. They don't disturb
        // the result, because the lightning walks the list it is given.
        std::vector<Unit*> enemies;
        for (int i = 0; i < c.enemies; ++i) {
            enemies.push_back(&Enemy(static_cast<float>(i) * 2.0f));
        }
        // 1000 damage against 500 health kills the enemy before the attack starts, so the list
        // holds a dead unit from the outset.
        if (c.deadAt >= 0) {
            enemies[static_cast<std::size_t>(c.deadAt)]->Damagable()->TakeDamage(1000.0f);
        }
        auto& lightning = PoolManager::GetPool(EffectTemplates::Lightning(), glm::vec3(0.0f));
        // Set again in each case, because the pool hands out the same instance that the previous
        // case returned.
        lightning._maxTargets = c.maxTargets;
        lightning.Attack(player, enemies);
        StepSeconds(3.0f);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            if (static_cast<int>(i) == c.deadAt) {
                continue;
            }
            // One strike takes 100, so 400 means exactly one hit; a unit struck twice would fail
            // here too.
            EXPECT_EQ(HealthOf(*enemies[i]), c.struck[i] ? 400.0f : 500.0f) << "enemy " << i;
        }
        EXPECT_FALSE(lightning.gameObject().activeSelf()) << "back in the pool at its end";
        // Still one after every case, which shows that the instance is reused and returned once,
        // not duplicated.
        EXPECT_EQ(PoolManager::PoolCount("LightningMain"), 1);
    }
}

TEST_F(BattleEffectsTest, EachStrikeWaitsItsCooldownWithTheBoltOnItsTargetAndBurstsThere) {
    Unit& player = SpawnAt(*blue, "Statue", glm::vec3(0.0f, 0.0f, -10.0f));
    Unit& first = Enemy(0.0f);
    Unit& second = Enemy(4.0f);
    auto& lightning = PoolManager::GetPool(EffectTemplates::Lightning(), glm::vec3(0.0f));
    lightning._cooldownAttacking = 0.5f;
    lightning.Attack(player, {&first, &second});
    engine::render::LightningBoltRenderer& bolt = *lightning._lightningBoltScript;
    // Checked before any frame has run: Attack itself puts the bolt between the player and the
    // first target.
    EXPECT_EQ(bolt.startObject(), &player.gameObject());
    EXPECT_EQ(bolt.endObject(), &first.gameObject());

    // With a cooldown of 0.5 s the checks fall at 0.45, 0.55 and 1.05 s: just before the first
    // strike, just after it, and just after the second at 1.0.
    StepSeconds(0.45f);
    EXPECT_EQ(HealthOf(first), 500.0f);
    StepSeconds(0.1f);
    EXPECT_EQ(HealthOf(first), 400.0f);
    // The bolt moves on to the next target as soon as the first is hit, so it shows where the
    // coming strike will land.
    EXPECT_EQ(bolt.endObject(), &second.gameObject());
    const std::vector<ParticleController*> bursts = Active<ParticleController>();
    EXPECT_TRUE(std::any_of(bursts.begin(), bursts.end(), [&](ParticleController* p) {
        return p->gameObject().name() == "LightningExplosion" &&
               p->transform().position() == first.transform().position();
    }));
    EXPECT_EQ(HealthOf(second), 500.0f);
    StepSeconds(0.5f);
    EXPECT_EQ(HealthOf(second), 400.0f);
    EXPECT_EQ(lightning.Strikes(), 2);
}

TEST_F(BattleEffectsTest, LightningTakenBackToThePoolMidWaitStrikesNoMore) {
    Unit& player = SpawnAt(*blue, "Statue", glm::vec3(0.0f, 0.0f, -10.0f));
    Unit& enemy = Enemy(0.0f);
    auto& lightning = PoolManager::GetPool(EffectTemplates::Lightning(), glm::vec3(0.0f));
    lightning.Attack(player, {&enemy});
    Step();
    // Taken back one frame into the wait, before the first strike is due. The wait has to end with
    // it, or the enemy would lose health during the second that follows.
    PoolManager::SetPool(lightning);
    StepSeconds(1.0f);
    EXPECT_EQ(HealthOf(enemy), 500.0f);
}

TEST_F(BattleEffectsTest, ArrowRainRisesBurstsTwiceAtTheTopAndItsArrowsLandOnTheUnit) {
    Unit& target = Enemy(3.0f);
    const glm::vec3 from(0.0f, 1.0f, 0.0f);
    auto& rain = PoolManager::GetPool(EffectTemplates::ArrowRain(), from);
    rain.Init(target);
    StepSeconds(0.25f);
    EXPECT_GT(rain.transform().position().y, from.y);
    EXPECT_LT(rain.transform().position().y, from.y + 15.0f);
    EXPECT_TRUE(Active<ArrowRainMove>().empty());

    // Brings the total to 0.51 s, just past the end of the climb, so the bursts and the arrows
    // have only now appeared.
    StepSeconds(0.26f);
    const glm::vec3 top = from + glm::vec3(0.0f, 15.0f, 0.0f);
    int burstsAtTop = 0;
    for (ParticleController* p : Active<ParticleController>()) {
        // The comparison yields 0 or 1, so the sum counts the explosions that sit exactly at the
        // top.
        burstsAtTop += p->gameObject().name() == "ArrowRainExplosion" && p->transform().position() == top;
    }
    EXPECT_EQ(burstsAtTop, 2);
    EXPECT_EQ(Active<ArrowRainMove>().size(), static_cast<std::size_t>(rain._countArrow));
    // The rain is back in the pool while its arrows still fly, so they can't depend on it being
    // active.
    EXPECT_FALSE(rain.gameObject().activeSelf());
    EXPECT_EQ(PoolManager::PoolCount("ArrowRain"), 1);

    // The unit steps aside mid-flight: the arrows follow it.
    StepSeconds(0.2f);
    const glm::vec3 moved(6.0f, 0.0f, 12.0f);
    target.transform().SetPosition(moved);
    // Collected while the arrows are in flight, since the search no longer finds them after
    // landing. The pointers stay usable because landed arrows go to the pool and aren't destroyed.
    const std::vector<ArrowRainMove*> arrows = Active<ArrowRainMove>();
    StepSeconds(0.5f);
    EXPECT_TRUE(Active<ArrowRainMove>().empty());
    EXPECT_EQ(PoolManager::PoolCount("ArrowRainMove"), rain._countArrow);
    for (ArrowRainMove* arrow : arrows) {
        const glm::vec3 landed = arrow->transform().position();
        EXPECT_NEAR(landed.x, moved.x, 1e-3f);
        EXPECT_NEAR(landed.y, moved.y, 1e-3f);
        EXPECT_NEAR(landed.z, moved.z, 1e-3f);
    }
}

TEST_F(BattleEffectsTest, AnArrowCurvesAboveTheStraightLineAndLooksAtItsTarget) {
    Unit& target = Enemy(0.0f);
    const glm::vec3 from(0.0f, 10.0f, 0.0f);
    auto& arrow = PoolManager::GetPool(EffectTemplates::ArrowRainArrow(), from);
    // Slows the flight so that the arrow is still under way after half a second, where its height
    // and direction can be compared.
    arrow._timeSpeedMove = 1.0f;
    arrow.Setup(target.transform());
    StepSeconds(0.5f);
    const glm::vec3 now = arrow.transform().position();
    const glm::vec3 to = target.transform().position();
    // The control point sits at least 3.5 above the start, so the curve runs above the chord.
    const float along = glm::dot(now - from, glm::normalize(to - from)) / glm::length(to - from);
    // The arrow's position is projected on the straight line to find the point beside it. With the
    // target at (0, 0, 10) and an arrow at (0, 8, 5), the share is 0.35 and the line's height
    // there 10 - 3.5 = 6.5, so the arrow is 1.5 above it.
    const glm::vec3 onChord = from + (to - from) * along;
    EXPECT_GT(now.y, onChord.y + 0.5f);
    // For unit vectors a dot product above 0.999 means that the directions differ by less than
    // about 2.6 degrees.
    EXPECT_GT(glm::dot(arrow.transform().forward(), glm::normalize(to - now)), 0.999f);
}

TEST_F(BattleEffectsTest, ARainTakenBackBeforeItsTopLetsNoArrowsFly) {
    Unit& target = Enemy(0.0f);
    auto& rain = PoolManager::GetPool(EffectTemplates::ArrowRain(), glm::vec3(0.0f));
    rain.Init(target);
    StepSeconds(0.2f);
    PoolManager::SetPool(rain);
    StepSeconds(1.0f);
    // No pool under these names means that no arrow or explosion was ever fetched, which says more
    // than an empty list of active ones.
    EXPECT_FALSE(PoolManager::HasPool("ArrowRainMove"));
    EXPECT_FALSE(PoolManager::HasPool("ArrowRainExplosion"));
}

TEST_F(BattleEffectsTest, MarkerPulsesToOneAndAHalfAndBackEvery0_35sAndRestsAtItsFirstScaleWhenHidden) {
    auto& mark = PoolManager::GetPool(EffectTemplates::Mark(), glm::vec3(0.0f));
    const glm::vec3 first = mark.transform().localScale();
    EXPECT_EQ(mark._increaseScale, first * 1.5f);
    struct Point {
        float at;
        float scale;
    };
    // One direction of the pulse takes 0.35 s, so odd multiples fall on the peak and even ones on
    // the first scale.
    const Point points[] = {{0.35f, 1.5f}, {0.70f, 1.0f}, {1.05f, 1.5f}, {1.40f, 1.0f}};
    float elapsed = 0.0f;
    for (const Point& p : points) {
        // Times in the table count from the start, so the clock moves on by the difference only.
        StepSeconds(p.at - elapsed);
        elapsed = p.at;
        SCOPED_TRACE(p.at);
        EXPECT_NEAR(mark.transform().localScale().x, first.x * p.scale, 0.03f);
    }
    // From 1.40 s this is 0.2 s into a rising half, so the marker is clearly larger than its first
    // scale when it is hidden.
    StepSeconds(0.2f);  // mid-pulse
    EXPECT_GT(mark.transform().localScale().x, first.x * 1.05f);
    mark.gameObject().SetActive(false);
    // The scale is back at once, with no frame in between, and must be exact, since a remainder
    // would become the base of the next pulse.
    EXPECT_EQ(mark.transform().localScale(), first);
    StepSeconds(0.3f);
    EXPECT_EQ(mark.transform().localScale(), first);
    // Shown again it starts from its first scale.
    mark.gameObject().SetActive(true);
    // A fresh pulse reaches its peak after 0.35 s. One resumed from where it was hidden would
    // already be on its way down.
    StepSeconds(0.35f);
    EXPECT_NEAR(mark.transform().localScale().x, first.x * 1.5f, 0.03f);
}

}  // namespace
}  // namespace units_test
