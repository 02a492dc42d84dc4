/*
 * Builds the game scene's screens with and without the tab screens and checks which panels exist,
 * where the spell book sits among its siblings and when the tab bar gets its widths. Each test
 * calls Build once, which creates the camera and the screen root and leaves the shell's transform
 * in a shared field; TabWidth and the lookups by name read that field, so Build has to come first.
 * The two sizing tests also switch the render system off before building, to stand for a battle
 * without a window.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/Scenes/ScreenRootBuilder.h"
#include "game/Templates/RoundEndPanelTemplateBuilder.h"
#include "game/Templates/ShellTemplateBuilder.h"
#include "game/UI/SpellBook/SpellBookPanel.h"
#include "game/UI/Switcher/ContainedButton.h"
#include "game/UI/Switcher/ContainerButtonSizeChanger.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/UIHandler.h"
#include "support/WorldFixture.h"

namespace {

using Velto::Runeclash::UI::ContainerButtonSizeChanger;
using Velto::Runeclash::UI::UIHandler;
using Velto::Runeclash::UI::UIPanels;

constexpr int kBattle = 2;  // the tab pressed at start

// The game scene's screens as a battle without a window builds them: no tower, upgrade or shop screen.
class ShellWithoutTabScreensTest : public testing_support::WorldFixture {
protected:
    // The flag goes straight to the screen root builder, so both variants are built from the same
    // default layouts and differ in nothing else. The camera is made and tagged as main before the
    // root is built.
    UIHandler& Build(bool tabScreens) {
        engine::GameObject& camera = engine::GameObject::Create("Main Camera");
        camera.AddComponent<engine::render::Camera>().SetMainCameraTag(true);
        engine::GameObject& root =
            ScreenRootBuilder::Build(CardsPanelLayout{}, "", {}, EraScreensLayout::BuiltIn(), tabScreens);
        // Find gives null when the path doesn't match, so the first test asserts the shell before
        // it uses it.
        shell = root.transform().Find(std::string(ScreenRootBuilder::kCameraCanvasName) + "/" +
                                      ShellTemplateBuilder::kName);
        return *root.GetComponent<UIHandler>();
    }

    // Walks shell, switcher, row and tab by name, and nothing on the way is checked for null. The
    // index must be a valid position in kTabNames, which the tests keep to 0 to 4.
    float TabWidth(int index) {
        engine::Transform* tab = shell->Find(
            std::string(ShellTemplateBuilder::kSwitcherName) + "/" + ShellTemplateBuilder::kRowName + "/" +
            ShellTemplateBuilder::kTabNames[static_cast<std::size_t>(index)]);
        return engine::ui::RectTransform::Of(tab->gameObject()).sizeDelta().x;
    }

    engine::Transform* shell = nullptr;
};

TEST_F(ShellWithoutTabScreensTest, TheBattleAndRoundEndScreensAreThereAndTheTabScreensAreNot) {
    UIHandler& handler = Build(false);
    ASSERT_NE(shell, nullptr);
    for (const UIPanels type :
         {UIPanels::Start, UIPanels::Battle, UIPanels::Cards, UIPanels::Revive, UIPanels::Win, UIPanels::Lose,
          UIPanels::BattleEndReward, UIPanels::TransitionAge, UIPanels::SpellBook}) {
        EXPECT_NE(handler.GetPanelByType(type), nullptr) << static_cast<int>(type);
    }
    EXPECT_EQ(handler.GetPanelByType(UIPanels::Upgrade), nullptr);
    // Absence is checked three ways: the lookup by type, the handler's own references and the
    // shell's children. A screen that was built but not wired up would pass the first two and fail
    // the last.
    EXPECT_EQ(handler._upgradePanel.Get(), nullptr);
    EXPECT_EQ(handler._towerPanel.Get(), nullptr);
    EXPECT_EQ(handler._shopPanel.Get(), nullptr);
    EXPECT_EQ(shell->Find(ShellTemplateBuilder::kTowerName), nullptr);
    EXPECT_EQ(shell->Find(ShellTemplateBuilder::kUpgradeName), nullptr);
    EXPECT_NE(handler.GetPanelSwitcher(), nullptr);
    EXPECT_NE(handler._settingsPanel.Get(), nullptr);
    EXPECT_NE(handler._tutorialManagersController.Get(), nullptr);
    // The spell book keeps its place among the screens: under the round's end screens and the tab bar.
    const engine::Transform* win = shell->Find(RoundEndPanelTemplateBuilder::kWinName);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(handler._spellBookPanel->transform().GetSiblingIndex() + 1, win->GetSiblingIndex());
}

TEST_F(ShellWithoutTabScreensTest, TheFullShellHasTheTabScreens) {
    UIHandler& handler = Build(true);
    EXPECT_NE(handler.GetPanelByType(UIPanels::Upgrade), nullptr);
    EXPECT_NE(handler._towerPanel.Get(), nullptr);
    EXPECT_NE(handler._shopPanel.Get(), nullptr);
    // With the tab screens built, the upgrade screen is the sibling directly after the spell book,
    // the place that the win screen takes in the smaller shell.
    const engine::Transform* upgrade = shell->Find(ShellTemplateBuilder::kUpgradeName);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(handler._spellBookPanel->transform().GetSiblingIndex() + 1, upgrade->GetSiblingIndex());
}

// Without a window nothing is drawn, so nothing lays the screens out unless asked.
TEST_F(ShellWithoutTabScreensTest, TheTabBarTakesItsWidthsAtTheFirstLayoutAskedFor) {
    // Must come before Build, so that no frame is drawn with the new screens and sizes them early.
    world().Extension<engine::render::RenderSystem>().SetEnabled(false);
    UIHandler& handler = Build(false);
    auto& changer = *handler.GetPanelSwitcher()->_containerButtonSizeChanger.Get();
    Step(2);
    // Read after two frames but before any layout, to prove below that the width really changed
    // and wasn't right from the start.
    const float unsized = TabWidth(kBattle);
    engine::ui::UiSystem::Current().UpdateLayout();
    Step();
    const float bar = engine::ui::RectTransform::Of(changer.gameObject()).rect().width;
    // A bar with no width would make every expected value below zero, so the test stops here
    // unless the bar has a real one.
    ASSERT_GT(bar, 700.0f);
    EXPECT_NE(unsized, TabWidth(kBattle));
    for (int tab = 0; tab < 5; ++tab) {
        // The battle tab is the pressed one and takes the clicked size; the other four take the
        // default. Sizes are authored for the reference width and scale with the bar, so a bar
        // twice that wide doubles them.
        const float w = tab == kBattle ? changer._clickedSize.x : changer._defaultSize.x;
        EXPECT_FLOAT_EQ(TabWidth(tab), bar / ContainerButtonSizeChanger::kReferenceWidth * w) << tab;
    }
}

TEST_F(ShellWithoutTabScreensTest, TheFullShellsTabBarIsSizedAtStartWithoutAWindow) {
    world().Extension<engine::render::RenderSystem>().SetEnabled(false);
    UIHandler& handler = Build(true);
    auto& changer = *handler.GetPanelSwitcher()->_containerButtonSizeChanger.Get();
    // UpdateLayout isn't called here, unlike in the test above: with the tab screens built, two
    // frames are enough for the widths to be in place.
    Step(2);
    const float bar = engine::ui::RectTransform::Of(changer.gameObject()).rect().width;
    ASSERT_GT(bar, 700.0f);
    EXPECT_FLOAT_EQ(TabWidth(kBattle),
                    bar / ContainerButtonSizeChanger::kReferenceWidth * changer._clickedSize.x);
}

}  // namespace
