#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/Autoplay/Autoplayer.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Core/GameRunner.h"
#include "game/Data/PlayerSave.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/Switcher/SwitcherButtonType.h"
#include "game/UI/UiListing.h"
#include "support/TempFolder.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

GameRunner::Options LobbyLevel(const TempFolder& data) {
    GameRunner::Options options;
    options.balance = Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
    options.balance->DebugTutorialDisable = true;
    options.dataDir = data.Path();
    options.level = 1;  // opens on the lobby
    options.picks = OfferPicker::Mode::None;
    options.revive = RevivePresser::Mode::Wait;
    options.synthesiseSounds = false;
    return options;
}

// A lobby whose battle button is gone for good: the autoplayer plays its first round, then stops
// after 30 s of frames with nothing answering, naming the lobby and what it shows.
TEST(AutoplayerTest, ALobbyThatNeverAnswersIsReportedAfterThirtySecondsWithItsElements) {
    TempFolder data;
    GameRunner runner;
    runner.Boot(LobbyLevel(data));
    std::ostringstream out;
    Autoplayer autoplayer(runner, out, 3);

    int deadSince = -1;
    int frame = 0;
    for (; frame < 60 * 900; ++frame) {
        runner.World().Step(kDt);
        if (!autoplayer.Frame()) {
            break;
        }
        if (deadSince < 0 && out.str().find("round 1 level 2 ") != std::string::npos) {
            for (const auto& entry :
                 Velto::Runeclash::UI::UiListing::Collect(runner.World().Extension<engine::ui::UiSystem>())) {
                if (entry.screen == "Start" && entry.element.name == "BattleButton") {
                    entry.element.object->SetActive(false);
                    deadSince = frame;
                }
            }
            ASSERT_GE(deadSince, 0) << "the lobby lists its battle button";
        }
    }
    ASSERT_GE(deadSince, 0) << out.str();
    ASSERT_TRUE(autoplayer.Stuck()) << out.str();
    EXPECT_EQ(autoplayer.RoundsReported(), 1);
    // Not before half a minute of frames (the visits of the Upgrade tab and the spell book come first).
    EXPECT_GE(frame - deadSince, 30 * 60);
    EXPECT_LT(frame - deadSince, 90 * 60);
    const std::string& text = autoplayer.StuckText();
    EXPECT_NE(text.find("no element answered for 30 s outside a battle"), std::string::npos) << text;
    EXPECT_NE(text.find("screens shown: "), std::string::npos) << text;
    EXPECT_NE(text.find("Start"), std::string::npos) << text;
    EXPECT_EQ(text.find("Start/BattleButton"), std::string::npos) << text;
    EXPECT_NE(text.find("Switcher/TabBattle(off)"), std::string::npos) << text;

    autoplayer.PrintSummary();
    EXPECT_NE(out.str().find("error: stuck: "), std::string::npos);
}

// A lobby that goes round two tabs by itself (as a tab bar stuck in a tutorial's clicks would) with its
// battle button gone: the listing changes all the time, but nothing moves the play on, which is stuck too.
TEST(AutoplayerTest, ALoopBetweenTwoTabsIsReportedThoughTheListingKeepsChanging) {
    using Velto::Runeclash::UI::SwitcherButtonType;
    TempFolder data;
    GameRunner runner;
    runner.Boot(LobbyLevel(data));
    std::ostringstream out;
    Autoplayer autoplayer(runner, out, 3);
    Velto::Runeclash::UI::PanelSwitcher* switcher = nullptr;

    int loopSince = -1;
    int frame = 0;
    for (; frame < 60 * 600 && (loopSince < 0 || frame - loopSince < 60 * 120); ++frame) {
        runner.World().Step(kDt);
        if (!autoplayer.Frame()) {
            break;
        }
        if (loopSince < 0 && out.str().find("round 1 level 2 ") != std::string::npos) {
            for (const auto& entry :
                 Velto::Runeclash::UI::UiListing::Collect(runner.World().Extension<engine::ui::UiSystem>())) {
                if (entry.screen == "Start" && entry.element.name == "BattleButton") {
                    entry.element.object->SetActive(false);
                    loopSince = frame;
                }
            }
            ASSERT_GE(loopSince, 0) << "the lobby lists its battle button";
            switcher = runner.World().Scenes().FindObjectOfType<Velto::Runeclash::UI::PanelSwitcher>();
            ASSERT_NE(switcher, nullptr);
        }
        if (loopSince >= 0 && (frame - loopSince) % 90 == 0) {
            const bool upgrade = (frame - loopSince) / 90 % 2 == 0;
            switcher->ClickButton(
                static_cast<int>(upgrade ? SwitcherButtonType::Upgrade : SwitcherButtonType::SkillBook));
        }
    }
    ASSERT_GE(loopSince, 0) << out.str();
    ASSERT_TRUE(autoplayer.Stuck()) << "not caught in " << (frame - loopSince) / 60 << " s\n" << out.str();
    EXPECT_EQ(autoplayer.RoundsReported(), 1);
    EXPECT_GE(frame - loopSince, 30 * 60);
    EXPECT_LT(frame - loopSince, 90 * 60);
    const std::string& text = autoplayer.StuckText();
    EXPECT_NE(text.find("s outside a battle"), std::string::npos) << text;
    EXPECT_NE(text.find("Switcher"), std::string::npos) << text;
}

// The shop's tutorial opens on the lobby after the third level is won and leaves the player on the Shop
// tab. The autoplayer must then go on to the fourth level's battle, not round the other tabs.
TEST(AutoplayerTest, AfterTheShopsTutorialTheNextBattleIsPlayed) {
    TempFolder data;
    {
        // The tutorials up to the spell book's done; two levelled dice that win the third level.
        std::ofstream save(data.Path() / "save.json");
        save << R"({"CurrentStepSave": {"value": 3}, "Dice": {"value": {"CurrentVersion": 1, "Available": [)"
             << R"({"CurrentVersion": 0, "Id": 1, "UpgradeLevel": 6},)"
             << R"({"CurrentVersion": 0, "Id": 2, "UpgradeLevel": 6}]}}})";
    }
    GameRunner::Options options = LobbyLevel(data);
    options.balance->DebugTutorialDisable = false;
    options.level = 2;
    GameRunner runner;
    runner.Boot(options);
    std::ostringstream out;
    Autoplayer autoplayer(runner, out, 2);
    for (int frame = 0; frame < 60 * 300 && autoplayer.Frame(); ++frame) {
        runner.World().Step(kDt);
    }
    ASSERT_FALSE(autoplayer.Stuck()) << autoplayer.StuckText() << "\n" << out.str();
    ASSERT_EQ(autoplayer.RoundsReported(), 2) << out.str();
    ASSERT_NE(out.str().find("round 1 level 3 Win"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("round 2 level 4 "), std::string::npos) << out.str();
    EXPECT_EQ(runner.App()
                  .ProjectContainer()
                  .Resolve<Velto::Runeclash::Data::PlayerSave>()
                  .GetCurrentStepTutorial(),
              4);
}

}  // namespace
