/*
 * Checks the set of skills picked during a round: what it keeps, when it is emptied and which
 * units a pick affects. The first tests drive a SelectedSkillsManager directly on a private event
 * bus, where a RoundRequestRestart event stands for leaving the round. They also cover its
 * subscription to that bus and the input it refuses. The last test boots a real battle and
 * compares units spawned before a pick with units spawned after it, on both towers.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/di/ArgumentNullException.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/Core/Extension/EnumMembers.h"
#include "game/Templates/UnitTemplateLibrary.h"
#include "game/Unit/Unit.h"
#include "tests/game/skills/SkillsFixture.h"
#include "tests/game/units/FakeSkill.h"

namespace skills_test {
namespace {

// ExpectEmpty asks for the skills of each category in this list, so a category missing here would
// go unchecked.
constexpr SkillCategoryType kCategories[] = {SkillCategoryType::General, SkillCategoryType::Orange,
                                             SkillCategoryType::Yellow,  SkillCategoryType::Green,
                                             SkillCategoryType::Blue,    SkillCategoryType::Purple};

// The selection on a bus of its own.
class SelectionTest : public ::testing::Test {
protected:
    // Declared before the manager because members are initialised in declaration order and the
    // manager is constructed from the bus.
    std::shared_ptr<Velto::GlobalGameEventBus> bus = std::make_shared<Velto::GlobalGameEventBus>();
    SelectedSkillsManager selected{bus};

    std::shared_ptr<ValueSkill> Add(SkillType type, SkillCategoryType category = SkillCategoryType::General) {
        auto skill = std::make_shared<ValueSkill>(type, 10.0f, category);
        // The skill is returned even when the manager leaves it out as a repeated type, so the
        // result alone does not prove it was selected.
        selected.AddSkill(skill);
        return skill;
    }
    void Restart() { bus->DispatchEvent(GameEvent::RoundRequestRestart); }

    void ExpectEmpty() {
        // The type, the category and the whole list are asked separately, so a clear that forgot
        // one of the lookups would show up here.
        for (int type = 1; type <= 49; ++type) {
            EXPECT_FALSE(selected.IsSkillSelected(static_cast<SkillType>(type))) << type;
            EXPECT_EQ(selected.GetSpellByType(static_cast<SkillType>(type)), nullptr) << type;
        }
        for (const SkillCategoryType category : kCategories) {
            EXPECT_TRUE(selected.GetSpellByType(category).empty()) << static_cast<int>(category);
        }
        EXPECT_TRUE(selected.GetAll().empty());
        EXPECT_EQ(selected.GetCountActiveSkills(), 0);
    }
};

TEST_F(SelectionTest, SkillsAreKeptInPickOrderByTypeAndByCategory) {
    std::vector<ISkill*> heard;
    // Raw addresses are enough to compare identity and order, since the shared pointers below keep
    // the skills alive to the end of the test.
    selected.AddedNewSkill().Add([&heard](ISkill& skill) { heard.push_back(&skill); });
    const auto damage = Add(SkillType::Damage);
    const auto shield = Add(SkillType::ShieldWall, SkillCategoryType::Blue);
    const auto cooldown = Add(SkillType::Cooldown);
    const auto multi = Add(SkillType::MultiShot, SkillCategoryType::Blue);

    // General and Blue picks alternate on purpose. The category lists must come out as damage,
    // cooldown and shield, multi, which shows that pick order also holds inside a category.
    const std::vector<std::shared_ptr<ISkill>> order{damage, shield, cooldown, multi};
    EXPECT_EQ(selected.GetAll(), order);
    EXPECT_EQ(heard, (std::vector<ISkill*>{damage.get(), shield.get(), cooldown.get(), multi.get()}));
    EXPECT_EQ(selected.GetCountActiveSkills(), 4);
    EXPECT_EQ(selected.GetSpellByType(SkillCategoryType::General),
              (std::vector<std::shared_ptr<ISkill>>{damage, cooldown}));
    EXPECT_EQ(selected.GetSpellByType(SkillCategoryType::Blue),
              (std::vector<std::shared_ptr<ISkill>>{shield, multi}));
    EXPECT_TRUE(selected.GetSpellByType(SkillCategoryType::Green).empty());
    EXPECT_EQ(selected.GetSpellByType(SkillType::Cooldown), cooldown);
    EXPECT_TRUE(selected.IsSkillSelected(SkillType::ShieldWall));
    EXPECT_FALSE(selected.IsSkillSelected(SkillType::SpeedMove));
    EXPECT_EQ(selected.GetSpellByType(SkillType::SpeedMove), nullptr);
}

// A second skill of a selected type must not stop the pick that carries it: it is left out, unheard.
TEST_F(SelectionTest, ATypeAlreadySelectedIsIgnored) {
    int heard = 0;
    selected.AddedNewSkill().Add([&heard](ISkill&) { ++heard; });
    const auto first = Add(SkillType::Damage);
    // The repeat comes in another category, so a manager that filed it by category before noticing
    // the known type would fail the Blue check below.
    EXPECT_NO_THROW(Add(SkillType::Damage, SkillCategoryType::Blue));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(selected.GetAll(), (std::vector<std::shared_ptr<ISkill>>{first}));
    EXPECT_EQ(selected.GetSpellByType(SkillType::Damage), first);
    EXPECT_EQ(selected.GetSpellByType(SkillCategoryType::General).size(), 1u);
    EXPECT_TRUE(selected.GetSpellByType(SkillCategoryType::Blue).empty());
}

TEST_F(SelectionTest, LeavingTheRoundEmptiesItAndTheNextRoundPicksAfresh) {
    // Counted while the manager exists but has picked nothing. The later count of one more shows
    // that it subscribes with its first pick, not in its constructor, and does not subscribe again
    // in the next round.
    const std::size_t before = bus->HandlerCount(GameEvent::RoundRequestRestart);
    Restart();  // before any pick: nothing to clear, nothing heard
    Add(SkillType::Damage);
    Add(SkillType::ShieldWall, SkillCategoryType::Blue);
    Restart();
    ExpectEmpty();

    // Damage was picked last round too. If the restart left its type behind, this pick would be
    // dropped as a repeat and the lookup would not return the new skill.
    const auto again = Add(SkillType::Damage);
    Add(SkillType::Regeneration, SkillCategoryType::Green);
    EXPECT_EQ(selected.GetSpellByType(SkillType::Damage), again);
    // Held once, however many rounds picked.
    EXPECT_EQ(bus->HandlerCount(GameEvent::RoundRequestRestart), before + 1);
    Restart();
    ExpectEmpty();
}

TEST(SelectionLifetimeTest, ItLeavesTheBusWhenItGoes) {
    auto bus = std::make_shared<Velto::GlobalGameEventBus>();
    {
        SelectedSkillsManager selected(bus);
        selected.AddSkill(std::make_shared<ValueSkill>(SkillType::Damage, 10.0f));
        bus->DispatchEvent(GameEvent::RoundRequestRestart);
        // The handler is still there after a restart has been dispatched, so clearing the
        // selection does not end the subscription; only the end of the scope does.
        EXPECT_EQ(bus->HandlerCount(GameEvent::RoundRequestRestart), 1u);
    }
    EXPECT_EQ(bus->HandlerCount(GameEvent::RoundRequestRestart), 0u);
    // With a handler left behind, this dispatch would call into a manager that has been destroyed.
    bus->DispatchEvent(GameEvent::RoundRequestRestart);
}

TEST(SelectionMisuseTest, NoBusNoSkillAndAnEmptyCardAreRefused) {
    try {
        SelectedSkillsManager none(std::shared_ptr<Velto::GlobalGameEventBus>{});
        FAIL() << "a missing bus was accepted";
    } catch (const engine::di::ArgumentNullException& error) {
        // The message must contain the parameter's name, so whoever wires the services can tell
        // which argument was missing.
        EXPECT_NE(std::string(error.what()).find("eventBus"), std::string::npos) << error.what();
    }
    SelectedSkillsManager selected(std::make_shared<Velto::GlobalGameEventBus>());
    EXPECT_THROW(selected.AddSkill(std::shared_ptr<ISkill>{}), std::invalid_argument);
    // A default card carries no picked skill, and it is refused with the same exception as a null
    // skill.
    EXPECT_THROW(selected.AddSkill(Velto::SkillUpgradeCardConfig{}), std::invalid_argument);
    Velto::SkillUpgradeCardConfig card;
    card.PickedSkill = std::make_shared<ValueSkill>(SkillType::Charge, 10.0f);
    selected.AddSkill(card);
    // The card's own skill object is selected, not a copy, so the pointers compare equal.
    EXPECT_EQ(selected.GetSpellByType(SkillType::Charge), card.PickedSkill);
}

// The real scene, with the first enemy listing the attack skill the blue units list.
class SelectionInBattleTest : public SkillsFixture {
protected:
    void SetUp() override {
        // The template is changed before the battle boots with this balance. Its skill list is
        // replaced as a whole, so DoubleStrike is the one skill the enemy can take from the
        // selection.
        auto balance = BalanceWithWaves(Waves(1, 300.0f));
        for (auto& unit : balance->UnitTemplates) {
            if (unit.Name == "EnemyCaveman") {
                unit.SkillsType = {static_cast<int>(SkillType::DoubleStrike)};
            }
        }
        BootBattle(balance);
    }

    // The side offset moves the unit along x from its tower. The test uses 2 for the first pair
    // and -2 for the second, which keeps units of one tower 4 apart.
    Unit& Spawn(MainTower& tower, const std::string& name, float side) {
        auto& units = SceneService<UnitTemplateLibrary>();
        Unit* unit =
            tower.CreateUnit(units.Get(name), tower.transform().position() + glm::vec3(side, 0.0f, 0.0f),
                             units.DefaultStats(name));
        EXPECT_NE(unit, nullptr) << name;
        return *unit;
    }
};

TEST_F(SelectionInBattleTest, APickReachesOnlyUnitsSpawnedAfterItOnBothSides) {
    Unit& blueBefore = Spawn(BlueTower(), "BlueUnit1", 2.0f);
    Unit& redBefore = Spawn(RedTower(), "EnemyCaveman", 2.0f);
    // The actions held before the pick are the reference: later checks compare the pointers, so a
    // wrapped or rebuilt action would be noticed.
    const auto blueAction = blueBefore.ActionBehaviour();
    const auto redAction = redBefore.ActionBehaviour();
    Step();

    auto skill = std::make_shared<units_test::FakeSkill>(SkillType::DoubleStrike, SkillTriggerType::OnAttack);
    Selected().AddSkill(skill);
    Step();
    // Checked after a further step, so a pick that reached living units with a frame's delay would
    // fail too.
    EXPECT_EQ(skill->Wraps, 0);
    EXPECT_EQ(blueBefore.ActionBehaviour(), blueAction);
    EXPECT_EQ(redBefore.ActionBehaviour(), redAction);

    Unit& blueAfter = Spawn(BlueTower(), "BlueUnit1", -2.0f);
    Unit& redAfter = Spawn(RedTower(), "EnemyCaveman", -2.0f);
    // One wrap for each new unit. The casts below then show that the counting action is really the
    // one in use on both.
    EXPECT_EQ(skill->Wraps, 2);
    EXPECT_NE(dynamic_cast<units_test::CountingAction*>(blueAfter.ActionBehaviour().get()), nullptr);
    EXPECT_NE(dynamic_cast<units_test::CountingAction*>(redAfter.ActionBehaviour().get()), nullptr);
    EXPECT_EQ(blueBefore.ActionBehaviour(), blueAction);
    EXPECT_EQ(redBefore.ActionBehaviour(), redAction);
}

}  // namespace
}  // namespace skills_test
