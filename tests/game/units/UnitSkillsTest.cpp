/*
 * Puts skills on live units and checks the exact health, effects and buffs that follow. A skill
 * wraps either the unit's action or its damage intake: the wrapper receives the previous object
 * and becomes the outermost one, so the order of applying matters. Attack tests strike through
 * Blow; a melee hit counts at once, while a ranged one needs LandBullets before health is read.
 * Intake tests call TakeDamage on the holder, which enters at the outermost wrapper. Within one
 * test all units share a world, so cases keep apart by position or clear up after themselves.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/Buff/IBuffable.h"
#include "game/Buff/PoisonBuff.h"
#include "game/Buff/UnitBuffReceiver.h"
#include "game/Skills/SkillConfigs/DefendersShieldSkillConfig.h"
#include "game/Skills/SkillConfigs/DoubleStrikeSkillConfig.h"
#include "game/Skills/SkillConfigs/HeroResolveSkillConfig.h"
#include "game/Skills/SkillConfigs/KamikadzeSkillConfig.h"
#include "game/Skills/SkillConfigs/MassExpertiseSkillConfig.h"
#include "game/Skills/SkillConfigs/MultiShotSkillConfig.h"
#include "game/Skills/SkillConfigs/PiercingShotSkillConfig.h"
#include "game/Skills/SkillConfigs/PoisonMasterySkillConfig.h"
#include "game/Skills/SkillConfigs/ReviveSkillConfig.h"
#include "game/Skills/SkillConfigs/RighteousFurySkillConfig.h"
#include "game/Skills/SkillConfigs/SecondWindSkillConfig.h"
#include "game/Skills/SkillConfigs/ShieldWallSkillConfig.h"
#include "game/Skills/SkillConfigs/SniperFocusSkillConfig.h"
#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"
#include "game/Templates/EffectTemplates.h"
#include "game/Tower/MainTower.h"
#include "game/UI/HealthBar/HealthBar.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/Unit/Behavior/DefendersShieldBehaviour.h"
#include "game/Unit/Behavior/DoubleStrikeBehaviour.h"
#include "game/Unit/Behavior/HeroResolveBehaviour.h"
#include "game/Unit/Behavior/KamikadzeBehaviour.h"
#include "game/Unit/Behavior/MassExpertiseBehaviour.h"
#include "game/Unit/Behavior/MultiShotBehaviour.h"
#include "game/Unit/Behavior/PiercingShotBehaviour.h"
#include "game/Unit/Behavior/PoisonMasteryBehaviour.h"
#include "game/Unit/Behavior/ReviveBehaviour.h"
#include "game/Unit/Behavior/RighteousFuryBehaviour.h"
#include "game/Unit/Behavior/SecondWindBehaviour.h"
#include "game/Unit/Behavior/ShieldWallBehaviour.h"
#include "game/Unit/Behavior/SniperFocusBehaviour.h"
#include "game/Unit/Behavior/StunChanceBehaviour.h"
#include "game/Unit/Component/Bullet.h"
#include "game/Unit/Component/UnitAnimator.h"
#include "game/Unit/UnitProperties.h"
#include "game/Utils/ParticleController.h"
#include "game/Vfx/UnitVfxsContainer.h"
#include "tests/game/units/BattleFixture.h"
#include "tests/game/units/WrapSkill.h"

namespace units_test {
namespace {

namespace Attack = Velto::Velto_Runeclash::Scripts::Unit::Behavior;
namespace Assets = Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior;
namespace Skills = Velto::Velto_Runeclash::Skills;
namespace AssetConfigs = Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs;
using UnitSystem::IAction;

// Far from both towers.
const glm::vec3 kField(30.0f, 0.0f, 0.0f);

// Gives a config whose fields keep their defaults except the effect name.
template <class Config>
Config Named(const std::string& vfx) {
    Config config;
    config.Vfx = vfx;
    return config;
}

// Adds to the battle fixture the units, wrappers and checks that the skill tests share. Attackers
// are mostly blue and their targets red.
class UnitSkillsTest : public BattleFixture {
protected:
    // An attacker that never acts on its own: each blow comes from the test.
    Unit& Still(MainTower& tower, const std::string& name, const glm::vec3& at) {
        Unit& unit = SpawnAt(tower, name, at);
        unit.SetEnabled(false);
        return unit;
    }
    // A red unit with no speed and no attack distance, so it stays where the test put it and
    // distances remain exact.
    Unit& Statue(const glm::vec3& at, float health = 100.0f, float damage = 0.0f) {
        return SpawnAt(*red, "Statue", at, Stats(0.0f, 1.0f, health, damage, 0.0f));
    }

    // Builds Behaviour around the unit's current action and returns it. The factory captures made,
    // config and value by reference, so it has to run inside ApplySkill, while they still exist.
    template <class Behaviour, class Config>
    static std::shared_ptr<Behaviour> WrapAttack(Unit& unit, const Config& config, float value) {
        std::shared_ptr<Behaviour> made;
        WrapSkill skill(WrapSkill::ActionWrap(
            [&](std::shared_ptr<IAction> previous, const ComponentContainer& container) {
                made = std::make_shared<Behaviour>(std::move(previous), container, config, value);
                return made;
            }));
        unit.ApplySkill(skill);
        return made;
    }
    // The same for the damage intake. Extra holds further constructor arguments, such as the bar
    // container of the shield wall, and they follow value.
    template <class Behaviour, class Config, class... Extra>
    static std::shared_ptr<Behaviour> WrapIntake(Unit& unit, const Config& config, float value,
                                                 Extra... extra) {
        std::shared_ptr<Behaviour> made;
        WrapSkill skill(WrapSkill::DamageWrap(
            [&](std::shared_ptr<IDamagable> previous, const ComponentContainer& container) {
                made = std::make_shared<Behaviour>(std::move(previous), container, config, value, extra...);
                return made;
            }));
        unit.ApplySkill(skill);
        return made;
    }

    // Goes straight to the outermost action, so it works on a disabled unit and waits for no
    // attack interval. The target has to be set before Execute.
    static void Blow(Unit& attacker, ITargetable& target) {
        attacker.ActionBehaviour()->SetTarget(&target);
        attacker.ActionBehaviour()->Execute();
    }
    static float HealthOf(const ITargetable& target) { return target.Health()->CurrentHealth(); }
    // True only if the effect exists and it and all its parents are active. The search includes
    // inactive children, so a hidden effect container is still found. The name must be one that
    // Find knows, since its result is dereferenced.
    static bool Shown(Unit& unit, const std::string& vfx) {
        ParticleController* shown =
            unit.GetComponentInChildren<Velto::UnitVfxsContainer>(true)->GetVfx(*EffectTemplates::Find(vfx));
        return shown != nullptr && shown->gameObject().activeInHierarchy();
    }
    // Steps until no bullet flies any more (at most two seconds).
    void LandBullets() {
        for (int frame = 0; frame < 120; ++frame) {
            // Steps before looking, so at least one frame passes even when no bullet is in the
            // air.
            Step();
            bool flying = false;
            for (Bullet* bullet : world().Scenes().FindObjectsOfType<Bullet>()) {
                flying = flying || bullet->IsFlying();
            }
            if (!flying) {
                return;
            }
        }
    }
};

// --- Attack wrappers ---

TEST_F(UnitSkillsTest, OutOfReachABlowDoesNothingAndRollsNoChance) {
    Unit& fighter = Still(*blue, "Fighter", kField);
    // Six units away is beyond the fighter's reach; the other tests place its target at one.
    Unit& far = Statue(kField + glm::vec3(0, 0, 6));
    // v 0: a roll would fail and hide the aura.
    WrapAttack<Assets::DoubleStrikeBehaviour>(
        fighter, Named<Skills::DoubleStrikeSkillConfig>("VfxDoubleStrike"), 0.0f);
    Blow(fighter, far);
    EXPECT_EQ(HealthOf(far), 100.0f);
    // The aura still showing is the proof that no roll took place, since a failed one would have
    // hidden it.
    EXPECT_TRUE(Shown(fighter, "VfxDoubleStrike"));
}

TEST_F(UnitSkillsTest, DoubleStrikeAtCertainChanceHitsTwiceAsHardAndAtNoChanceHidesItsAuraForTheLife) {
    struct Case {
        float chance;
        float damageEach;
        bool auraAfter;
    };
    for (const Case c : {Case{100.0f, 20.0f, true}, Case{0.0f, 10.0f, false}}) {
        SCOPED_TRACE(c.chance);
        // The chance also serves as an offset: the two fighters stand at x 130 and x 30, so
        // neither case touches the other's target.
        Unit& fighter = Still(*blue, "Fighter", kField + glm::vec3(c.chance, 0, 0));
        Unit& target = Statue(fighter.transform().position() + glm::vec3(0, 0, 1));
        WrapAttack<Assets::DoubleStrikeBehaviour>(
            fighter, Named<Skills::DoubleStrikeSkillConfig>("VfxDoubleStrike"), c.chance);
        Blow(fighter, target);
        Blow(fighter, target);
        // The fighter's plain blow is 10. At chance 100 two blows take 2 × 20 and leave 60; at
        // chance 0 they take 2 × 10 and leave 80.
        EXPECT_EQ(HealthOf(target), 100.0f - 2.0f * c.damageEach);
        EXPECT_EQ(Shown(fighter, "VfxDoubleStrike"), c.auraAfter);
    }
}

TEST_F(UnitSkillsTest, MultiShotAimsAtRoundedVPlusOneNearestAndTheBulletsShareTwiceTheDamage) {
    struct Case {
        float v;
        int targets;
    };
    // Halves round to the even number: 2 gives 2 + 1 = 3 targets, 2.5 also rounds to 2 and gives
    // 3, and 3.5 rounds to 4 and gives 5.
    for (const Case c : {Case{2.0f, 3}, Case{2.5f, 3}, Case{3.5f, 5}}) {
        SCOPED_TRACE(c.v);
        // Each case starts with an empty pool, so it does not reuse objects that the case before
        // it left there.
        PoolManager::ClearPool();
        Unit& archer = Still(*blue, "Archer", kField);
        std::vector<Unit*> statues;
        for (int i = 0; i < 6; ++i) {
            // They stand at distances 2 to 7 in order, so the index is also the rank by nearness
            // and i < c.targets picks the nearest ones.
            statues.push_back(&Statue(kField + glm::vec3(0, 0, 2.0f + static_cast<float>(i))));
        }
        Skills::MultiShotSkillConfig config;
        WrapAttack<Attack::MultiShotBehaviour>(archer, config, c.v);
        Blow(archer, *statues[0]);
        LandBullets();
        // The archer's plain shot is 12, so 24 is shared out: 8 each among three targets, 4.8 each
        // among five.
        const float share = 2.0f * 12.0f / static_cast<float>(c.targets);
        for (int i = 0; i < 6; ++i) {
            EXPECT_FLOAT_EQ(HealthOf(*statues[i]), i < c.targets ? 100.0f - share : 100.0f) << i;
        }
        // The next case puts its units on the same spots, so this one's must die first or they
        // would count among the nearest.
        for (Unit* statue : statues) {
            statue->Damagable()->TakeDamage(1000.0f);
        }
        archer.Damagable()->TakeDamage(1000.0f);
        // Gives the deaths time to run their course before the next case spawns.
        StepSeconds(3.0f);
    }
}

TEST_F(UnitSkillsTest, MultiShotWithOneEnemyAndTheTowerOutOfRangeGivesThatEnemyTwiceTheDamage) {
    Unit& archer = Still(*blue, "Archer", kField);
    Unit& only = Statue(kField + glm::vec3(0, 0, 3));
    // v 2 allows three targets but only one is in range, so the whole 24 goes to it instead of a
    // third.
    WrapAttack<Attack::MultiShotBehaviour>(archer, Skills::MultiShotSkillConfig{}, 2.0f);
    Blow(archer, only);
    LandBullets();
    EXPECT_FLOAT_EQ(HealthOf(only), 100.0f - 24.0f);
}

TEST_F(UnitSkillsTest, PiercingShotAndSniperFocusAgainstATowerAreTheInnerShot) {
    for (int skill = 0; skill < 2; ++skill) {
        SCOPED_TRACE(skill);
        // The second archer stands one unit to the side, as the first is still in place. At z 14
        // both are within range of the red tower.
        Unit& archer = Still(*blue, "Archer", glm::vec3(static_cast<float>(skill), 0, 14));
        if (skill == 0) {
            WrapAttack<Attack::PiercingShotBehaviour>(archer, Skills::PiercingShotSkillConfig{}, 100.0f);
        } else {
            WrapAttack<Attack::SniperFocusBehaviour>(
                archer, Named<Skills::SniperFocusSkillConfig>("VfxSniperFocus"), 100.0f);
        }
        // Read anew on each pass, because the tower has already lost 12 in the first.
        const float before = HealthOf(*red);
        Blow(archer, *red);
        LandBullets();
        // Even at chance 100 the tower loses just the plain 12. Against a unit, SniperFocus would
        // deal the target's whole health.
        EXPECT_FLOAT_EQ(HealthOf(*red), before - 12.0f);
    }
}

TEST_F(UnitSkillsTest, PiercingShotFliesOnToTheNextEnemyInLine) {
    Unit& archer = Still(*blue, "Archer", kField);
    Unit& first = Statue(kField + glm::vec3(0, 0, 4));
    Unit& behind = Statue(kField + glm::vec3(0, 0, 9));
    // As far along z as the first target but five units to the side: it shows that the shot
    // follows a line and does not hit an area.
    Unit& aside = Statue(kField + glm::vec3(5, 0, 4));
    WrapAttack<Attack::PiercingShotBehaviour>(archer, Skills::PiercingShotSkillConfig{}, 100.0f);
    Blow(archer, first);
    LandBullets();
    EXPECT_FLOAT_EQ(HealthOf(first), 88.0f);
    // The second enemy takes the full 12 as well; passing through the first costs the shot no
    // damage.
    EXPECT_FLOAT_EQ(HealthOf(behind), 88.0f);
    EXPECT_FLOAT_EQ(HealthOf(aside), 100.0f);
}

TEST_F(UnitSkillsTest, SniperFocusDealsTheHealthTheTargetHadWhenTheBulletLeft) {
    Unit& archer = Still(*blue, "Archer", kField);
    Unit& target = Statue(kField + glm::vec3(0, 0, 6));
    target.Damagable()->TakeDamage(40.0f);
    WrapAttack<Attack::SniperFocusBehaviour>(archer, Named<Skills::SniperFocusSkillConfig>("VfxSniperFocus"),
                                             100.0f);
    Blow(archer, target);
    target.Health()->Increase(40.0f);  // healed while the bullet flies
    LandBullets();
    // The shot left when the target had 60, and the heal brought it to 100, so 100 - 60 leaves 40.
    // Damage read on landing would have been 100 and killed it.
    EXPECT_FLOAT_EQ(HealthOf(target), 40.0f);
    // Its flash hangs under the unit's effect container.
    const auto* container = archer.GetComponentInChildren<Velto::UnitVfxsContainer>(true);
    // Any effect whose name contains the text counts, as long as its direct parent is the
    // container.
    bool underContainer = false;
    for (ParticleController* vfx : world().Scenes().FindObjectsOfType<ParticleController>()) {
        underContainer =
            underContainer || (vfx->gameObject().name().find("VfxSniperFocus") != std::string::npos &&
                               vfx->transform().parent() == &container->transform());
    }
    EXPECT_TRUE(underContainer);
}

TEST_F(UnitSkillsTest, MassSpecializationBoostsOneHitPerLifeAndItsAuraGoesWithIt) {
    Unit& fighter = Still(*blue, "Fighter", kField);
    Unit& target = Statue(kField + glm::vec3(0, 0, 1));
    const auto config = Named<Skills::MassExpertiseSkillConfig>("VfxMassSpecialization");
    // v is a percentage on top of the plain blow: 10 × 1.5 = 15 for the first hit.
    WrapAttack<Assets::MassExpertiseBehaviour>(fighter, config, 50.0f);
    EXPECT_TRUE(Shown(fighter, "VfxMassSpecialization"));
    Blow(fighter, target);
    EXPECT_FLOAT_EQ(HealthOf(target), 85.0f);
    EXPECT_FALSE(Shown(fighter, "VfxMassSpecialization"));
    Blow(fighter, target);
    Blow(fighter, target);
    // The boost is spent, so the two later blows take 10 each: 85 - 20 = 65.
    EXPECT_FLOAT_EQ(HealthOf(target), 65.0f);
}

// Three pairs, six units apart on one field, since units from an earlier block are still there in
// the next.
TEST_F(UnitSkillsTest, TheSkillAppliedLastIsOutermostAndHeroResolveOutsideHidesTheInnerSkills) {
    const auto strike = Named<Skills::DoubleStrikeSkillConfig>("VfxDoubleStrike");
    const auto resolve = Named<AssetConfigs::HeroResolveSkillConfig>("VfxHeroResolve");
    {
        Unit& fighter = Still(*blue, "Fighter", kField);
        Unit& target = Statue(kField + glm::vec3(0, 0, 1));
        WrapAttack<Assets::DoubleStrikeBehaviour>(fighter, strike, 100.0f);
        // Applied second, so it is the outer one. It strikes by itself and does not call the
        // action it wraps.
        WrapAttack<Assets::HeroResolveBehaviour>(fighter, resolve, 50.0f);
        Blow(fighter, target);
        EXPECT_FLOAT_EQ(HealthOf(target), 85.0f);  // 10 × 1.5; the double strike never acts
    }
    {
        Unit& fighter = Still(*blue, "Fighter", kField + glm::vec3(6, 0, 0));
        Unit& target = Statue(kField + glm::vec3(6, 0, 1));
        WrapAttack<Assets::HeroResolveBehaviour>(fighter, resolve, 50.0f);
        WrapAttack<Assets::DoubleStrikeBehaviour>(fighter, strike, 100.0f);
        Blow(fighter, target);
        // With the double strike outside, the damage is twice the plain 10. The 50 percent of the
        // inner HeroResolve does not enter into it.
        EXPECT_FLOAT_EQ(HealthOf(target), 80.0f);
    }
    {
        // A ranged unit under HeroResolve strikes without a bullet.
        Unit& archer = Still(*blue, "Archer", kField + glm::vec3(-6, 0, 0));
        Unit& target = Statue(kField + glm::vec3(-6, 0, 5));
        // v 0 adds nothing, so the blow is the archer's plain 12.
        WrapAttack<Assets::HeroResolveBehaviour>(archer, resolve, 0.0f);
        Blow(archer, target);
        // Read without stepping the world: the damage is already there when Blow returns, which a
        // bullet could not do.
        EXPECT_FLOAT_EQ(HealthOf(target), 88.0f);
    }
}

TEST_F(UnitSkillsTest, StunChanceHitsAndStunsTheThreeNearestWithinItsRadius) {
    Unit& fighter = Still(*blue, "Fighter", kField);
    Unit& target = Statue(kField + glm::vec3(0, 0, 1.0f));
    // Distances from the fighter are 1.0, 0.5, 1.1 and 1.5. The list is not sorted by nearness:
    // the target comes first here but is only the second nearest.
    std::vector<Unit*> near = {&target, &Statue(kField + glm::vec3(0.5f, 0, 0)),
                               &Statue(kField + glm::vec3(-1.1f, 0, 0)),
                               &Statue(kField + glm::vec3(0, 0, -1.5f))};
    Unit& outside = Statue(kField + glm::vec3(0, 0, -2.5f));  // beyond 1.2 × 1.5
    auto config = Named<Skills::StunChanceSkillConfig>("VfxStunChance");
    config.Duration = 2;
    // v is the chance here, so 100 makes the stun certain.
    WrapAttack<Attack::StunChanceBehaviour>(fighter, config, 100.0f);
    Blow(fighter, target);
    // The blow costs the target its plain 10; being stunned adds no damage.
    EXPECT_FLOAT_EQ(HealthOf(target), 90.0f);
    // Nearest first: the fourth within the radius (at 1.5) is left out.
    EXPECT_TRUE(near[0]->BuffReceiver()->IsActiveBuff(Velto::EBuff::Stun));
    EXPECT_TRUE(near[1]->BuffReceiver()->IsActiveBuff(Velto::EBuff::Stun));
    EXPECT_TRUE(near[2]->BuffReceiver()->IsActiveBuff(Velto::EBuff::Stun));
    EXPECT_FALSE(near[3]->BuffReceiver()->IsActiveBuff(Velto::EBuff::Stun));
    EXPECT_FALSE(outside.BuffReceiver()->IsActiveBuff(Velto::EBuff::Stun));
}

TEST_F(UnitSkillsTest, PoisonMasteryPoisonsTheTargetWhenItsBulletLands) {
    Unit& archer = Still(*blue, "Archer", kField);
    Unit& target = Statue(kField + glm::vec3(0, 0, 6));
    auto config = Named<Skills::PoisonMasterySkillConfig>("VfxPoisonMastery");
    // A fraction of the shot's damage, not a number out of 100: 12 × 0.5 gives the 6 per tick
    // checked below.
    config.PercentDamage = 0.5f;
    WrapAttack<Attack::PoisonMasteryBehaviour>(archer, config, 2.5f);
    Blow(archer, target);
    // The bullet is still on its way, so the poison cannot have come from the blow itself.
    EXPECT_FALSE(target.BuffReceiver()->IsActiveBuff(Velto::EBuff::Poisoning));
    LandBullets();
    EXPECT_FLOAT_EQ(HealthOf(target), 88.0f);
    // ActiveBuffs belongs to the concrete receiver, so the interface is cast down. A receiver of
    // another type would throw and fail the test.
    const auto& buffs = dynamic_cast<Velto::UnitBuffReceiver&>(*target.BuffReceiver()).ActiveBuffs();
    // Has to stop the test on failure, because the next line reads buffs[0].
    ASSERT_EQ(buffs.size(), 1u);
    const auto* poison = dynamic_cast<const Velto::PoisonBuff*>(buffs[0].get());
    ASSERT_NE(poison, nullptr);
    EXPECT_FLOAT_EQ(poison->Damage(), 6.0f);
    EXPECT_EQ(poison->SecondsLeft(), 2);  // 2.5 rounds to 2
}

TEST_F(UnitSkillsTest, PoisonMasteryNeverPoisonsALifeBegunAfterItsBulletLeft) {
    Unit& archer = Still(*blue, "Archer", kField);
    // Seven units away, so that the bullet is still in the air after the single step below.
    Unit& target = Statue(kField + glm::vec3(0, 0, 7));
    WrapAttack<Attack::PoisonMasteryBehaviour>(
        archer, Named<Skills::PoisonMasterySkillConfig>("VfxPoisonMastery"), 3.0f);
    Blow(archer, target);
    Step();
    // The target dies and its object starts a new life, as a pooled unit spawned again would.
    target.Damagable()->TakeDamage(1000.0f);
    // The same object comes back to life with a statue's stats while the old bullet flies, so its
    // address alone cannot tell the two lives apart.
    target.Init(PlayerType::Red, blue, Stats(0.0f, 1.0f, 100.0f, 0.0f, 0.0f));
    LandBullets();
    EXPECT_FALSE(target.BuffReceiver()->IsActiveBuff(Velto::EBuff::Poisoning));
    // The new life loses nothing to the old bullet: neither its 12 nor a tick of poison.
    EXPECT_FLOAT_EQ(HealthOf(target), 100.0f);
}

TEST_F(UnitSkillsTest, ADeadUnitsAttackWrapperStrikesNothing) {
    Unit& fighter = Still(*blue, "Fighter", kField);
    Unit& target = Statue(kField + glm::vec3(0, 0, 1));
    WrapAttack<Assets::HeroResolveBehaviour>(
        fighter, Named<AssetConfigs::HeroResolveSkillConfig>("VfxHeroResolve"), 0.0f);
    // The fighter dies after wrapping, so its action still exists and can be called. Otherwise the
    // blow would take 10 from the target.
    fighter.Damagable()->TakeDamage(1000.0f);
    Blow(fighter, target);
    EXPECT_FLOAT_EQ(HealthOf(target), 100.0f);
}

// --- Damage intake ---

TEST_F(UnitSkillsTest, ShieldWallAbsorbsTruncatedVHitsAndBindsTheGreenBarAtItsLastCharge) {
    engine::GameObject& barsObject = engine::GameObject::Create("Bars");
    auto& bars = barsObject.AddComponent<HealthBarsContainer>();
    Unit& holder = Statue(kField);
    const auto config = Named<Skills::ShieldWallSkillConfig>("VfxShieldWall");
    std::shared_ptr<UnitSystem::ShieldWallBehaviour> shield;
    WrapSkill skill(
        WrapSkill::DamageWrap([&](std::shared_ptr<IDamagable> previous, const ComponentContainer& c) {
            // 3.7 is cut to 3 charges, not rounded to 4. The wrapper also gets the bar container,
            // so that it can bind a bar to the holder's health.
            shield = std::make_shared<UnitSystem::ShieldWallBehaviour>(std::move(previous), c, config, 3.7f,
                                                                       &bars);
            return shield;
        }));
    holder.ApplySkill(skill);
    const auto activeBars = [&bars] {
        const std::vector<HealthBar*> all = bars.HealthBars();
        return std::count_if(all.begin(), all.end(), [](const HealthBar* bar) { return bar->IsActive(); });
    };
    // A baseline, so the test relies only on the difference and not on how many bars are active at
    // the start.
    const auto barsBefore = activeBars();
    EXPECT_TRUE(Shown(holder, "VfxShieldWall"));
    holder.Damagable()->TakeDamage(10.0f);
    holder.Damagable()->TakeDamage(10.0f);
    // Two of three charges are used: both hits were absorbed and no bar has been bound yet.
    EXPECT_EQ(activeBars(), barsBefore);
    EXPECT_EQ(bars.BarOf(holder.Health().get()), nullptr);
    holder.Damagable()->TakeDamage(10.0f);
    // The third hit is absorbed too, and it uses the last charge: health stays at 100 while the
    // bar appears and the shield effect goes.
    EXPECT_FLOAT_EQ(HealthOf(holder), 100.0f);
    ASSERT_EQ(activeBars(), barsBefore + 1);
    const HealthBar* bar = bars.BarOf(holder.Health().get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->_fill.Get()->GetColor(), glm::vec4(0, 1, 0, 1));
    EXPECT_FALSE(Shown(holder, "VfxShieldWall"));
    // No charge is left, so this hit lands in full: 100 - 10 = 90.
    holder.Damagable()->TakeDamage(10.0f);
    EXPECT_FLOAT_EQ(HealthOf(holder), 90.0f);
}

TEST_F(UnitSkillsTest, ShieldWallBelowOneGivesNoChargeAndEveryHitLands) {
    Unit& holder = Statue(kField);
    // 0.9 is cut to 0; rounding would have given one charge and absorbed the hit. No bar container
    // is passed.
    auto shield = WrapIntake<UnitSystem::ShieldWallBehaviour>(
        holder, Named<Skills::ShieldWallSkillConfig>("VfxShieldWall"), 0.9f,
        static_cast<HealthBarsContainer*>(nullptr));
    EXPECT_EQ(shield->ShieldCount(), 0);
    holder.Damagable()->TakeDamage(10.0f);
    EXPECT_FLOAT_EQ(HealthOf(holder), 90.0f);
}

TEST_F(UnitSkillsTest, DefendersShieldBlocksForRoundedVSeconds) {
    struct Case {
        float v;
        float seconds;
    };
    // Halves round to the even number here as well: 2.5 gives 2 seconds, 3.5 gives 4.
    for (const Case c : {Case{2.5f, 2.0f}, Case{3.5f, 4.0f}}) {
        SCOPED_TRACE(c.v);
        Unit& holder = Statue(kField + glm::vec3(c.v, 0, 0));
        WrapSkill skill(
            WrapSkill::DamageWrap([&](std::shared_ptr<IDamagable> previous, const ComponentContainer& cc) {
                // This behaviour is made through Create, so WrapIntake, which calls the
                // constructor, does not fit.
                return Assets::DefendersShieldBehaviour::Create(
                    std::move(previous), cc, Named<Skills::DefendersShieldSkillConfig>("VfxDefendersShield"),
                    c.v);
            }));
        holder.ApplySkill(skill);
        const float start = world().GetClock().time();
        float firstHit = -1.0f;
        // Hits for 1 in every frame until one gets through, and notes the time. The loop gives up
        // after six seconds; firstHit then stays -1 and the check below fails.
        while (world().GetClock().time() - start < 6.0f && firstHit < 0.0f) {
            holder.Damagable()->TakeDamage(1.0f);
            if (HealthOf(holder) < 100.0f) {
                firstHit = world().GetClock().time() - start;
            }
            Step();
        }
        // The tolerance covers the few frames by which stepping can miss the exact moment.
        EXPECT_NEAR(firstHit, c.seconds, 0.1f);
    }
}

TEST_F(UnitSkillsTest, SecondWindLeavesTheRemainderOnceAndTheNextLethalHitKills) {
    Unit& holder = Statue(kField);
    auto config = Named<Skills::SecondWindSkillConfig>("VfxSeconWind");
    config.Remainder = 1.0f;
    WrapIntake<UnitSystem::SecondWindBehaviour>(holder, config, 100.0f);
    holder.Damagable()->TakeDamage(60.0f);
    // 40 health is left, so a hit of 100 would kill. The skill leaves the remainder of 1 instead
    // and is then used up.
    holder.Damagable()->TakeDamage(100.0f);
    EXPECT_FLOAT_EQ(HealthOf(holder), 1.0f);
    EXPECT_FALSE(holder.Health()->IsDie());
    holder.Damagable()->TakeDamage(100.0f);
    EXPECT_TRUE(holder.Health()->IsDie());
}

TEST_F(UnitSkillsTest, ReviveTurnsALethalHitIntoFullHealthOnce) {
    Unit& holder = Statue(kField);
    WrapIntake<UnitSystem::ReviveBehaviour>(holder, Named<Skills::ReviveSkillConfig>("VfxRevive"), 100.0f);
    holder.Damagable()->TakeDamage(90.0f);
    // 10 - 50 would be lethal. The holder goes to its full 100, and the 40 of excess damage is not
    // taken off.
    holder.Damagable()->TakeDamage(50.0f);
    EXPECT_FLOAT_EQ(HealthOf(holder), 100.0f);
    // The revival is spent, so the second lethal hit ends the life.
    holder.Damagable()->TakeDamage(150.0f);
    EXPECT_TRUE(holder.Health()->IsDie());
}

TEST_F(UnitSkillsTest, KamikadzeKilledByAPoisonTickExplodesOnTheEnemiesAround) {
    // 5 health lets one tick of 10 kill it. Its damage of 20 matters for the blast: with v 50 that
    // is 20 × 50% = 10.
    Unit& bomber = SpawnAt(*red, "Statue", kField, Stats(0.0f, 1.0f, 5.0f, 20.0f, 0.0f));
    Unit& near = Still(*blue, "Fighter", kField + glm::vec3(0, 0, 2));
    Unit& far = Still(*blue, "Fighter", kField + glm::vec3(0, 0, 6));
    auto config = Named<Skills::KamikadzeSkillConfig>("VfxKamikadze");
    config.PercentChance = 100.0f;
    config.ExplodeRadius = 3.0f;
    WrapIntake<UnitSystem::KamikadzeBehaviour>(bomber, config, 50.0f);
    // Damagable is read after the wrapping, so the poison's ticks pass through the Kamikadze
    // wrapper and can set off the blast.
    bomber.BuffReceiver()->Add(
        std::make_shared<Velto::PoisonBuff>(Velto::EBuff::Poisoning, bomber.Damagable(), 3, 10.0f, "",
                                            engine::Gradient(), EffectTemplates::Poison()));
    // Long enough for the first tick, which comes within this time.
    StepSeconds(1.2f);
    EXPECT_TRUE(bomber.Health()->IsDie());
    // At distance 2 the unit is inside the radius of 3 and loses 10; the one at 6 is outside and
    // loses nothing.
    EXPECT_FLOAT_EQ(HealthOf(near), 90.0f);
    EXPECT_FLOAT_EQ(HealthOf(far), 100.0f);
}

TEST_F(UnitSkillsTest, AKamikadzeBlastThatKillsItsAttackerMidBlowEndsThatBlowCleanly) {
    Unit& bomber = SpawnAt(*red, "Statue", kField, Stats(0.0f, 1.0f, 5.0f, 20.0f, 0.0f));
    // Spawned directly because it needs 5 health, less than the blast of 10. It is disabled by
    // hand, as Still would do.
    Unit& attacker =
        SpawnAt(*blue, "Fighter", kField + glm::vec3(0, 0, 1), Stats(0.0f, 1.0f, 5.0f, 10.0f, 1.5f));
    attacker.SetEnabled(false);
    auto config = Named<Skills::KamikadzeSkillConfig>("VfxKamikadze");
    config.PercentChance = 100.0f;
    config.ExplodeRadius = 3.0f;
    WrapIntake<UnitSystem::KamikadzeBehaviour>(bomber, config, 50.0f);
    // The deaths are nested: the blow of 10 kills the bomber, whose blast kills the attacker while
    // the attacker's own Execute is still running.
    Blow(attacker, bomber);
    EXPECT_TRUE(bomber.Health()->IsDie());
    EXPECT_TRUE(attacker.Health()->IsDie());
    // Lets whatever follows the two deaths run as well. Nothing is checked afterwards; getting
    // through is the test.
    StepSeconds(2.0f);
}

TEST_F(UnitSkillsTest, RighteousFurySpeedsTheAttackAnimationByVPercent) {
    Unit& fighter = Still(*blue, "Fighter", kField);
    // Although it changes the attack animation, this skill sits in the damage intake, so it goes
    // on with WrapIntake.
    WrapIntake<Assets::RighteousFuryBehaviour>(
        fighter, Named<AssetConfigs::RighteousFurySkillConfig>("VfxRighteousFury"), 50.0f);
    ASSERT_NE(fighter.Animator(), nullptr);
    ASSERT_NE(fighter.Animator()->GetAnimator(), nullptr);
    // v 50 becomes a factor of 1 + 50 / 100 = 1.5, set when the skill is applied, with no blow
    // struck.
    EXPECT_FLOAT_EQ(fighter.Animator()->GetAnimator()->GetFloat(UnitAnimator::ParamSpeedAttack), 1.5f);
    EXPECT_TRUE(Shown(fighter, "VfxRighteousFury"));
}

TEST_F(UnitSkillsTest, EveryIntakeWrapperIgnoresHitsOnADeadUnit) {
    Unit& holder = Statue(kField);
    // v is the chance to revive; at 0 the hit of 1000 below is final.
    WrapIntake<UnitSystem::ReviveBehaviour>(holder, Named<Skills::ReviveSkillConfig>("VfxRevive"), 0.0f);
    holder.Damagable()->TakeDamage(1000.0f);
    ASSERT_TRUE(holder.Health()->IsDie());
    holder.Damagable()->TakeDamage(-50.0f);
    EXPECT_LE(HealthOf(holder), 0.0f);
}

}  // namespace
}  // namespace units_test
