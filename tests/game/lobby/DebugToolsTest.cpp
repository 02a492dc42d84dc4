#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/SceneLoader/SceneLoader.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/UI/Settings/ResetProgress.h"
#include "game/UI/StartPanel/DebugChangeLevels.h"
#include "game/UI/UIHandler.h"
#include "support/GameBootFixture.h"

namespace {

using Velto::Runeclash::UI::DebugChangeLevels;
using Velto::Runeclash::UI::ResetProgress;
using Velto::Velto_Runeclash::Skills::TypeResource;

// The lobby's level chooser and gift and the settings' reset, in the booted game scene.
class DebugToolsTest : public testing_support::GameBootFixture {
protected:
    static std::shared_ptr<Velto::Runeclash::Data::GameBalance> DebugBalance() {
        auto balance = ShippedBalance();
        balance->DebugDropDownVisible = true;
        return balance;
    }

    template <class T>
    T* Find() {
        engine::Scene* scene = _app.GameScene();
        if (scene == nullptr) {
            return nullptr;
        }
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (auto* found = root->GetComponentInChildren<T>(true)) {
                return found;
            }
        }
        return nullptr;
    }

    Velto::Velto_Runeclash::Skills::ResourceController& Currencies() {
        return Project<Velto::Velto_Runeclash::Skills::ResourceController>();
    }
};

TEST_F(DebugToolsTest, TheShippedBalanceSwitchesEveryDebugToolOff) {
    const auto balance = ShippedBalance();
    EXPECT_FALSE(balance->DebugDropDownVisible);
    EXPECT_FALSE(balance->DebugGameSpeedSlider);
    EXPECT_FALSE(balance->DebugTutorialDisable);
}

// Without the switch neither tool is left in the scene: nothing of theirs can be pressed.
TEST_F(DebugToolsTest, WithoutTheSwitchBothToolsAreGone) {
    Boot(ShippedBalance(), 3);
    Step(2);
    EXPECT_EQ(Find<DebugChangeLevels>(), nullptr);
    EXPECT_EQ(Find<ResetProgress>(), nullptr);
}

TEST_F(DebugToolsTest, TheChooserListsEveryLevelShowsTheSavedOneAndGoesBackToItAfterAChoice) {
    Boot(DebugBalance(), 5);
    Step(2);
    DebugChangeLevels* tool = Find<DebugChangeLevels>();
    ASSERT_NE(tool, nullptr);
    engine::ui::Dropdown& dropdown = *tool->_dropdown.Get();
    const auto levels = Project<Velto::Runeclash::Data::GameBalance>().Levels.size();
    ASSERT_EQ(dropdown.options().size(), levels);
    EXPECT_EQ(dropdown.options().front(), "Level 1");
    EXPECT_EQ(dropdown.options().back(), "Level " + std::to_string(levels));
    EXPECT_EQ(dropdown.value(), 5);
    TakeLog();
    dropdown.SetValue(12);
    EXPECT_TRUE(Logged("RoundRequestRestart"));
    // No level was changed, so the chooser shows the one being played.
    EXPECT_EQ(dropdown.value(), 5);
    EXPECT_EQ(Profile().GetCurrentLevel(), 5);
}

// Each owned die's current-era currency gains the gift; a die without a configuration for this era and dice
// not owned give nothing.
TEST_F(DebugToolsTest, TheGiftAddsToEachOwnedDiesCurrencyAndSkipsADieWithoutThisErasLook) {
    Boot(DebugBalance(), 5);
    Step(2);
    DebugChangeLevels* tool = Find<DebugChangeLevels>();
    ASSERT_NE(tool, nullptr);
    // A die the balance lists but that has no configuration the era controller knows.
    Velto::Runeclash::Data::DiceIdAndAvailableLevel lacking;
    lacking.Id = 99;
    Project<Velto::Runeclash::Data::GameBalance>().DiceIds.push_back(lacking);
    Profile().AddDice(99);
    auto& configs = SceneService<Velto::DiceConfigsController>();
    ASSERT_EQ(configs.GetCurrentDiceConfigById(99), nullptr);
    std::map<TypeResource, int> expected;
    for (TypeResource type : {TypeResource::Rubin, TypeResource::Gold, TypeResource::Blue,
                              TypeResource::Green, TypeResource::Purple, TypeResource::Yellow}) {
        expected[type] = Currencies().Get(type);
    }
    for (const auto& die : Project<Velto::Runeclash::Data::GameBalance>().DiceIds) {
        if (Profile().HasDice(die.Id) && configs.GetCurrentDiceConfigById(die.Id) != nullptr) {
            expected[configs.GetCurrentDiceConfigById(die.Id)->TypeResource()] += 1000;
        }
    }
    tool->_getCurrencyButton.Get()->Click();
    for (const auto& [type, amount] : expected) {
        EXPECT_EQ(Currencies().Get(type), amount) << static_cast<int>(type);
    }
}

// The profile outlives the reloaded scene: the reset must hold in it, and a second press while the scene
// reloads must not reset (or reload) again.
TEST_F(DebugToolsTest, TheResetHoldsThroughTheReloadAndASecondPressDoesNothing) {
    Boot(DebugBalance(), 9);
    Step(2);
    Profile().SetTutorialStep(2);
    ResetProgress* reset = Find<ResetProgress>();
    ASSERT_NE(reset, nullptr);
    SceneService<Velto::Runeclash::UI::UIHandler>().ShowByPanelType(Velto::Runeclash::UI::UIPanels::Settings);
    StepSeconds(0.4f);
    reset->_button.Get()->Click();
    EXPECT_TRUE(reset->pressed());
    EXPECT_TRUE(Project<SceneLoader>().reloading());
    EXPECT_EQ(Profile().GetCurrentLevel(), 0);
    Profile().SetCurrentLevel(0);
    reset->_button.Get()->Click();  // nothing more
    ASSERT_TRUE(StepUntil([this] { return !Project<SceneLoader>().reloading(); }, 600));
    StepUntilGameSceneStarted();
    EXPECT_EQ(Profile().GetCurrentLevel(), 0);
    for (const auto& die : Project<Velto::Runeclash::Data::GameBalance>().DiceIds) {
        EXPECT_EQ(Profile().HasDice(die.Id), die.AvailableAfterLevel <= 0) << die.Id;
    }
    EXPECT_EQ(Profile().GetCurrentStepTutorial(), 2);
}

}  // namespace
