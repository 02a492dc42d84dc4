/*
 * Boots the whole game and gives the tests short ways to set up a die, press the screen's buttons
 * and read what is shown. BootAt comes first, because the accessors look up objects that exist
 * only in a booted game. It also subscribes the fixture to the level-up event, whose die ids
 * collect in a list, and TearDown ends that subscription. Helpers that press or open something
 * also step a frame, so their effect can be read as soon as they return.
 */
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Core/ScreenButtonPresser.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/UI/UIHandler.h"
#include "game/UI/Upgrade/CubeStatsPanel.h"
#include "game/UI/Upgrade/CubeView.h"
#include "game/UI/Upgrade/UnitStatsPanel.h"
#include "game/UI/Upgrade/UpgradeMainPanel.h"
#include "game/UI/Upgrade/UpgradePanel.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/GameBootFixture.h"

namespace idle_upgrade_test {

using Velto::Runeclash::Data::DiceConfig;
using Velto::Runeclash::UI::CubeStatsPanel;
using Velto::Runeclash::UI::CubeView;
using Velto::Runeclash::UI::UnitStatsPanel;
using Velto::Runeclash::UI::UpgradeMainPanel;
using Velto::Runeclash::UI::UpgradePanel;
using Velto::Velto_Runeclash::Skills::ResourceController;
using Velto::Velto_Runeclash::Skills::TypeResource;

// Die ids count from 1. The tile names use them as they are, while the tile lists are indexed by
// id - 1.
constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kPurple = 3;
constexpr int kYellow = 4;
constexpr int kTeal = 5;

// The booted game's Upgrade screen over a fresh save, headless; the die's level, its colour's experience
// and the dice owned are set through the profile and the currencies, the screen is driven by touches.
class UpgradeScreenFixture : public testing_support::GameBootFixture {
protected:
    // Player level 3 and on: free level-ups come with every readied round.
    void BootAt(int savedLevel, std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance = nullptr) {
        Boot(std::move(balance), savedLevel);
        // Lets the booted scene run for 0.2 seconds before a test begins to drive the screen.
        StepSeconds(0.2f);
        Bus().SubscribeTo(GameEvent::DiceIdleUpgraded, this, &UpgradeScreenFixture::OnUpgraded);
        // Remembers that there is something to unsubscribe, since a test may finish without having
        // booted at all.
        _subscribed = true;
    }
    void OnUpgraded(Velto::GameEvent /*e*/, const std::any& payload) {
        // The pointer form of any_cast gives null on another type instead of throwing. The match
        // is exact, so a payload that is not a std::int32_t is left out of the list.
        if (const auto* id = std::any_cast<std::int32_t>(&payload)) {
            upgraded.push_back(*id);
        }
    }
    // Unsubscribes while the game is still up, because the bus is reached through it and would
    // otherwise keep a pointer to this fixture.
    void TearDown() override {
        if (_subscribed) {
            Bus().UnsubscribeFrom(GameEvent::DiceIdleUpgraded, this, &UpgradeScreenFixture::OnUpgraded);
        }
        GameBootFixture::TearDown();
    }

    using GlobalGameEventBus = Velto::GlobalGameEventBus;
    using GameEvent = Velto::GameEvent;
    GlobalGameEventBus& Bus() { return Project<GlobalGameEventBus>(); }
    Velto::Runeclash::UI::UIHandler& Ui() { return SceneService<Velto::Runeclash::UI::UIHandler>(); }
    // The panels are looked up anew at each call and dereferenced without a check, so they have to
    // exist by then.
    UpgradePanel& Screen() { return *Ui()._upgradePanel.Get(); }
    UpgradeMainPanel& List() { return *Screen()._upgradeMainPanel.Get(); }
    CubeStatsPanel& Page() { return *Screen()._cubeStatsPanel.Get(); }
    UnitStatsPanel& UnitPage() { return *Screen()._unitStatsPanel.Get(); }
    std::shared_ptr<DiceConfig> Dice(int id) {
        return SceneService<Velto::DiceConfigsController>().GetCurrentDiceConfigById(id);
    }

    void Own(const std::vector<int>& ids) {
        for (const int id : ids) {
            Profile().AddDice(id);
        }
    }
    void SetLevel(int diceId, int level) { Profile().SetDiceUpgradeLvl(diceId, level); }
    int Level(int diceId) { return Profile().GetDiceUpgradeLvl(diceId); }
    int Experience(TypeResource type) { return Project<ResourceController>().Get(type); }
    void SetExperience(TypeResource type, int amount) {
        // The currency is changed by a difference, so the wanted total is turned into one: going
        // from 250 to 900 adds 650, and going from 750 to 0 adds -750.
        Project<ResourceController>().Add(type, amount - Experience(type));
    }
    // As the level does when a round is readied.
    void ReadyRound() { Bus().DispatchEvent(GameEvent::RoundReady); }

    // Returns whether the button took the press, then steps once so that the screen has reacted. A
    // disabled button gives false, which some tests rely on.
    bool Press(const char* screen, const std::string& name) {
        const bool pressed = ScreenButtonPresser::Press(world(), screen, name);
        Step();
        return pressed;
    }
    bool IsShown(const char* screen, const std::string& name) {
        return ScreenButtonPresser::IsShown(world(), screen, name);
    }
    // The list from the Upgrade tab, then the die's page from its tile.
    void OpenDie(int id) {
        // A failed ASSERT in here leaves only this function and not the test that called it. The
        // test goes on, with the failure already recorded.
        Screen().ShowMainUpgrades();
        Step();
        ASSERT_TRUE(Press("MainUpgrades", "CubeTile" + std::to_string(id))) << "tile of die " << id;
        ASSERT_TRUE(Page().IsShown());
        ASSERT_EQ(Page().Dice()->Id, id);
    }

    static bool Active(engine::Component* component) {
        // Asks for the state in the hierarchy, so a button under a hidden page counts as not
        // shown. A null component also counts as not shown.
        return component != nullptr && component->gameObject().activeInHierarchy();
    }
    std::string ProgressText() { return Page()._upgradeButtonProgressText->text(); }
    bool UpgradeShown() { return Active(Page()._upgradeButton.Get()); }
    // A hidden button is never pressable, even if its interactable flag is still set.
    bool UpgradePressable() { return UpgradeShown() && Page()._upgradeButton->interactable(); }
    std::string UpgradeLabel() { return Page()._upgradeButtonText->text(); }
    bool FreeShown() { return Active(Page()._rewardButton.Get()); }
    bool FreePressable() { return FreeShown() && Page()._rewardButton->_button->interactable(); }
    // The id must be 1 or more and have a tile, as the index is not checked.
    CubeView& Tile(int id) { return *List()._unlockCubes[static_cast<std::size_t>(id - 1)].Get(); }

    // Die ids in the order their level-ups were announced. It is never cleared during a test, so
    // its size is the total so far.
    std::vector<std::int32_t> upgraded;

private:
    bool _subscribed = false;
};

}  // namespace idle_upgrade_test
