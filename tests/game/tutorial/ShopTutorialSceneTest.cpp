/*
 * Plays the shop tutorial in the booted game scene, from the opening of the shop to the release of
 * its locks. The profile is set between boot and scene start, which decides whether the tutorial
 * runs. Taking the free pack pays the gems and saves the step at once, while the scroll and chest
 * locks stay until the reveal window has been closed. A second test starts with the step already
 * saved and expects the shop untouched.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/IStoreService.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/CoreTutorial/ClickStep.h"
#include "game/CoreTutorial/TutorialManager.h"
#include "game/Data/PlayerSave.h"
#include "game/IAPShop/ChestConfig.h"
#include "game/IAPShop/ContainerType.h"
#include "game/IAPShop/CurrencyConfig.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Tutorial/TutorialManagersController.h"
#include "game/Tutorial/TutorialPack.h"
#include "game/UI/Shop/InAppsRewardPanel.h"
#include "game/UI/Shop/ShopCell.h"
#include "game/UI/Shop/ShopPanel.h"
#include "game/UI/Shop/SkillCardPackController.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/UIHandler.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/GameBootFixture.h"

namespace {

using Velto::TutorialManagersController;
using Velto::TutorialType;
using Velto::IAPShop::ShopPanel;
using Velto::Velto_Runeclash::Skills::ResourceController;
using Velto::Velto_Runeclash::Skills::TypeResource;

// The game scene as built, at the level where the shop tutorial opens (saved level 3: the lobby starts
// level 4) with the spell-book tutorial done.
class ShopTutorialSceneTest : public testing_support::GameBootFixture {
protected:
    // Set in the constructor so that the flag is in place before a test boots the game.
    ShopTutorialSceneTest() { tutorials = true; }
    // The order matters: the profile exists once the app has booted, and level and step must be in
    // it before the scene starts, because the tutorial check at start-up reads them. Setting them
    // later would have the check see the old values.
    void BootAtTheShop(int savedStep = 3) {
        GameApp::Options options;
        options.balance = ShippedBalance();
        options.dataDir = _data.Path();
        _app.Boot(options);
        Profile().SetCurrentLevel(3);
        Profile().SetTutorialStep(savedStep);
        StepUntilGameSceneStarted();
    }
    TutorialManagersController& Controller() {
        return *world().Scenes().FindObjectOfType<TutorialManagersController>();
    }
    ShopPanel& Shop() { return *world().Scenes().FindObjectOfType<ShopPanel>(true); }
    Velto::TutorialPack& Pack() { return *Shop()._tutorialPack.Get(); }
    Velto::ITutorial& Tutorial() { return *Controller().Tutorial(TutorialType::ShopPanel); }
    Velto::Runeclash::UI::SkillCardPackController& Reveal() {
        return *SceneService<Velto::Runeclash::UI::UIHandler>()
                    .GetPanel<Velto::Runeclash::UI::SkillCardPackController>();
    }
    int Gems() { return Project<ResourceController>().Get(TypeResource::Rubin); }
    // The bundle's gems.
    int BundleGems() {
        // Items that are not currency fail the cast and are skipped, and other currencies add 0,
        // so a bundle without gems gives 0.
        int gems = 0;
        for (const auto& item : Pack()._tutorialConfig->Items()) {
            if (const auto currency = std::dynamic_pointer_cast<Velto::IAPShop::CurrencyConfig>(item)) {
                gems += currency->TypeResource() == TypeResource::Rubin ? currency->Count() : 0;
            }
        }
        return gems;
    }
    // False as soon as one chest cell has a button that can't be pressed. Empty entries, cells
    // without a config and cells of other kinds are passed over. With no chest cells at all the
    // answer is true, so it means something only once the shop is built.
    bool ChestCellsPressable() {
        for (const auto& held : Shop().Items()) {
            Velto::IAPShop::ShopCell* cell = held.Get();
            if (cell != nullptr && cell->Config() != nullptr &&
                cell->Config()->ContainerType() == Velto::IAPShop::ContainerType::ChestPack &&
                !cell->_button->interactable()) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(ShopTutorialSceneTest, AtItsLevelTheShopOpensOnTheFreePackWhoseGiftIsTheSavePoint) {
    BootAtTheShop();
    ASSERT_NE(Shop()._tutorialPack.Get(), nullptr) << "the shop screen holds the free pack";
    ASSERT_NE(Pack()._tutorialConfig, nullptr) << "filled from the catalogue's free bundle";
    ASSERT_TRUE(Tutorial().IsRunning());
    EXPECT_TRUE(Shop().IsShown());
    EXPECT_TRUE(Pack().gameObject().activeInHierarchy());
    EXPECT_FALSE(Shop()._scrollRect->vertical());
    auto& store = Project<engine::services::IStoreService>();
    // The cells are built after the store is ready, later than the tutorial's start, so the lock
    // has to reach cells that did not exist when it was set.
    ASSERT_TRUE(StepUntil([&] { return store.Initialized() && Shop().IsBuilt(); }, 60));
    Step();
    EXPECT_FALSE(ChestCellsPressable()) << "the chest cells were built after the tutorial locked them";

    CoreTutorial::TutorialManager* runner = Controller()._tutorialManagerForShopPanel.Get();
    // Waits for the end of the fade-in, since the hole is placed when the first step begins.
    ASSERT_TRUE(StepUntil([&] { return runner->IsShowing() && !runner->IsFadingIn(); }, 200));
    CoreTutorial::ClickStep* step = Shop().FreePackStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(runner->_mask->transform().position(), step->UiRect->transform().position());

    const int gems = Gems();
    EXPECT_EQ(Profile().GetCurrentStepTutorial(), 3);
    Pack()._button->Click();
    // No step is run between the click and these checks: the gems and the saved step must both
    // change within the click itself.
    EXPECT_EQ(Gems(), gems + BundleGems());
    EXPECT_EQ(Profile().GetCurrentStepTutorial(), 4);
    EXPECT_FALSE(Pack().gameObject().activeSelf());
    EXPECT_TRUE(Tutorial().IsRunning()) << "it waits for the pack's reveal";

    bool closed = false;
    // Subscribed before the windows are clicked through, so that the close can't be missed.
    Reveal().WindowCloset.Add([&] { closed = true; });
    auto& reward =
        *SceneService<Velto::Runeclash::UI::UIHandler>().GetPanel<Velto::Runeclash::UI::InAppsRewardPanel>();
    // The reward panel comes first, then the card reveal. Each button is waited for before it is
    // clicked, as clicking one that is not yet offered would not follow the player's path.
    ASSERT_TRUE(StepUntil([&] { return reward.ContinueAvailable(); }, 400));
    reward._continueButton->Click();
    ASSERT_TRUE(StepUntil([&] { return Reveal()._buttonOpenCard->gameObject().activeInHierarchy(); }, 400));
    Reveal()._buttonOpenCard->Click();
    ASSERT_TRUE(
        StepUntil([&] { return Reveal()._buttonCloseWindow->gameObject().activeInHierarchy(); }, 400));
    Reveal()._buttonCloseWindow->Click();
    ASSERT_TRUE(StepUntil([&] { return closed; }, 400));
    // The close of the reveal, not the gift, ends the tutorial and gives back scrolling and the
    // chest cells.
    EXPECT_FALSE(Tutorial().IsRunning());
    EXPECT_TRUE(Shop()._scrollRect->vertical());
    EXPECT_TRUE(ChestCellsPressable());

    // The next check (a restart request) leaves it done.
    Project<Velto::GlobalGameEventBus>().DispatchEvent(Velto::GameEvent::RoundRequestRestart);
    EXPECT_FALSE(Tutorial().IsRunning());
    EXPECT_EQ(Profile().GetCurrentStepTutorial(), 4);
}

// The level is still the shop's, so the saved step 4 alone keeps the tutorial from starting. The
// 30 steps give a wrong start time to show itself.
TEST_F(ShopTutorialSceneTest, SavedPastItsStepTheShopStaysAsItIs) {
    BootAtTheShop(4);
    Step(30);
    EXPECT_FALSE(Tutorial().IsRunning());
    EXPECT_FALSE(Shop()._tutorialPack->gameObject().activeSelf());
    EXPECT_FALSE(Controller()._tutorialManagerForShopPanel->IsShowing());
}

}  // namespace
