/*
 * Checks that each sprite name used by the balance data has a picture behind it, and that pictures
 * are painted on demand. IconNames gathers the expected names from the balance; the tests compare
 * them with the makers held by the UI sprites and the finished images in the render library. A
 * maker only promises a picture: Ensure paints it, after which the library can find it.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiSystem.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Visual/DiceIconSprites.h"
#include "support/GameBootFixture.h"

namespace {

using Velto::DiceIconSprites;

// Every sprite name of the dice's icon sets, their units' menu icons and the round rewards' currencies.
std::set<std::string> IconNames(const Velto::Runeclash::Data::GameBalance& balance) {
    // A set, because dice and levels can share icons. Its size must count distinct names, as it is
    // compared with the number of pictures Register says it made.
    std::set<std::string> names;
    for (const auto& die : balance.DiceIds) {
        for (const auto& config : die.DiceConfigs) {
            const auto& icons = *config->DiceIconsConfig;
            names.insert(icons.CubeViewPresentIcons.begin(), icons.CubeViewPresentIcons.end());
            names.insert(icons.BackgroundPresents.begin(), icons.BackgroundPresents.end());
            names.insert(icons.UnitIcons.begin(), icons.UnitIcons.end());
            names.insert(icons.RareOutlines.begin(), icons.RareOutlines.end());
            names.insert(icons.BackgroundBorders.begin(), icons.BackgroundBorders.end());
            for (const std::string& name :
                 {icons.IconDiceExp, icons.ProgressBarIcon, icons.MiniIconForSwitchButton,
                  icons.BackgroundCard, icons.CardStarsBack}) {
                names.insert(name);
            }
            for (const auto& unit : config->DiceUnitsConfig->Units) {
                names.insert(unit.MenuIcons.begin(), unit.MenuIcons.end());
            }
        }
    }
    // And the skill cards' backgrounds, one per category.
    using Velto::Velto_Runeclash::Skills::SkillCategoryType;
    for (const SkillCategoryType category :
         {SkillCategoryType::General, SkillCategoryType::Orange, SkillCategoryType::Yellow,
          SkillCategoryType::Green, SkillCategoryType::Blue, SkillCategoryType::Purple}) {
        names.insert(Velto::DiceIconSprites::SkillCardBackground(category));
    }
    // And the round rewards' currency icons.
    for (const auto& row : balance.RoundReward->CurrencyRewards()) {
        names.insert(row.CurrencyIcon);
    }
    names.erase("");
    return names;
}

class DiceIconSpritesTest : public testing_support::GameBootFixture {
protected:
    engine::render::SpriteLibrary& Library() {
        return world().Extension<engine::render::RenderSystem>().sprites();
    }
};

TEST_F(DiceIconSpritesTest, BootNamesAPictureForEverySpriteNameOfTheDiceIconSetsAndPaintsItWhenDrawn) {
    Boot();
    const std::set<std::string> names = IconNames(_app.Balance());
    // Guards against a nearly empty set, with which the loop below would pass without proving
    // much.
    EXPECT_GT(names.size(), 100u);
    engine::ui::UiSprites& sprites = world().Extension<engine::ui::UiSystem>().sprites();
    // Nothing is painted before a screen shows it: most pictures are of dice and eras not on any screen.
    const auto unpainted = std::count_if(names.begin(), names.end(), [this](const std::string& name) {
        return Library().Find(name) == nullptr;
    });
    // More than half must be unpainted: with 101 names, at least 51. This has to be measured
    // before the loop, since Ensure paints each name it is given.
    EXPECT_GT(unpainted, static_cast<long>(names.size() / 2));
    for (const std::string& name : names) {
        // A name already painted during boot may have no maker left, so either one is accepted.
        ASSERT_TRUE(sprites.HasMaker(name) || Library().Find(name) != nullptr) << name;
        ASSERT_TRUE(sprites.Ensure(name)) << name;
        const engine::render::Image* picture = Library().Find(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_FALSE(picture->empty()) << name;
    }
    // A unit icon of the blue die: blue at the edge, the white mark in the middle.
    const engine::render::Image& unit = *Library().Find("unit_blue_1");
    const glm::vec4 blue = DiceIconSprites::ColourOf(Velto::Runeclash::Data::TypeDice::blue);
    // Samples the middle column at row 3, near the edge and away from the central mark. The
    // tolerance of 2 out of 255 allows for rounding from float colours to bytes.
    const glm::u8vec4 edge = unit.Pixel(unit.width / 2, 3);
    EXPECT_NEAR(edge.b, blue.b * 255.0f, 2.0f);
    EXPECT_NEAR(edge.r, blue.r * 255.0f, 2.0f);
    EXPECT_EQ(edge.a, 255);
}

TEST_F(DiceIconSpritesTest, APictureAlreadyRegisteredIsKept) {
    auto balance = ShippedBalance();
    engine::render::Image art(2, 2);
    // The game is not booted here, so this 2 by 2 image is in place before Register runs. Its
    // width of 2 later tells it apart from a generated icon.
    Library().Register("unit_green_2", art);
    const int made = DiceIconSprites::Register(world(), *balance);
    EXPECT_EQ(Library().Find("unit_green_2")->width, 2);
    // One less than all names, because unit_green_2 already had its picture and is not counted as
    // made.
    EXPECT_EQ(made, static_cast<int>(IconNames(*balance).size()) - 1);
    EXPECT_EQ(DiceIconSprites::Register(world(), *balance), 0);  // once is enough
}

}  // namespace
