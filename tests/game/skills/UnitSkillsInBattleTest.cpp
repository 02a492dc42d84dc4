/*
 * Runs catalogue skills in a real battle and looks at the units they act on. Each test selects its
 * skills first where it needs any, then places a die and steps the game until the blue tower has a
 * unit. Damage is dealt to that unit directly, and the health bars are counted through a container
 * that SetUp adds to the scene.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/Skills/DesignerSkills.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillManager.h"
#include "game/Tower/MainTower.h"
#include "game/UI/HealthBar/HealthBar.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/UI/UIHandler.h"
#include "game/Unit/Unit.h"
#include "tests/game/skills/SkillsFixture.h"

namespace skills_test {
namespace {

using Velto::Velto_Runeclash::Skills::DesignerSkills;
using Velto::Velto_Runeclash::Skills::OpenSkillManager;
using Velto::Velto_Runeclash::Skills::SkillManager;

// The catalogue's skills, opened and selected as the designer's option does, on the units of a real battle.
class UnitSkillsInBattleTest : public SkillsFixture {
protected:
    // The bars the battle canvas would hold, where the tower and the screen shell find them.
    void SetUp() override {
        // The base boots the battle, and the tower and the screen shell used below exist only
        // after that.
        SkillsFixture::SetUp();
        _bars = &engine::GameObject::Create("Bars").AddComponent<HealthBarsContainer>();
        BlueTower().SetHeathBarContainer(_bars);
        auto* shell = world().Scenes().FindObjectOfType<Velto::Runeclash::UI::UIHandler>();
        ASSERT_NE(shell, nullptr);
        shell->_healthBarsContainer = engine::Ref<HealthBarsContainer>(_bars);
    }

    // Apply comes first because it opens the skills at the wanted levels; Select then takes them
    // from the registry into the round.
    void OpenAndSelect(const std::vector<DesignerSkills::Entry>& entries) {
        DesignerSkills::Apply(entries, SceneService<SkillManager>(), SceneService<OpenSkillManager>());
        DesignerSkills::Select(entries, SceneService<SkillManager>(), Selected());
    }
    // Gives up after 900 steps and returns null, so callers must check the result before using it.
    Unit* FirstBlueUnit() {
        StepUntil([&] { return !BlueTower().Units().empty(); }, 900);
        return BlueTower().Units().empty() ? nullptr : BlueTower().Units().front();
    }
    // A bar counts if it is active and the container ties it to this unit's health. Either test
    // alone would also count hidden bars or those of other units.
    int BarsOf(const Unit& unit) {
        const std::vector<HealthBar*> all = _bars->HealthBars();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const HealthBar* bar) {
            return bar->gameObject().activeSelf() && _bars->BarOf(unit.Health().get()) == bar;
        }));
    }

    // Owned by the game object made in SetUp; this is a plain pointer to its component.
    HealthBarsContainer* _bars = nullptr;
};

TEST_F(UnitSkillsInBattleTest, SelectingPutsTheSkillsInTheRoundAndSkipsATypeAlreadySelected) {
    OpenAndSelect({{SkillType::ShieldWall, 2}, {SkillType::Regeneration, 1}});
    // ShieldWall is in the round already, so this call must add nothing: two skills stay, with
    // ShieldWall first and still at level 2.
    DesignerSkills::Select({{SkillType::ShieldWall, 2}}, SceneService<SkillManager>(), Selected());
    ASSERT_EQ(Selected().GetAll().size(), 2u);
    EXPECT_EQ(Selected().GetAll()[0]->SkillConfig().GetSkillType(), SkillType::ShieldWall);
    EXPECT_EQ(Selected().GetAll()[0]->Level(), 2);
}

TEST_F(UnitSkillsInBattleTest, AShieldWallUnitHasNoBarUntilItsLastChargeThenTheGreenOne) {
    // Selected before the die is placed, so that the first unit already appears with its charges.
    OpenAndSelect({{SkillType::ShieldWall, 3}});  // 3 charges
    OnBoard(1);
    Unit* unit = FirstBlueUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(BarsOf(*unit), 0);
    const float health = unit->Health()->CurrentHealth();
    unit->Damagable()->TakeDamage(1.0f);
    unit->Damagable()->TakeDamage(1.0f);
    EXPECT_EQ(BarsOf(*unit), 0);
    // The third hit uses the last charge. It brings up the bar but still costs no health; the
    // fourth hit is the first to take its 1.0 off.
    unit->Damagable()->TakeDamage(1.0f);
    EXPECT_EQ(BarsOf(*unit), 1);
    EXPECT_EQ(unit->Health()->CurrentHealth(), health);
    unit->Damagable()->TakeDamage(1.0f);
    EXPECT_EQ(unit->Health()->CurrentHealth(), health - 1.0f);
}

// The counterpart to the test above: with the same die and no skill, the bar is there before any
// hit.
TEST_F(UnitSkillsInBattleTest, WithoutShieldWallTheTowerBindsTheBarAtOnce) {
    OnBoard(1);
    Unit* unit = FirstBlueUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(BarsOf(*unit), 1);
}

}  // namespace
}  // namespace skills_test
