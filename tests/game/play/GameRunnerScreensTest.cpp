#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Core/GameRunner.h"
#include "game/UI/StartPanel/StartPanel.h"
#include "game/UI/UIHandler.h"
#include "game/UI/UiListing.h"
#include "support/TempFolder.h"

namespace {

using Velto::Runeclash::UI::UIHandler;
using Velto::Runeclash::UI::UIPanels;

constexpr float kDt = 1.0f / 60.0f;

// The registered screen shown now ("Start", "Battle", ...); "-" when none is.
std::string ShownScreen(const UIHandler& ui) {
    for (const UIPanels type : {UIPanels::Start, UIPanels::Battle, UIPanels::Win, UIPanels::Lose,
                                UIPanels::BattleEndReward, UIPanels::TransitionAge}) {
        if (const auto* panel = ui.GetPanelByType(type); panel != nullptr && panel->IsShown()) {
            return std::string(Velto::Runeclash::UI::UiListing::ScreenName(type));
        }
    }
    return "-";
}

// A level that opens on the lobby, played by the runner through its screens: each screen change is noted.
TEST(GameRunnerScreensTest, ARoundGoesFromTheLobbyThroughTheEndScreensBackToTheLobbyAndTheNextBattle) {
    TempFolder data;
    GameRunner runner;
    GameRunner::Options options;
    options.balance = Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
    options.balance->DebugTutorialDisable = true;  // the screens' own flow, without the tutorials' locks
    options.dataDir = data.Path();
    options.level = 1;
    options.nextBattleDelay = 2.0f;
    runner.Boot(options);

    std::vector<std::string> granted;
    runner.RewardsGranted().Add([&granted](const std::string& line) { granted.push_back(line); });
    std::vector<std::string> screens;
    int lobbyFrames = 0;  // frames on the lobby between the first round's end and the second battle
    for (int frame = 0; frame < 60 * 600 && runner.BattlesStarted() < 2; ++frame) {
        runner.World().Step(kDt);
        const UIHandler* ui = runner.World().Scenes().FindObjectOfType<UIHandler>();
        if (ui == nullptr || !ui->Initialized()) {
            continue;
        }
        const std::string shown = ShownScreen(*ui);
        if (screens.empty() || screens.back() != shown) {
            screens.push_back(shown);
        }
        if (shown == "Start" && runner.Results().size() == 1) {
            ++lobbyFrames;
        }
    }
    ASSERT_EQ(runner.BattlesStarted(), 2);
    ASSERT_EQ(runner.Results().size(), 1u);
    const std::string end = runner.Results().front().won ? "Win" : "Lose";
    const std::vector<std::string> expected = {"Start", "Battle", end, "BattleEndReward", "Start", "Battle"};
    EXPECT_EQ(screens, expected);
    // The pause on the lobby before the battle button is pressed, in frames of 1/60 s.
    EXPECT_NEAR(lobbyFrames, 120, 2);
    EXPECT_EQ(runner.Results().front().level, 1);

    // Won, the screen shows at saved level 2; lost, at level 1: either way continue waits for the doubled
    // loot, which the runner takes, paying the first grant again with the full chest.
    ASSERT_EQ(granted.size(), 2u);
    const std::string first = granted[0].substr(0, granted[0].rfind(" chest "));
    EXPECT_EQ(first.rfind("granted ", 0), 0u) << granted[0];
    EXPECT_EQ(granted[1], first + " chest 3");
}

}  // namespace
