/*
 * Plays short fights and checks their timing and results: when blows and bullets land, which
 * target a unit takes, and what a unit carries from one life in the pool to the next. Units are
 * spawned through the fixture's towers, and the clock is stepped to just before or just after an
 * expected moment. Skills reach a unit through the manager given to its tower's Init, so that call
 * has to come before the spawn. A unit can be chosen as a target about half a second after it
 * appears, so several tests wait 0.6 s before they bring in its opponent.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/Buff/UnitBuffReceiver.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Templates/BulletTemplateBuilder.h"
#include "game/Unit/Behavior/MeleeClassic.h"
#include "game/Unit/Component/Bullet.h"
#include "game/Unit/Component/UnitAnimator.h"
#include "game/Unit/UnitProperties.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "tests/game/units/BattleFixture.h"
#include "tests/game/units/FakeSkill.h"

namespace units_test {
namespace {

using Velto::Velto_Runeclash::Skills::SelectedSkillsManager;
using Velto::Velto_Runeclash::Skills::SkillTriggerType;
using Velto::Velto_Runeclash::Skills::SkillType;

// Far from both towers, so nobody is drawn to them.
const glm::vec3 kField(30.0f, 0.0f, 0.0f);

class CombatTest : public BattleFixture {};

// The health left is the Statue's 100 minus 10 for each blow landed within the given seconds.
struct BlowCase {
    float attackSpeed;
    float seconds;
    float healthLeft;
};

class BlowTimingTest : public BattleFixture, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(BlowTimingTest, BlowsComeAtTheAttackAnimationsPaceAndDealTheFullDamage) {
    Unit& target = SpawnAt(*red, "Statue", kField + glm::vec3(0.0f, 0.0f, 1.0f));
    StepSeconds(0.6f);  // ready to be chosen
    // Changes the attack speed alone, so the damage per blow stays the Fighter's 10.
    UnitStats stats = units.DefaultStats("Fighter");
    stats.AttackSpeed = GetParam().attackSpeed;
    SpawnAt(*blue, "Fighter", kField, stats);
    // The blow lands half way through each cycle of 1 s / attack speed.
    StepSeconds(GetParam().seconds);
    EXPECT_EQ(target.Health()->CurrentHealth(), GetParam().healthLeft);
}

// At speed 1 blows land near 0.5 and 1.5 s, so 0.45 s sees none, 0.6 s one and 1.6 s two. At speed
// 2 they land near 0.25, 0.75 and 1.25 s, so 1.6 s sees three and the fourth is still to come.
INSTANTIATE_TEST_SUITE_P(Speeds, BlowTimingTest,
                         ::testing::Values(BlowCase{1.0f, 0.45f, 100.0f}, BlowCase{1.0f, 0.6f, 90.0f},
                                           BlowCase{1.0f, 1.6f, 80.0f}, BlowCase{2.0f, 1.6f, 70.0f}));

// The fighter's first blow lands near 0.5 s, about when it becomes ready itself, so it must have
// picked its target and begun its swing while not yet ready.
TEST_F(CombatTest, ANewUnitMayStrikeBeforeItCanBeChosen) {
    Unit& statue = SpawnAt(*blue, "Statue", kField + glm::vec3(0.0f, 0.0f, 1.0f));
    StepSeconds(0.6f);
    Unit& fighter = SpawnAt(*red, "Fighter", kField);
    StepSeconds(0.45f);
    EXPECT_FALSE(fighter.IsReady());
    StepSeconds(0.15f);
    EXPECT_EQ(statue.Health()->CurrentHealth(), 90.0f);
    EXPECT_TRUE(fighter.IsReady());
}

TEST_F(CombatTest, TheWalkingSpeedIsTheTemplatesAndTheSpawnsSpeedOnlyDrivesTheAnimation) {
    UnitStats fast = units.DefaultStats("Fighter");
    fast.MoveSpeed = 10.0f;
    Unit& fighter = SpawnAt(*blue, "Fighter", kField, fast);
    EXPECT_EQ(fighter.Agent()->speed, 3.0f);
    EXPECT_EQ(fighter.Animator()->GetAnimator()->GetFloat(UnitAnimator::ParamMoveSpeed), 10.0f);
    EXPECT_EQ(fighter.Properties()->MoveSpeed, 10.0f);

    // It walks at 3 per second towards the enemy tower.
    StepSeconds(0.1f);
    // Measured from 0.1 s on, so the frames in which the unit finds its goal and sets off do not
    // shorten the distance.
    const glm::vec3 start = fighter.transform().position();
    StepSeconds(1.0f);
    EXPECT_NEAR(glm::distance(fighter.transform().position(), start), 3.0f, 0.1f);
}

TEST_F(CombatTest, AUnitAttackingTheTowerLooksAgainAfterEveryBlow) {
    // In reach of the Red tower's aim line (z = 20, radius 5, reach 1.5).
    Unit& fighter = SpawnAt(*blue, "Fighter", glm::vec3(3.0f, 0.0f, 14.0f));
    StepSeconds(1.0f);
    ASSERT_EQ(fighter.CurrentState(), UnitBehaviourState::Attack);
    ASSERT_EQ(fighter.Target(), red);
    EXPECT_LT(red->Health()->CurrentHealth(), 1000.0f);
    // An enemy appears beside it; after its appearance, the next blow's search turns the fighter to it.
    Unit& newcomer = SpawnAt(*red, "Statue", glm::vec3(3.0f, 0.0f, 13.0f));
    // Covers the newcomer's half second of appearing plus a full one-second attack cycle, so at
    // least one blow, and the search after it, comes once the newcomer can be chosen.
    StepSeconds(1.7f);
    EXPECT_EQ(fighter.Target(), &newcomer);
    // The workload counts the units that have this one as their target, here the single fighter.
    EXPECT_EQ(newcomer.Workload(), 1);
}

// The death is reported and the unit leaves its tower's list within the Reduce call itself, before
// any further step; the return to the pool comes later.
TEST_F(CombatTest, ADeadUnitLeavesItsTowerAtOnceAndGoesBackToThePool2point5SecondsLater) {
    Unit& victim = SpawnAt(*red, "Statue", kField);
    int diedEvents = 0;
    int unitDied = 0;
    victim.OnDied().Add([&](Unit&) { ++diedEvents; });
    red->UnitDied().Add([&](Unit& unit) {
        EXPECT_EQ(&unit, &victim);
        ++unitDied;
    });
    Step();
    victim.Health()->Reduce(500.0f);
    EXPECT_EQ(victim.CurrentState(), UnitBehaviourState::Die);
    EXPECT_EQ(diedEvents, 1);
    EXPECT_EQ(unitDied, 1);
    EXPECT_TRUE(red->Units().empty());
    EXPECT_FALSE(victim.IsReady());

    // 2.4 s and then 0.2 s more bracket the 2.5 s delay: still active before it, inactive and
    // counted in the pool after it.
    StepSeconds(2.4f);
    EXPECT_TRUE(victim.gameObject().activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(victim.gameObject().activeSelf());
    EXPECT_EQ(PoolManager::PoolCount("Statue"), 1);
    // Going back to the pool must not raise the death event a second time.
    EXPECT_EQ(diedEvents, 1);
}

TEST_F(CombatTest, APooledUnitsSecondLifeStartsCleanAndReleasesNoTargetOfItsFirst) {
    auto skillsBus = std::make_shared<Velto::GlobalGameEventBus>();
    SelectedSkillsManager skills(skillsBus);
    // A second Init replaces the null skills manager from SetUp, so that units spawned from here
    // on take their skills from this one.
    blue->Init(1000, PlayerType::Blue, red, &skills);
    auto wrapper = std::make_shared<FakeSkill>(SkillType::DoubleStrike, SkillTriggerType::OnAttack);
    skills.AddSkill(wrapper);

    Unit& target = SpawnAt(*red, "Statue", kField + glm::vec3(0.0f, 0.0f, 1.0f));
    StepSeconds(0.6f);
    Unit& first = SpawnAt(*blue, "Brave", kField);
    // Shows that the first life really had a wrapped action; without it, the plain action of the
    // second life would prove nothing.
    ASSERT_NE(dynamic_cast<CountingAction*>(first.ActionBehaviour().get()), nullptr);
    StepSeconds(0.3f);
    ASSERT_EQ(first.Target(), &target);
    ASSERT_EQ(target.Workload(), 1);
    first.Health()->Reduce(1000.0f);  // its death releases the target
    EXPECT_EQ(target.Workload(), 0);
    StepSeconds(2.6f);
    ASSERT_FALSE(first.gameObject().activeSelf());

    skillsBus->DispatchEvent(Velto::GameEvent::RoundRequestRestart);  // the selection is emptied
    Unit& second = SpawnAt(*blue, "Brave", kField);
    // The test rests on reuse: the same object must come back, now in its second life, with the
    // health, workload, target and state of a new unit.
    ASSERT_EQ(&second, &first);
    EXPECT_EQ(second.LifeCount(), 2);
    EXPECT_EQ(second.Health()->CurrentHealth(), 100.0f);
    EXPECT_FALSE(second.Health()->IsDie());
    EXPECT_EQ(second.Workload(), 0);
    EXPECT_EQ(second.Target(), nullptr);
    EXPECT_EQ(second.CurrentState(), UnitBehaviourState::Idle);
    EXPECT_NE(dynamic_cast<UnitSystem::MeleeClassic*>(second.ActionBehaviour().get()), nullptr);
    EXPECT_FALSE(second.BuffReceiver()->IsActiveBuff(Velto::EBuff::Stun));

    // Its first search picks the same enemy: counted once, not lowered for the last life.
    StepSeconds(0.1f);
    EXPECT_EQ(second.Target(), &target);
    EXPECT_EQ(target.Workload(), 1);
}

// The unit is removed 0.2 s into its appearance and time runs on to 0.7 s, past the moment at
// which it would have become ready.
TEST_F(CombatTest, AUnitRemovedWhileAppearingNeverBecomesReadyLater) {
    Unit& unit = SpawnAt(*blue, "Statue", kField);
    StepSeconds(0.2f);
    blue->RemoveAllUnits();
    StepSeconds(0.5f);
    EXPECT_FALSE(unit.IsReady());

    Unit& again = SpawnAt(*blue, "Statue", kField);
    ASSERT_EQ(&again, &unit);
    // The new life counts its own appearance from the start: not ready at 0.35 s, ready at 0.55 s.
    StepSeconds(0.35f);
    EXPECT_FALSE(again.IsReady());
    StepSeconds(0.2f);
    EXPECT_TRUE(again.IsReady());
}

TEST_F(CombatTest, WhenTheEnemyTowerFallsTheWinnersCelebrateStopAndCanNoLongerBeChosen) {
    Unit& fighter = SpawnAt(*blue, "Fighter", kField);
    SpawnAt(*red, "Statue", glm::vec3(-30.0f, 0.0f, 0.0f));
    StepSeconds(0.7f);
    ASSERT_TRUE(fighter.IsReady());
    ASSERT_EQ(fighter.CurrentState(), UnitBehaviourState::Move);

    // More than the tower's 1000 health, so it falls in one blow; its units are gone and the
    // winners are no longer ready before the next step.
    red->Health()->Reduce(5000.0f);
    EXPECT_TRUE(red->Units().empty());
    EXPECT_FALSE(fighter.IsReady());
    EXPECT_EQ(fighter.TowerEnemy(), nullptr);
    StepSeconds(0.3f);
    EXPECT_EQ(fighter.Animator()->GetAnimator()->currentStateName(), "Win");
    EXPECT_EQ(fighter.CurrentState(), UnitBehaviourState::Idle);
    // Taken after the fighter has stopped, so the position can be compared exactly a second later.
    const glm::vec3 standing = fighter.transform().position();
    StepSeconds(1.0f);
    EXPECT_EQ(fighter.transform().position(), standing);
}

// The wrapping follows the template's list, not the set of its types: a type listed twice wraps
// twice, while a skill with another trigger or a type not listed leaves the action alone.
TEST_F(CombatTest, SkillsWrapInSelectionOrderOncePerListedTypeAndOtherTriggersChangeNothing) {
    SelectedSkillsManager skills(std::make_shared<Velto::GlobalGameEventBus>());
    blue->Init(1000, PlayerType::Blue, red, &skills);
    auto attack = std::make_shared<FakeSkill>(SkillType::DoubleStrike, SkillTriggerType::OnAttack);
    auto crit = std::make_shared<FakeSkill>(SkillType::FortressResilience, SkillTriggerType::OnCrit);
    auto level = std::make_shared<FakeSkill>(SkillType::HeroResolve, SkillTriggerType::OnLevelComplete);
    auto unlisted = std::make_shared<FakeSkill>(SkillType::MultiShot, SkillTriggerType::OnAttack);
    skills.AddSkill(attack);
    skills.AddSkill(crit);
    skills.AddSkill(level);
    skills.AddSkill(unlisted);

    Unit& unit = SpawnAt(*blue, "Brave", kField);
    EXPECT_EQ(attack->Wraps, 2);
    EXPECT_EQ(unlisted->Wraps, 0);
    EXPECT_EQ(crit->Wraps, 0);
    EXPECT_EQ(level->Wraps, 0);
    // Peels the layers from the outside in: two counting wrappers around the plain melee action.
    auto* outer = dynamic_cast<CountingAction*>(unit.ActionBehaviour().get());
    ASSERT_NE(outer, nullptr);
    auto* inner = dynamic_cast<CountingAction*>(outer->Inner.get());
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(dynamic_cast<UnitSystem::MeleeClassic*>(inner->Inner.get()), nullptr);
}

class BulletTest : public BattleFixture {
protected:
    // The callback writes through the caller's pointer on arrival, so the counter must live until
    // the bullet has landed.
    Bullet& Launch(Unit& target, float speed, int* callbacks) {
        const auto bullet = BulletTemplateBuilder::Build("TestBullet", engine::render::kWhite, speed);
        Bullet& made = PoolManager::GetPool(bullet, kField + glm::vec3(0.0f, 1.0f, 0.0f));
        made.Init(target.Damagable(), 7.0f, [callbacks] { ++*callbacks; });
        return made;
    }
};

// The path from height 1 to height 2 over 10 units is about 10.05 long, so at 10/s it takes about
// 1 s: not landed at 0.8 s, landed at 1.1 s. The damage of 7 leaves 93.
TEST_F(BulletTest, ABulletFliesToWhereItsTargetStoodAtHeight2AndHitsOnArrival) {
    Unit& target = SpawnAt(*red, "Statue", kField + glm::vec3(0.0f, 0.0f, 10.0f));
    int callbacks = 0;
    Bullet& bullet = Launch(target, 10.0f, &callbacks);
    EXPECT_EQ(bullet.TargetPoint(), kField + glm::vec3(0.0f, 2.0f, 10.0f));
    StepSeconds(0.8f);
    EXPECT_EQ(target.Health()->CurrentHealth(), 100.0f);
    StepSeconds(0.3f);
    EXPECT_EQ(target.Health()->CurrentHealth(), 93.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_EQ(PoolManager::PoolCount("TestBullet"), 1);
    StepSeconds(1.0f);
    EXPECT_EQ(callbacks, 1);
}

// At 1/s the path of about 4.12 takes 4.12 s. The target is reborn after 2.7 s and the check comes
// at 4.2 s, so the bullet lands during the second life of the same object, at the very place where
// it stands.
TEST_F(BulletTest, ABulletLandingOnATargetThatDiedInFlightStillArrivesButHurtsNobody) {
    Unit& target = SpawnAt(*red, "Statue", kField + glm::vec3(0.0f, 0.0f, 4.0f));
    int callbacks = 0;
    Bullet& bullet = Launch(target, 1.0f, &callbacks);
    target.Health()->Reduce(1000.0f);
    StepSeconds(2.7f);
    // The dead target's object has gone back to the pool and begun a new life before the bullet lands.
    Unit& reborn = SpawnAt(*red, "Statue", kField + glm::vec3(0.0f, 0.0f, 4.0f));
    ASSERT_EQ(&reborn, &target);
    StepSeconds(1.5f);
    EXPECT_FALSE(bullet.IsFlying());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(reborn.Health()->CurrentHealth(), 100.0f);
}

// The shot leaves near 0.5 s and needs about 0.3 s for 6 units at 20/s. At 0.55 s it is still in
// the air, and at 1.05 s its 12 damage has left 88, before the second shot near 1.5 s.
TEST_F(CombatTest, AnArcherShootsBulletsThatHitFromAfar) {
    Unit& target = SpawnAt(*red, "Statue", kField + glm::vec3(0.0f, 0.0f, 6.0f));
    StepSeconds(0.6f);
    SpawnAt(*blue, "Archer", kField);
    StepSeconds(0.55f);  // the shot leaves half way through the first cycle
    EXPECT_EQ(target.Health()->CurrentHealth(), 100.0f);
    StepSeconds(0.5f);
    EXPECT_EQ(target.Health()->CurrentHealth(), 88.0f);
}

}  // namespace
}  // namespace units_test
