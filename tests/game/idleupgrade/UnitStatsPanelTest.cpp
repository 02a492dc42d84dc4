/*
 * Checks how unit statistics are shown, at three depths. A statistic row is built by hand in a
 * bare world, the formatting and power functions are called with no world, and the unit page and
 * the unit buttons are driven inside the booted game. The booted tests compute their expected
 * texts from the same configs the screen reads, with assertions on the premises where a result
 * depends on particular balance data.
 */
#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/Configs/Units/AssetUnitStats.h"
#include "game/UI/Upgrade/RawUnit.h"
#include "game/UI/Upgrade/UnitStatViewer.h"
#include "game/UI/Upgrade/WeaponButton.h"
#include "game/idleupgrade/UpgradeScreenFixture.h"
#include "support/WorldFixture.h"

namespace idle_upgrade_test {
namespace {

using Velto::Runeclash::Data::DiceUnit;
using Velto::Runeclash::Data::UnitStats;
using Velto::Runeclash::UI::UnitStatType;
using Velto::Runeclash::UI::UnitStatViewer;
using Velto::Runeclash::UI::WeaponButton;

// A statistic row built as the screen builds one: background, value, upgrade icon and next value.
class StatRowTest : public testing_support::WorldFixture {
protected:
    // Wires the viewer by hand, since no scene does it here. Show and ShowCooldown write to these
    // texts and switch these objects on and off, so the four fields have to be set before a test
    // calls either.
    void SetUp() override {
        using engine::ui::UiFactory;
        auto& canvas = UiFactory::CreateCanvas("RowCanvas", {1080.0f, 1920.0f}, 0);
        auto& row = UiFactory::CreateRect(canvas.transform(), "Row", {900.0f, 90.0f});
        viewer = &row.gameObject().AddComponent<UnitStatViewer>();
        viewer->_background =
            &UiFactory::CreateImage(row.transform(), "Gain", "Square", {1, 1, 1, 1}, {9, 9});
        viewer->_valueText =
            &UiFactory::CreateText(row.transform(), "Value", "", 40, {1, 1, 1, 1}, {200, 80});
        viewer->_upgradeIcon =
            &UiFactory::CreateImage(row.transform(), "Icon", "Circle", {1, 1, 1, 1}, {9, 9});
        viewer->_nextValueText =
            &UiFactory::CreateText(row.transform(), "Next", "", 40, {1, 1, 1, 1}, {200, 80});
    }
    // Reads the object's own switch, so a hidden parent makes no difference. It dereferences its
    // argument and must not be given null.
    static bool Active(engine::Component* c) { return c->gameObject().activeSelf(); }

    // Not owned: the component belongs to its game object in the fixture's world.
    UnitStatViewer* viewer = nullptr;
};

// The second argument is the gain, not the next value: 120 + 30 gives the 150.0 shown beside it.
// The later call with a gain of 0 has to switch off what the first one switched on, so a reused
// row keeps nothing from its last use.
TEST_F(StatRowTest, AGainShowsTheValueThenBesideItTheNextValueWithBackgroundAndIcon) {
    viewer->Show(120.0f, 30.0f);
    EXPECT_EQ(viewer->_valueText->text(), "120.0");
    EXPECT_EQ(viewer->_nextValueText->text(), "150.0");
    EXPECT_TRUE(Active(viewer->_background.Get()));
    EXPECT_TRUE(Active(viewer->_upgradeIcon.Get()));
    EXPECT_TRUE(Active(viewer->_nextValueText.Get()));

    viewer->Show(5.0f, 0.0f);  // armour: never a gain
    EXPECT_EQ(viewer->_valueText->text(), "5.0");
    EXPECT_FALSE(Active(viewer->_background.Get()));
    EXPECT_FALSE(Active(viewer->_upgradeIcon.Get()));
    EXPECT_FALSE(Active(viewer->_nextValueText.Get()));
}

// Unlike Show, this prints the change itself and not the sum: 2.25 - 2.5 gives "-0.25". A negative
// change still counts as one, and only zero hides the second text. Both figures are exact in
// binary, so the subtraction brings no rounding into the text.
TEST_F(StatRowTest, TheCooldownShowsTwoDecimalsInSecondsAndASignedChangeOnlyWhenThereIsOne) {
    viewer->ShowCooldown(2.5f, 2.25f - 2.5f);
    EXPECT_EQ(viewer->_valueText->text(), "2.50s");
    EXPECT_EQ(viewer->_nextValueText->text(), "-0.25");
    EXPECT_TRUE(Active(viewer->_nextValueText.Get()));
    viewer->ShowCooldown(2.5f, 0.0f);
    EXPECT_EQ(viewer->_valueText->text(), "2.50s");
    EXPECT_FALSE(Active(viewer->_nextValueText.Get()));
}

// The sign follows the rounded figure, not the input: -0.001 rounds to zero at two decimals and
// must not come out as "-0.00". Fixed drops the minus in the same way, with -0.04 at one decimal
// giving "0.0".
TEST(UnitStatFormatTest, TheSignedFormAlwaysCarriesItsSign) {
    EXPECT_EQ(UnitStatViewer::FormatDiffFloat(0.1f), "+0.10");
    EXPECT_EQ(UnitStatViewer::FormatDiffFloat(-0.25f), "-0.25");
    EXPECT_EQ(UnitStatViewer::FormatDiffFloat(0.0f), "+0.00");
    EXPECT_EQ(UnitStatViewer::FormatDiffFloat(-0.001f), "+0.00") << "a change that rounds to nothing";
    EXPECT_EQ(UnitStatViewer::Fixed(-0.04f, 1), "0.0");
}

// Builds the least a unit needs for its power to be computed. The entries are listed by level, the
// first one belonging to level 1.
DiceUnit UnitWith(std::vector<UnitStats> stats) {
    DiceUnit unit;
    unit.Id = 2;
    unit.Data = std::make_shared<Velto::AssetUnitStats>();
    unit.Data->Stats = std::move(stats);
    return unit;
}

// Sets the three factors that make up power and leaves the other statistics at their defaults.
UnitStats Stats(float health, float damage, float attackSpeed) {
    UnitStats s;
    s.Health = health;
    s.Damage = damage;
    s.AttackSpeed = attackSpeed;
    return s;
}

// Level n reads entry n - 1: 10 * 2 * 1.5 = 30 and 20 * 3 * 1.25 = 75. The third product is 1e13,
// far above what an int holds, so it is capped at INT_MAX. The two ends differ: a level past the
// list falls back to the last entry, while level 0 or an empty list throws.
TEST(UnitPowerTest, PowerIsTheTruncatedProductOfTheEntryAtTheDieLevelAndStaysWithinTheIntRange) {
    const DiceUnit unit = UnitWith({Stats(10, 2, 1.5f), Stats(20, 3, 1.25f), Stats(1e6f, 1e6f, 10.0f)});
    EXPECT_EQ(WeaponButton::Power(unit, 1), 30);
    EXPECT_EQ(WeaponButton::Power(unit, 2), 75);
    EXPECT_EQ(WeaponButton::Power(unit, 3), INT_MAX);
    EXPECT_EQ(WeaponButton::Power(unit, 50), INT_MAX) << "past the list: its last entry";
    EXPECT_EQ(WeaponButton::Power(UnitWith({Stats(3, 3, 0.5f)}), 1), 4) << "4.5 truncated";
    EXPECT_THROW(WeaponButton::Power(unit, 0), std::out_of_range);
    EXPECT_THROW(WeaponButton::Power(UnitWith({}), 1), std::out_of_range);
}

using UnitStatsPanelTest = UpgradeScreenFixture;

// Works out the expected power apart from WeaponButton. The cast on the first factor makes the
// whole product a double before it is truncated. There is no cap here, so the product has to fit
// an int.
int ProductPower(const UnitStats& s) {
    return static_cast<int>(std::trunc(static_cast<double>(s.Health) * s.Damage * s.AttackSpeed));
}

// There are two ways to find a unit's entry: by the die's level directly, or through
// GetUnitStatsByLvl. For a unit that unlocks at 3 they give different powers, and the button has
// to use the first.
TEST_F(UnitStatsPanelTest, AtDieLevelFiveAUnitThatUnlocksAtThreeShowsThePowerOfItsFifthEntry) {
    BootAt(1);
    SetLevel(kBlue, 5);
    OpenDie(kBlue);
    const auto blue = Dice(kBlue);
    // A reference into the config, kept valid by the shared pointer held in the line above.
    const DiceUnit& second = blue->DiceUnitsConfig->Units[1];
    ASSERT_EQ(blue->GetUnitUnlockLevel(second.Id), 3);
    // Index 4 is the fifth entry, the one for die level 5.
    const int fifth = ProductPower((*second.Data)[4]);
    ASSERT_NE(fifth, ProductPower(blue->GetUnitStatsByLvl(second.Id, 5))) << "the data tells the two apart";
    EXPECT_EQ(Page()._weaponButtons[1]->_powerValueText->text(), std::to_string(fifth));
    EXPECT_EQ(Page()._weaponButtons[0]->_powerValueText->text(),
              std::to_string(ProductPower((*blue->DiceUnitsConfig->Units[0].Data)[4])));
}

// One dot is lit up per unlocked unit, and the dot of the unit on show is the one without the
// not-active sprite. The third dot stays hidden because its unit is still locked at level 5.
TEST_F(UnitStatsPanelTest, WithTwoOfThreeUnitsUnlockedTheSecondShowsThePreviousArrowAndTwoDots) {
    BootAt(1);
    SetLevel(kBlue, 5);  // the third unit comes at 6
    OpenDie(kBlue);
    ASSERT_TRUE(Press("Upgrade", "Unit2"));
    ASSERT_TRUE(UnitPage().IsShown());
    auto& page = UnitPage();
    EXPECT_TRUE(Active(page._prevUnitButton.Get()));
    EXPECT_FALSE(Active(page._nextUnitButton.Get()));
    EXPECT_TRUE(Active(page._diceIndicators[0].Get()));
    EXPECT_TRUE(Active(page._diceIndicators[1].Get()));
    EXPECT_FALSE(Active(page._diceIndicators[2].Get()));
    EXPECT_EQ(page._diceIndicators[0]->sprite(), page._notActiveIndicatorSprite);
    EXPECT_NE(page._diceIndicators[1]->sprite(), page._notActiveIndicatorSprite);

    // Called directly because the next arrow is hidden. The index has to stay at 1 and neither
    // move to the locked unit nor wrap to the first.
    page.ShowNextUnit();  // nothing unlocked after it
    EXPECT_EQ(page.CurrentUnitIndex(), 1);
    ASSERT_TRUE(Press("Upgrade", "PrevUnit"));
    EXPECT_EQ(page.CurrentUnitIndex(), 0);
    EXPECT_FALSE(Active(page._prevUnitButton.Get()));
    EXPECT_TRUE(Active(page._nextUnitButton.Get()));
    EXPECT_EQ(page._diceIndicators[1]->sprite(), page._notActiveIndicatorSprite);
}

// The rows take their figures from GetUnitStatsByLvl, unlike the power on the unit's button, which
// reads the list by the die's level.
TEST_F(UnitStatsPanelTest, TheRowsShowTheStatisticsAtTheDieLevelAndTheNextLevelsGain) {
    BootAt(1);
    SetLevel(kBlue, 5);
    OpenDie(kBlue);
    // The call names only the unit, so the die is the one OpenDie has just opened.
    Screen().ShowUnitsStatPanel(1);
    Step();
    const auto blue = Dice(kBlue);
    const DiceUnit& second = blue->DiceUnitsConfig->Units[1];
    const UnitStats now = blue->GetUnitStatsByLvl(second.Id, 5);
    const UnitStats next = blue->GetUnitStatsByLvl(second.Id, 6);
    EXPECT_EQ(UnitPage()._unitName->text(), second.UnitName);
    for (const auto& row : UnitPage()._unitStatViewers) {
        SCOPED_TRACE(static_cast<int>(row->Type()));
        EXPECT_EQ(row->_valueText->text(), UnitStatViewer::Fixed(StatOf(now, row->Type()), 1));
        // Only these three statistics may show a next value. For the others the expected gain is
        // set to 0, so the second text must be hidden even if the next level's data differs.
        const bool gains = row->Type() == UnitStatType::Health || row->Type() == UnitStatType::Damage ||
                           row->Type() == UnitStatType::MoveSpeed;
        const float diff = gains ? StatOf(next, row->Type()) - StatOf(now, row->Type()) : 0.0f;
        EXPECT_EQ(Active(row->_nextValueText.Get()), diff > 0.0f);
        // Stated apart from the rule above, so armour and crit stay covered if that list of
        // gaining types is ever changed.
        if (row->Type() == UnitStatType::Armor || row->Type() == UnitStatType::Crit) {
            EXPECT_FALSE(Active(row->_nextValueText.Get())) << "no gain is ever shown";
        }
    }
}

// An index out of range is not moved to the nearest unit: 7 leads to the first unit just as -1
// does, not to the last.
TEST_F(UnitStatsPanelTest, AnIndexOutsideTheUnitsShowsTheFirst) {
    BootAt(1);
    UnitPage().ShowPanel(kBlue, 7);
    EXPECT_EQ(UnitPage().CurrentUnitIndex(), 0);
    UnitPage().ShowPanel(kBlue, -1);
    EXPECT_EQ(UnitPage().CurrentUnitIndex(), 0);
    EXPECT_EQ(UnitPage()._unitName->text(), Dice(kBlue)->DiceUnitsConfig->Units[0].UnitName);
}

TEST_F(UnitStatsPanelTest, InTheSecondEraOnlyThatErasModelOfTheDieAndUnitIsShownOverTheScreen) {
    BootAt(9);  // the second era
    SetLevel(kBlue, 6);
    // Unit index 2 is the third unit, which unlocks at die level 6, hence the level set above.
    UnitPage().ShowPanel(kBlue, 2);
    auto& view = *UnitPage()._rawUnitView.Get();
    // Counts the active models over the whole list, because finding the right one shown would not
    // prove that the others are hidden.
    int active = 0;
    for (const auto& model : view._rawUnits) {
        active += model->gameObject().activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 1);
    ASSERT_NE(view.Shown(), nullptr);
    EXPECT_TRUE(view.Shown()->Matches(kBlue, 2, 2));
    auto* camera = view.gameObject().GetComponentInChildren<engine::render::Camera>(true);
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->overUiSortingOrder().has_value());
    // A mask with the single bit of the model's layer, so this camera draws that layer and no
    // other.
    EXPECT_EQ(camera->cullingMask(), 1u << view.Shown()->gameObject().layer());
}

// Goes through each die, unit and era from 1 to 4 in a single boot. The check is an EXPECT, so one
// run reports every missing combination with its die, unit index and era.
TEST_F(UnitStatsPanelTest, EveryDieOfTheBalanceHasAModelPerUnitAndEra) {
    BootAt(1);
    auto& view = *UnitPage()._rawUnitView.Get();
    for (const auto& data : SceneService<Velto::DiceConfigsController>().DiceConfigsDatas()) {
        const auto dice = data.GetCurrentConfig();
        for (std::size_t u = 0; u < dice->DiceUnitsConfig->Units.size(); ++u) {
            for (int era = 1; era <= 4; ++era) {
                view.Show(dice->Id, static_cast<int>(u), era);
                EXPECT_NE(view.Shown(), nullptr) << dice->Id << " " << u << " " << era;
            }
        }
    }
}

}  // namespace
}  // namespace idle_upgrade_test
