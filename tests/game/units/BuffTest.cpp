/*
 * Drives timed buffs on pooled units and checks what they do to health, behaviour state and auras.
 * A test spawns a unit, hands its BuffReceiver a buff made by one of the static helpers, and moves
 * the world clock with Step or StepSeconds. Results come back three ways: listeners on the unit's
 * health record hits and heals, the receiver tells which buffs are active, and UnitVfxsContainer
 * gives the aura instance that belongs to a template. Where buffs are added, the test first steps
 * 0.6 s after the spawn, so that the unit's appearance is over before anything is timed.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/Buff/BlockBuff.h"
#include "game/Buff/PoisonBuff.h"
#include "game/Buff/RecoveryBuff.h"
#include "game/Buff/StunBuff.h"
#include "game/Buff/UnitBuffReceiver.h"
#include "game/Pool/PoolManager.h"
#include "game/Templates/EffectTemplates.h"
#include "game/Utils/ParticleController.h"
#include "game/Vfx/UnitVfxsContainer.h"
#include "tests/game/units/BattleFixture.h"

namespace units_test {
namespace {

using Velto::BlockBuff;
using Velto::EBuff;
using Velto::PoisonBuff;
using Velto::RecoveryBuff;
using Velto::StunBuff;

// Far from both towers and from each other's reach unless a test places them close.
const glm::vec3 kField(30.0f, 0.0f, 0.0f);

// A one-shot effect that counts how many instances were ever built (the pool builds one when it has none).
int gHealEffectsBuilt = 0;
// One play is short: 0.2 s of emission plus a lifetime of 0.2 s ends it after about 0.4 s, well
// within the second between two recovery ticks.
engine::TemplateRef<ParticleController> HealEffect() {
    return engine::Template("TestHealEffect", [](engine::GameObject& root) {
        ++gHealEffectsBuilt;
        auto& system = root.AddComponent<engine::render::ParticleSystem>();
        system.playOnAwake = false;
        system.duration = 0.2f;
        system.startLifetime = 0.2f;
        root.AddComponent<ParticleController>();
    });
}

// Expected healths in these tests start from the Statue's 100. It deals no damage and does not
// walk, so changes in its health come from the buffs and from the test's own Reduce calls.
class BuffTest : public BattleFixture {
protected:
    // The base call creates the towers that the spawns need. The counter is a global that outlives
    // each test's fixture object, so without the reset a test's expected count would depend on
    // which tests ran before it.
    void SetUp() override {
        BattleFixture::SetUp();
        gHealEffectsBuilt = 0;
    }

    // The clock moves with the steps, so everything read within one frame gets the same value.
    // That is why a tick's time and a removal's time can be compared with exact equality.
    float Now() { return world().GetClock().time(); }

    // The damage goes through the unit's own Damagable. A test that wants to watch the styling of
    // the hits builds its PoisonBuff by hand with a wrapper instead.
    static std::shared_ptr<PoisonBuff> Poison(Unit& unit, int seconds, float damage) {
        return std::make_shared<PoisonBuff>(EBuff::Poisoning, unit.Damagable(), seconds, damage, "PoisonIcon",
                                            engine::Gradient(), EffectTemplates::Poison());
    }
    // Takes the watched damagable rather than a unit, because the unit that receives the stun and
    // the one the stun watches may differ, as in the test with the dead fighter.
    static std::shared_ptr<StunBuff> Stun(const std::shared_ptr<IDamagable>& watched, int seconds) {
        return std::make_shared<StunBuff>(EBuff::Stun, watched, seconds, EffectTemplates::Stun());
    }
    static std::shared_ptr<BlockBuff> Block(Unit& unit, int seconds) {
        return std::make_shared<BlockBuff>(EBuff::Block, unit.Damagable(), seconds, EffectTemplates::Block());
    }
    // The percentage is of the maximum health and in whole percents: 10 on a unit of 100 heals 10
    // per tick, whatever its current health.
    static std::shared_ptr<RecoveryBuff> Recovery(Unit& unit, int seconds, float percent) {
        return std::make_shared<RecoveryBuff>(EBuff::Recovery, unit.Health(), seconds, percent, HealEffect(),
                                              &unit.transform());
    }

    // Casting to a reference throws std::bad_cast if the receiver is of another type, which fails
    // the test instead of reading a wrong object.
    static const std::vector<std::shared_ptr<Velto::IBuff>>& Buffs(Unit& unit) {
        return dynamic_cast<Velto::UnitBuffReceiver&>(*unit.BuffReceiver()).ActiveBuffs();
    }

    // The unit's instance of an aura, or nullptr when it never had one.
    static ParticleController* Aura(Unit& unit, const engine::TemplateRef<ParticleController>& aura) {
        // The container is dereferenced without a check, so the unit's template must have one
        // among its children.
        return unit.GetComponentInChildren<Velto::UnitVfxsContainer>(true)->GetVfx(aura);
    }
    // An aura that was hidden stays in the container as an inactive instance, so both a missing
    // instance and an inactive one count as not shown.
    static bool Shown(Unit& unit, const engine::TemplateRef<ParticleController>& aura) {
        ParticleController* vfx = Aura(unit, aura);
        return vfx != nullptr && vfx->gameObject().activeInHierarchy();
    }

    // Steps frame by frame until the unit holds no buff of the kind; the time it went, or -1 after `limit`.
    float StepUntilGone(Unit& unit, EBuff kind, float limit) {
        // The limit is relative and the end is absolute, as is the returned time: callers subtract
        // their own start to get a duration.
        const float end = Now() + limit;
        while (Now() < end) {
            // Steps before it looks, so a buff that is already absent still costs one frame.
            Step();
            if (!unit.BuffReceiver()->IsActiveBuff(kind)) {
                return Now();
            }
        }
        // Clock times are not negative, so a caller can tell this timeout from a real time by
        // checking for a value above 0.
        return -1.0f;
    }

    // The two vectors run in parallel: the same index in both means the same hit.
    struct Hits {
        std::vector<float> times;
        std::vector<float> damages;
    };
    // The listener keeps a reference to the caller's record and is not removed, so the record must
    // outlive every later health change of the unit.
    void RecordHits(Unit& unit, Hits& hits) {
        unit.Health()->OnChangeHealth().Add([this, &hits](float damage) {
            hits.times.push_back(Now());
            hits.damages.push_back(damage);
        });
    }
};

// The ticks fall near 1, 2 and 3 s and take the health from 100 over 90 and 80 to 70.
TEST_F(BuffTest, APoisonOfThreeSecondsHitsAtAboutEachSecondAndGoesWithItsThirdTick) {
    Unit& unit = SpawnAt(*blue, "Statue", kField);
    StepSeconds(0.6f);
    Hits hits;
    RecordHits(unit, hits);
    const float start = Now();
    unit.BuffReceiver()->Add(Poison(unit, 3, 10.0f));
    ASSERT_TRUE(Shown(unit, EffectTemplates::Poison()));
    EXPECT_EQ(Aura(unit, EffectTemplates::Poison())->transform().localPosition(),
              glm::vec3(0.0f, 2.0f, 0.0f));

    const float gone = StepUntilGone(unit, EBuff::Poisoning, 5.0f);
    ASSERT_EQ(hits.times.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // A tick can come only on a frame, so its time may miss the whole second slightly; the
        // tolerance absorbs that.
        EXPECT_NEAR(hits.times[static_cast<std::size_t>(i)] - start, static_cast<float>(i + 1), 0.1f) << i;
        EXPECT_EQ(hits.damages[static_cast<std::size_t>(i)], 10.0f);
    }
    EXPECT_EQ(gone, hits.times.back());  // removed in the pass of its last tick
    EXPECT_EQ(unit.Health()->CurrentHealth(), 70.0f);
    EXPECT_FALSE(Shown(unit, EffectTemplates::Poison()));
    // The poison went at about 3 s, so this runs to about 4.5 s, past the moment at which a fourth
    // tick would have come.
    StepSeconds(1.5f);
    EXPECT_EQ(hits.times.size(), 3u);
}

// Keeps what each hit was styled with, and forwards it to the unit.
class StyledHits final : public IDamagable {
public:
    explicit StyledHits(std::shared_ptr<IDamagable> inner) : _inner(std::move(inner)) {}
    float OffsetDistance() const override { return _inner->OffsetDistance(); }
    float HealthPercentage() const override { return _inner->HealthPercentage(); }
    glm::vec3 GetPosition(const glm::vec3& from) const override { return _inner->GetPosition(from); }
    void TakeDamage(float damage, const std::string& icon, const engine::Gradient* color) override {
        icons.push_back(icon);
        // The gradient arrives as a pointer, so its colour is sampled and stored by value. No
        // gradient is recorded as -1 in each channel, which no real colour equals.
        colors.push_back(color != nullptr ? color->Evaluate(0.0f) : glm::vec4(-1.0f));
        _inner->TakeDamage(damage, icon, color);
    }
    std::vector<std::string> icons;
    std::vector<glm::vec4> colors;

private:
    std::shared_ptr<IDamagable> _inner;
};

// Two ticks of 4 take the health from 100 to 92, which also shows that the wrapper passes the
// damage on.
TEST_F(BuffTest, EveryPoisonHitWearsThePoisonsIconAndColour) {
    Unit& unit = SpawnAt(*blue, "Statue", kField);
    StepSeconds(0.6f);
    // The poison is given this wrapper while the buff itself sits on the unit's receiver, so each
    // hit passes through the recorder on its way to the unit.
    auto styled = std::make_shared<StyledHits>(unit.Damagable());
    const glm::vec4 green(0.2f, 0.9f, 0.1f, 1.0f);
    unit.BuffReceiver()->Add(std::make_shared<PoisonBuff>(EBuff::Poisoning, styled, 2, 4.0f, "SkullIcon",
                                                          engine::Gradient::FromTo(green, green),
                                                          EffectTemplates::Poison()));
    StepUntilGone(unit, EBuff::Poisoning, 3.0f);
    EXPECT_EQ(styled->icons, (std::vector<std::string>{"SkullIcon", "SkullIcon"}));
    ASSERT_EQ(styled->colors.size(), 2u);
    EXPECT_EQ(styled->colors[0], green);
    EXPECT_EQ(styled->colors[1], green);
    EXPECT_EQ(unit.Health()->CurrentHealth(), 92.0f);
}

// The first poison ticks at 1 s and is replaced at 1.5 s. The second then ticks near 2.5, 3.5 and
// 4.5 s with its own damage, and the first one's ticks due at 2 and 3 s do not come.
TEST_F(BuffTest, ASecondPoisonReplacesTheFirstWithItsDamageAndItsFullDuration) {
    Unit& unit = SpawnAt(*blue, "Statue", kField);
    StepSeconds(0.6f);
    Hits hits;
    RecordHits(unit, hits);
    unit.BuffReceiver()->Add(Poison(unit, 3, 10.0f));
    // Half way between two ticks, so a small drift in frame times cannot change how many hits the
    // first poison has made.
    StepSeconds(1.5f);
    ASSERT_EQ(hits.damages, std::vector<float>{10.0f});
    const float second = Now();
    unit.BuffReceiver()->Add(Poison(unit, 3, 5.0f));
    EXPECT_EQ(unit.BuffReceiver()->IsActiveBuff(EBuff::Poisoning), true);
    EXPECT_TRUE(Shown(unit, EffectTemplates::Poison()));

    StepUntilGone(unit, EBuff::Poisoning, 5.0f);
    EXPECT_EQ(hits.damages, (std::vector<float>{10.0f, 5.0f, 5.0f, 5.0f}));
    EXPECT_NEAR(hits.times.back() - second, 3.0f, 0.1f);
    // One instance of the aura the whole time.
    int instances = 0;
    // Counts by template name over the whole container. A second instance would mean that the
    // replacement had spawned a new aura instead of reusing the one already there.
    for (ParticleController* vfx : unit.GetComponentInChildren<Velto::UnitVfxsContainer>(true)->Vfxs()) {
        instances += vfx->gameObject().name() == EffectTemplates::Poison().name() ? 1 : 0;
    }
    EXPECT_EQ(instances, 1);
}

// The target stands 6 away, beyond the Fighter's reach of 1.5, so a fighter free to act would walk
// towards it. That makes the unchanged position and rotation a real sign of the stun.
TEST_F(BuffTest, AStunHoldsTheUnitStillAndWhenItEndsTheUnitIdlesAndSearchesAtOnce) {
    Unit& target = SpawnAt(*red, "Statue", kField + glm::vec3(0.0f, 0.0f, 6.0f));
    Unit& fighter = SpawnAt(*blue, "Fighter", kField);
    StepSeconds(0.6f);
    fighter.BuffReceiver()->Add(Stun(fighter.Damagable(), 2));
    EXPECT_EQ(fighter.CurrentState(), UnitBehaviourState::Waiting);
    ASSERT_TRUE(Shown(fighter, EffectTemplates::Stun()));
    EXPECT_EQ(Aura(fighter, EffectTemplates::Stun())->transform().localPosition(),
              glm::vec3(0.0f, 4.0f, 0.0f));
    const glm::vec3 held = fighter.transform().position();
    const glm::quat facing = fighter.transform().rotation();

    StepSeconds(1.5f);
    EXPECT_EQ(fighter.CurrentState(), UnitBehaviourState::Waiting);
    EXPECT_EQ(fighter.transform().position(), held);
    EXPECT_EQ(fighter.transform().rotation(), facing);

    // The stun lasts 2 s and 1.5 s have passed, so it should end within this limit; a timeout
    // returns -1 and fails here.
    ASSERT_GT(StepUntilGone(fighter, EBuff::Stun, 1.0f), 0.0f);
    EXPECT_EQ(fighter.CurrentState(), UnitBehaviourState::Idle);
    EXPECT_FALSE(Shown(fighter, EffectTemplates::Stun()));
    // A single frame is enough for the search after the stun, so the unit does not wait out any
    // longer search interval.
    Step();
    EXPECT_EQ(fighter.Target(), &target);
    EXPECT_EQ(fighter.CurrentState(), UnitBehaviourState::Move);
}

TEST_F(BuffTest, AStunNeverBringsADeadUnitOutOfDie) {
    Unit& fighter = SpawnAt(*blue, "Fighter", kField);
    // Supplies a living damagable for the second stun, so that the stun cannot end merely because
    // the unit it watches is dead.
    Unit& other = SpawnAt(*blue, "Statue", kField + glm::vec3(4.0f, 0.0f, 0.0f));
    StepSeconds(0.6f);
    fighter.BuffReceiver()->Add(Stun(fighter.Damagable(), 5));
    fighter.Health()->Reduce(1000.0f);  // the death's reset ends the stun
    EXPECT_EQ(fighter.CurrentState(), UnitBehaviourState::Die);
    EXPECT_FALSE(fighter.BuffReceiver()->IsActiveBuff(EBuff::Stun));
    EXPECT_FALSE(Shown(fighter, EffectTemplates::Stun()));

    // A stun given to the corpse, watching a living unit: its enter keeps Die, and it goes at the next pass.
    fighter.BuffReceiver()->Add(Stun(other.Damagable(), 5));
    EXPECT_EQ(fighter.CurrentState(), UnitBehaviourState::Die);
    EXPECT_TRUE(fighter.BuffReceiver()->IsActiveBuff(EBuff::Stun));
    // One frame is far less than the stun's 5 s, so its removal here cannot come from its time
    // running out.
    Step();
    EXPECT_FALSE(fighter.BuffReceiver()->IsActiveBuff(EBuff::Stun));
    EXPECT_EQ(fighter.CurrentState(), UnitBehaviourState::Die);
    EXPECT_FALSE(Shown(fighter, EffectTemplates::Stun()));
}

// The four ticks fall near 1, 2, 3 and 4 s. The first two find full health, then the loss of 35
// leaves 65, and the last two raise it to 75 and 85.
TEST_F(BuffTest, ARecoveryAtFullHealthHealsNothingAndShowsNothingThenHealsItsFixedShareWhenHurt) {
    Unit& unit = SpawnAt(*blue, "Statue", kField);
    StepSeconds(0.6f);
    std::vector<float> heals;
    unit.Health()->OnIncreaseHealth().Add([&heals](float, float heal) { heals.push_back(heal); });
    unit.BuffReceiver()->Add(Recovery(unit, 4, 10.0f));
    StepSeconds(2.1f);  // two ticks at full health
    EXPECT_TRUE(heals.empty());
    // A tick that heals nothing does not even ask for the effect, so no instance has been built
    // yet.
    EXPECT_EQ(gHealEffectsBuilt, 0);

    unit.Health()->Reduce(35.0f);
    StepSeconds(1.0f);
    ASSERT_EQ(heals.size(), 1u);
    EXPECT_FLOAT_EQ(heals[0], 10.0f);  // a tenth of the maximum
    EXPECT_FLOAT_EQ(unit.Health()->CurrentHealth(), 75.0f);
    EXPECT_EQ(gHealEffectsBuilt, 1);
    StepUntilGone(unit, EBuff::Recovery, 2.0f);
    ASSERT_EQ(heals.size(), 2u);
    EXPECT_FLOAT_EQ(heals[1], 10.0f);
}

TEST_F(BuffTest, ABlockIsActiveFromItsAddUntilItsLastTickAndShowsAtTheFeet) {
    Unit& unit = SpawnAt(*blue, "Statue", kField);
    StepSeconds(0.6f);
    const float start = Now();
    unit.BuffReceiver()->Add(Block(unit, 2));
    EXPECT_TRUE(unit.BuffReceiver()->IsActiveBuff(EBuff::Block));
    ASSERT_TRUE(Shown(unit, EffectTemplates::Block()));
    EXPECT_EQ(Aura(unit, EffectTemplates::Block())->transform().localPosition(), glm::vec3(0.0f));
    const float gone = StepUntilGone(unit, EBuff::Block, 3.0f);
    EXPECT_NEAR(gone - start, 2.0f, 0.1f);
    EXPECT_FALSE(Shown(unit, EffectTemplates::Block()));
}

// The poison deals 1 per tick, so the unit stays alive over the 3.5 s; a death would clear the
// buffs and hide their auras.
TEST_F(BuffTest, EveryAuraKeepsPlayingWhileItsBuffLastsAndIsKnownByItsName) {
    Unit& unit = SpawnAt(*blue, "Statue", kField);
    StepSeconds(0.6f);
    unit.BuffReceiver()->Add(Poison(unit, 10, 1.0f));
    unit.BuffReceiver()->Add(Stun(unit.Damagable(), 10));
    unit.BuffReceiver()->Add(Block(unit, 10));
    StepSeconds(3.5f);
    for (const auto* aura :
         {&EffectTemplates::Poison(), &EffectTemplates::Stun(), &EffectTemplates::Block()}) {
        // Compares addresses: the lookup by name must give the very template object that the
        // accessor returns, not an equal copy.
        EXPECT_EQ(EffectTemplates::Find(aura->name()), aura);
        ASSERT_TRUE(Shown(unit, *aura)) << aura->name();
        const engine::render::ParticleSystem* system = Aura(unit, *aura)->System();
        EXPECT_TRUE(system->isPlaying()) << aura->name();
        EXPECT_GT(system->particleCount(), 0) << aura->name();
    }
    EXPECT_EQ(EffectTemplates::Find("NoSuchEffect"), nullptr);
}

// With a duration of 0 the buff is dropped before any damage. The later 1.5 s cover the second at
// which a first tick would have come.
TEST_F(BuffTest, ABuffOfNoSecondsGoesInTheFirstPassWithoutATick) {
    Unit& unit = SpawnAt(*blue, "Statue", kField);
    StepSeconds(0.6f);
    Hits hits;
    RecordHits(unit, hits);
    unit.BuffReceiver()->Add(Poison(unit, 0, 10.0f));
    Step();
    EXPECT_FALSE(unit.BuffReceiver()->IsActiveBuff(EBuff::Poisoning));
    EXPECT_FALSE(Shown(unit, EffectTemplates::Poison()));
    StepSeconds(1.5f);
    EXPECT_TRUE(hits.times.empty());
}

TEST_F(BuffTest, AKillingTickEndsThePassSoNoLaterBuffHealsTheCorpse) {
    Unit& unit = SpawnAt(*blue, "Statue", kField);
    StepSeconds(0.6f);
    // Leaves the unit at 80 so that there is something to heal. At full health a recovery raises
    // no heal event, and the empty list at the end would prove nothing.
    unit.Health()->Reduce(20.0f);
    std::vector<float> heals;
    unit.Health()->OnIncreaseHealth().Add([&heals](float, float heal) { heals.push_back(heal); });
    // Both tick in the same frame, the poison first.
    unit.BuffReceiver()->Add(Poison(unit, 2, 500.0f));
    unit.BuffReceiver()->Add(Recovery(unit, 2, 50.0f));
    StepSeconds(1.2f);
    EXPECT_TRUE(unit.Health()->IsDie());
    EXPECT_EQ(unit.CurrentState(), UnitBehaviourState::Die);
    EXPECT_TRUE(heals.empty());
    EXPECT_TRUE(Buffs(unit).empty());
}

TEST_F(BuffTest, ThePooledUnitsNextLifeStartsWithoutBuffsOrTheirEffects) {
    Unit& unit = SpawnAt(*blue, "Statue", kField);
    StepSeconds(0.6f);
    unit.BuffReceiver()->Add(Poison(unit, 10, 1.0f));
    unit.BuffReceiver()->Add(Block(unit, 10));
    unit.BuffReceiver()->Add(Stun(unit.Damagable(), 10));
    unit.Health()->Reduce(1000.0f);
    EXPECT_TRUE(Buffs(unit).empty());
    // A dead unit returns to the pool 2.5 s after its death, so this goes just past that.
    StepSeconds(2.6f);
    ASSERT_FALSE(unit.gameObject().activeSelf());  // back in the pool

    // A buff that reaches the pooled object goes at its next life's start.
    unit.BuffReceiver()->Add(Poison(unit, 10, 7.0f));
    Unit& again = SpawnAt(*blue, "Statue", kField);
    // The pool must hand back the same object, or the checks below would look at a unit that never
    // held a buff.
    ASSERT_EQ(&again, &unit);
    EXPECT_TRUE(Buffs(again).empty());
    EXPECT_EQ(again.CurrentState(), UnitBehaviourState::Idle);
    for (ParticleController* vfx : again.GetComponentInChildren<Velto::UnitVfxsContainer>(true)->Vfxs()) {
        EXPECT_FALSE(vfx->gameObject().activeSelf()) << vfx->gameObject().name();
    }
    Hits hits;
    RecordHits(again, hits);
    // Long enough for two ticks of the poison given in the pool: had it survived, the health would
    // be 86 instead of 100.
    StepSeconds(2.5f);
    EXPECT_TRUE(hits.times.empty());
    EXPECT_EQ(again.Health()->CurrentHealth(), 100.0f);
}

TEST_F(BuffTest, AnEffectInAUnitsListLoopsUntilHiddenAndIsReplayedFromItsStart) {
    Unit& unit = SpawnAt(*blue, "Statue", kField);
    auto& effects = *unit.GetComponentInChildren<Velto::UnitVfxsContainer>(true);
    // A one-shot burst: on its own it would stop and go back to the pool while the list still holds it.
    const engine::TemplateRef<ParticleController>& burst = EffectTemplates::Hit();
    effects.SpawnVfx(burst, glm::vec3(0.0f, 1.0f, 0.0f));
    ParticleController* held = effects.GetVfx(burst);
    ASSERT_NE(held, nullptr);
    // Far longer than a one-shot burst needs, so it is still active because it was made to loop
    // while the container holds it.
    StepSeconds(3.0f);
    EXPECT_TRUE(held->gameObject().activeInHierarchy());
    EXPECT_EQ(&held->transform().parent()->gameObject(), &effects.gameObject());
    EXPECT_EQ(PoolManager::PoolCount(burst.name()), 0);

    // Hiding keeps the instance in the container, so the next spawn of the same template reuses
    // it, at the new position and with its time back at 0.
    effects.DeactivateVfx(burst);
    effects.SpawnVfx(burst, glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(effects.GetVfx(burst), held);
    EXPECT_EQ(effects.Vfxs().size(), 1u);
    EXPECT_EQ(held->System()->time(), 0.0f);
    EXPECT_EQ(held->transform().localPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
}

}  // namespace
}  // namespace units_test
