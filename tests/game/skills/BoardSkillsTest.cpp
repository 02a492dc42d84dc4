/*
 * Picks skills in a running round and reads what they change on the dice holders, the tower's
 * health, the reward and the experience. A pick goes from the selected skills to the provider,
 * which listens from the start of the scene and applies it; wave ends and restarts reach it over
 * the event bus. Holders outlive a round in a pool, so many checks are about which holders a pick
 * reaches and about nothing being left after the restart.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ResultOwnerSystem/ResultOwnerIndicatorViewer.h"
#include "game/ResultOwnerSystem/Timer.h"
#include "game/Skills/SkillManager.h"
#include "game/Utils/ParticleController.h"
#include "tests/game/skills/SkillsFixture.h"

namespace skills_test {
namespace {

using ResultOwnerSystem::ResultOwner;

using BoardSkillsTest = SkillsFixture;

// Pairs a skill with the getter of the one ratio it must set; the member pointer lets one loop
// serve the four skills.
struct RatioCase {
    SkillType type;
    float (ResultOwner::*ratio)() const;
};

const RatioCase kRatios[] = {
    {SkillType::Damage, &ResultOwner::RatioDamage},
    {SkillType::SpeedMove, &ResultOwner::RatioSpeed},
    {SkillType::Adrenaline, &ResultOwner::RatioSpeedAttack},
    {SkillType::Blacksmith, &ResultOwner::RatioHealth},
};

// Gives the four ratios a known value other than 1.2, so that a later 1.2 can only come from the
// pick.
void SetAllRatios(ResultOwner& holder, float ratio) {
    holder.SetBonusDamage(ratio);
    holder.SetMoveSpeed(ratio);
    holder.SetAttackSpeed(ratio);
    holder.SetRatioHealth(ratio);
}

// Nothing here asks for the provider before the picks: the scene built it and it listens from the start.
TEST_F(BoardSkillsTest, ARatioSkillAt20SetsItsRatioTo1Point2OnEveryHolderWhateverItWas) {
    ResultOwner& first = OnBoard(1);
    ResultOwner& second = OnBoard(2);
    for (const RatioCase& c : kRatios) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Two different starting values tell setting from multiplying: 3.0 and 0.5 times 1.2 would
        // be 3.6 and 0.6, while both holders must read 1 + 20 / 100 = 1.2.
        SetAllRatios(first, 3.0f);
        SetAllRatios(second, 0.5f);
        Pick(c.type, 20.0f);
        for (ResultOwner* holder : {&first, &second}) {
            EXPECT_FLOAT_EQ((holder->*c.ratio)(), 1.2f) << "set, not multiplied";
            // The other three ratios must not have become 1.2, which catches a skill that writes
            // to the wrong one.
            for (const RatioCase& other : kRatios) {
                if (other.type != c.type) {
                    EXPECT_NE((holder->*other.ratio)(), 1.2f) << static_cast<int>(other.type);
                }
            }
        }
    }
}

// A value of 25 shortens by a quarter: 4 * (1 - 0.25) = 3. The timer must follow the holder, or
// the die would still attack at the old pace.
TEST_F(BoardSkillsTest, CooldownAt25TurnsFourSecondsIntoThreeAlsoForADiePlacedLater) {
    ResultOwner& onBoard = OnBoard(1);
    onBoard.SetCooldown(4.0f);
    ASSERT_FALSE(onBoard.IndicatorViewer()->IsEnabledEffect());
    Pick(SkillType::Cooldown, 25.0f);
    EXPECT_FLOAT_EQ(onBoard.Cooldown(), 3.0f);
    EXPECT_FLOAT_EQ(onBoard.GetTimer()->Cooldown(), 3.0f);
    EXPECT_TRUE(onBoard.IndicatorViewer()->IsEnabledEffect());

    ResultOwner& later = PlaceDie(2);
    // The later die starts from its own configured cooldown and gets the same factor of 0.75.
    EXPECT_FLOAT_EQ(later.Cooldown(), ConfiguredCooldown(2) * 0.75f);
    EXPECT_FLOAT_EQ(later.GetTimer()->Cooldown(), later.Cooldown());
    EXPECT_TRUE(later.IndicatorViewer()->IsEnabledEffect());
    // Applied a second time, the factor would give 3 * 0.75 = 2.25.
    EXPECT_FLOAT_EQ(onBoard.Cooldown(), 3.0f) << "the later die does not shorten the others again";
}

// Holders stay listed from round to round and wait in the pool between them. A pick reaches a pooled holder
// brought back in the same round, not one first made after it; and nothing of the round is left on any
// holder for the next, also on one that stayed in the pool the whole round.
TEST_F(BoardSkillsTest, PooledHoldersCarryTheRoundsPickAndNoHolderKeepsItIntoTheNextRound) {
    ResultOwner& one = OnBoard(1);
    ResultOwner& two = OnBoard(2);
    // Ends the round in which both holders were made, so that they wait inactive in the pool when
    // the picks come.
    NextRound();
    ASSERT_FALSE(one.gameObject().activeSelf());
    ASSERT_FALSE(two.gameObject().activeSelf());

    Pick(SkillType::Damage, 20.0f);
    Pick(SkillType::Cooldown, 25.0f);
    EXPECT_FLOAT_EQ(two.RatioDamage(), 1.2f) << "set while in the pool";
    // Comparing addresses proves that the pooled holder came back and no new one was made.
    EXPECT_EQ(&PlaceDie(1), &one);
    EXPECT_FLOAT_EQ(one.RatioDamage(), 1.2f);
    ResultOwner& three = PlaceDie(3);
    EXPECT_FLOAT_EQ(three.RatioDamage(), 1.0f) << "made after the pick";
    StepSeconds(1.1f);

    NextRound();
    // Goes through the listed holders, including the second, which was not placed in this round
    // and so could be missed by a cleanup done on return to the pool.
    for (ResultOwner* holder : Board().GetResultOwners()) {
        SCOPED_TRACE(holder->gameObject().name());
        EXPECT_FLOAT_EQ(holder->RatioDamage(), 1.0f);
        EXPECT_FALSE(holder->IndicatorViewer()->IsEnabledEffect());
    }
    EXPECT_EQ(&PlaceDie(2), &two);
    EXPECT_FLOAT_EQ(two.RatioDamage(), 1.0f);
    // Without the skill a die placed again gets its plain configured cooldown.
    EXPECT_FLOAT_EQ(two.Cooldown(), ConfiguredCooldown(2));
    EXPECT_EQ(&PlaceDie(1), &one);
    EXPECT_FLOAT_EQ(one.Cooldown(), ConfiguredCooldown(1));
    EXPECT_FALSE(Selected().IsSkillSelected(SkillType::Cooldown));
}

// The second pick has another value on purpose: if it counted, the ratio would be 1.5 and two
// skills would be listed.
TEST_F(BoardSkillsTest, ADuplicatePickChangesNothing) {
    ResultOwner& holder = OnBoard(1);
    Pick(SkillType::Damage, 20.0f);
    Pick(SkillType::Damage, 50.0f);
    EXPECT_FLOAT_EQ(holder.RatioDamage(), 1.2f);
    EXPECT_EQ(Selected().GetAll().size(), 1u);
}

// The healing effect's template: counts what it builds and where.
class HealEffects {
public:
    // The template's callback keeps a pointer to this object, so it must outlive the templates it
    // hands out; the tests hold it as a local for their whole body.
    engine::Template Template() {
        return engine::Template("HealVfx", [this](engine::GameObject& root) { built.push_back(&root); });
    }
    // Pointers to objects owned by the scene, in the order in which they were built.
    std::vector<engine::GameObject*> built;
};

TEST_F(BoardSkillsTest, AutoRepairHealsAtEachWaveEndOnlyWhileTheTowerIsHurt) {
    HealEffects effects;
    // Replaces the configured effects with the counting template, so that an effect played can be
    // told from none.
    Provider().SetVfxSource([&effects](const ISkill&) { return effects.Template(); });
    IHealth& health = *BlueTower().Health();
    const float full = health.InitialHealth();
    Pick(SkillType::AutoRepairBase, 10.0f);

    struct WaveCase {
        float damageBefore;   // share of the initial health taken before the wave ends
        float healthAfter;    // share left after the wave's heal
        std::size_t effects;  // played so far
    };
    // The rows build on each other, with 0.1 healed per wave: 1 - 0.3 + 0.1 = 0.8, then 0.9, then
    // 1.0, then nothing. The last row would reach 0.95 + 0.1 = 1.05 and is capped at 1. The effect
    // count grows exactly where something was healed.
    const WaveCase cases[] = {
        {0.0f, 1.0f, 0},   // at full health: nothing, no effect
        {0.3f, 0.8f, 1},   //
        {0.0f, 0.9f, 2},   //
        {0.0f, 1.0f, 3},   //
        {0.0f, 1.0f, 3},   // full again
        {0.05f, 1.0f, 4},  // capped at the initial health
    };
    for (const WaveCase& c : cases) {
        health.Reduce(c.damageBefore * full);
        Bus().DispatchEvent(GameEvent::RoundEnemyWaveReady);
        EXPECT_FLOAT_EQ(health.CurrentHealth(), c.healthAfter * full) << c.healthAfter;
        EXPECT_EQ(effects.built.size(), c.effects);
    }
    ASSERT_FALSE(effects.built.empty());
    EXPECT_EQ(effects.built.back()->transform().position(), BlueTower().transform().position());

    // Left with the round: the next round's wave ends heal nothing.
    Bus().DispatchEvent(GameEvent::RoundRequestRestart);
    // Hurt again after the restart, since an unhurt tower would not be healed anyway and the check
    // would prove nothing.
    health.Reduce(0.5f * full);
    Bus().DispatchEvent(GameEvent::RoundEnemyWaveReady);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 0.5f * full);
    EXPECT_EQ(effects.built.size(), 4u);
}

// Counted relative to the handlers already there. A handler left behind would heal in later
// rounds, and one added by the duplicate pick would heal twice per wave.
TEST_F(BoardSkillsTest, AutoRepairHoldsOneWaveHandlerAndDropsItWithTheRound) {
    const std::size_t before = Bus().HandlerCount(GameEvent::RoundEnemyWaveReady);
    Pick(SkillType::AutoRepairBase, 10.0f);
    EXPECT_EQ(Bus().HandlerCount(GameEvent::RoundEnemyWaveReady), before + 1);
    Bus().DispatchEvent(GameEvent::RoundRequestRestart);
    EXPECT_EQ(Bus().HandlerCount(GameEvent::RoundEnemyWaveReady), before);
    Pick(SkillType::AutoRepairBase, 10.0f);
    Pick(SkillType::AutoRepairBase, 20.0f);
    EXPECT_EQ(Bus().HandlerCount(GameEvent::RoundEnemyWaveReady), before + 1);
}

// The share is taken from the initial health and not from what is left: 0.5 + 0.2 = 0.7, where a
// share of the remaining half would give 0.6.
TEST_F(BoardSkillsTest, RestoreBaseHealsOnceByItsShareOfTheInitialHealthAtTheTower) {
    HealEffects effects;
    Provider().SetVfxSource([&effects](const ISkill&) { return effects.Template(); });
    IHealth& health = *BlueTower().Health();
    const float full = health.InitialHealth();
    health.Reduce(0.5f * full);
    Pick(SkillType::RestoreBase, 20.0f);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 0.7f * full);
    ASSERT_EQ(effects.built.size(), 1u);
    EXPECT_EQ(effects.built[0]->transform().position(), BlueTower().transform().position());
    // A wave end must add nothing, which sets this skill apart from the repair at wave ends.
    Bus().DispatchEvent(GameEvent::RoundEnemyWaveReady);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 0.7f * full) << "once, at the pick";
}

// The live effects of that name.
std::vector<engine::GameObject*> Shown(engine::World& world, const std::string& name) {
    std::vector<engine::GameObject*> shown;
    for (ParticleController* effect : world.Scenes().FindObjectsOfType<ParticleController>()) {
        if (effect->gameObject().name() == name) {
            shown.push_back(&effect->gameObject());
        }
    }
    return shown;
}

// Uses the catalogue's own skills and effects instead of the counting template, so the names in
// the configuration are checked too.
TEST_F(BoardSkillsTest, TheCataloguesTowerHealsPlayTheEffectTheirConfigurationNamesAtTheTower) {
    const struct {
        SkillType type;
        const char* effect;
        bool atWaveEnd;
    } cases[] = {{SkillType::RestoreBase, "VfxRestoreBase", false},
                 {SkillType::AutoRepairBase, "VfxAutoRepairBase", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        const std::shared_ptr<ISkill> skill =
            SceneService<Velto::Velto_Runeclash::Skills::SkillManager>().GetSpellByType(c.type);
        ASSERT_NE(skill, nullptr);
        IHealth& health = *BlueTower().Health();
        // The tower is hurt first because the repair at a wave end plays no effect at full health.
        health.Reduce(0.4f * health.InitialHealth());
        Selected().AddSkill(skill);
        // One skill plays at the pick itself, the other waits for the wave to end.
        if (c.atWaveEnd) {
            Bus().DispatchEvent(GameEvent::RoundEnemyWaveReady);
        }
        const std::vector<engine::GameObject*> shown = Shown(world(), c.effect);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->transform().position(), BlueTower().transform().position());
        StepSeconds(2.0f);
        EXPECT_TRUE(Shown(world(), c.effect).empty()) << "back in its pool once played";
    }
}

// Both values become a factor of one plus the percentage: 25 gives 1.25 and 50 gives 1.5.
TEST_F(BoardSkillsTest, RewardAndExperienceSkillsSetTheirMultipliers) {
    Pick(SkillType::HandOfMidas, 25.0f);
    EXPECT_FLOAT_EQ(Reward().Modifier(), 1.25f);
    Pick(SkillType::XpBoost, 50.0f);
    EXPECT_FLOAT_EQ(Players().RatioReward(), 1.5f);
    EXPECT_FALSE(screens.skillFeedback);
}

// Picks of different kinds, two of them under a category, are followed by a restart, after which
// neither the selection nor its effects may remain.
TEST_F(BoardSkillsTest, AfterLeavingTheRoundNothingIsSelectedAndTheRewardIsPlain) {
    OnBoard(1);
    Pick(SkillType::HandOfMidas, 25.0f);
    Pick(SkillType::Damage, 20.0f);
    Pick(SkillType::ShieldWall, 3.0f, SkillCategoryType::Blue);
    Pick(SkillType::Regeneration, 3.0f, SkillCategoryType::Green);
    Bus().DispatchEvent(GameEvent::RoundRequestRestart);
    // Asks for the types 1 to 49 by number, not just for the four picked, so a stray entry is
    // found as well.
    for (int type = 1; type <= 49; ++type) {
        EXPECT_FALSE(Selected().IsSkillSelected(static_cast<SkillType>(type))) << type;
    }
    for (int category = 1; category <= 6; ++category) {
        EXPECT_TRUE(Selected().GetSpellByType(static_cast<SkillCategoryType>(category)).empty()) << category;
    }
    EXPECT_FLOAT_EQ(Reward().Modifier(), 1.0f);
    EXPECT_FLOAT_EQ(Board().GetOwner(1)->RatioDamage(), 1.0f);
}

// Disposing twice must remove the restart handler one time, hence exactly one fewer; the pick that
// follows then leaves the ratio at 1.
TEST_F(BoardSkillsTest, ADisposedProviderHearsNoMorePicksNorRestarts) {
    ResultOwner& holder = OnBoard(1);
    const std::size_t restarts = Bus().HandlerCount(GameEvent::RoundRequestRestart);
    Provider().Dispose();
    Provider().Dispose();
    EXPECT_EQ(Bus().HandlerCount(GameEvent::RoundRequestRestart), restarts - 1);
    Pick(SkillType::Damage, 20.0f);
    EXPECT_FLOAT_EQ(holder.RatioDamage(), 1.0f);
}

}  // namespace
}  // namespace skills_test
