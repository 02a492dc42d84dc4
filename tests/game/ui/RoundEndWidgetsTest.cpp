#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/Configs/RoundRewardConfig.h"
#include "game/RoundReward/IWaveProgress.h"
#include "game/RoundReward/RewardCalculator.h"
#include "game/RoundReward/RewardChestCalculator.h"
#include "game/RoundReward/RewardManager.h"
#include "game/RoundReward/SelectedCurrencyController.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/Templates/RoundEndPanelTemplateBuilder.h"
#include "game/UI/RoundEnd/BattleLosePanel.h"
#include "game/UI/RoundEnd/EndBattleRewadCell.h"
#include "game/UI/RoundEnd/EndBattleRewardsViewer.h"
#include "game/UI/RoundEnd/ProgressBarChest.h"
#include "game/UI/RoundEnd/SmoothedTextValue.h"
#include "game/UI/RoundEnd/ViewCurrency.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velto::Runeclash::UI;
using Velto::Velto_Runeclash::RoundReward::CurrencyRewardData;
using Velto::Velto_Runeclash::RoundReward::IWaveProgress;
using Velto::Velto_Runeclash::RoundReward::RewardCalculator;
using Velto::Velto_Runeclash::RoundReward::RewardChestCalculator;
using Velto::Velto_Runeclash::RoundReward::RewardManager;
using Velto::Velto_Runeclash::RoundReward::RoundRewardConfig;
using Velto::Velto_Runeclash::RoundReward::SelectedCurrencyController;
using Velto::Velto_Runeclash::Skills::TypeResource;

// Wave progress that a test sets by hand. The defaults describe a round with all 10 of its 10
// waves counted.
class Waves : public IWaveProgress {
public:
    int WavesCount() const override { return all; }
    int CounterWaves() const override { return spawned; }
    int all = 10;
    int spawned = 10;
};

// A currency store in a plain map. A type not seen before reads as zero, and Add keeps no limits,
// so what was granted can be read straight from the map.
class Resources : public Velto::Velto_Runeclash::Skills::IResourceController {
public:
    int Get(TypeResource type) override { return amounts[type]; }
    bool Have(TypeResource type, int value) override { return amounts[type] >= value; }
    void Add(TypeResource type, int value) override { amounts[type] += value; }
    std::vector<int> GetLastAddedValue(TypeResource, int) override { return {}; }
    void ResetAllLastEddedValue() override {}
    std::map<TypeResource, int> amounts;
};

// RandomAdd and RewardKillWave are zero, which makes amounts predictable: a row of 12 pays exactly
// 12 after Prepare(true). The loss minimum is half by integer division, so 12 gives 6 and 13 would
// give 6 as well.
CurrencyRewardData Row(TypeResource type, int win, const std::string& icon) {
    CurrencyRewardData row;
    row.TypeResource = type;
    row.MinWinReward = win;
    row.MinLoseReward = win / 2;
    row.RandomAdd = {0, 0};
    row.RewardKillWave = 0.0f;
    row.CurrencyIcon = icon;
    return row;
}

// The widgets of the lose screen as the game builds them, over a reward manager of fixed amounts.
class RoundEndWidgetsTest : public testing_support::WorldFixture {
protected:
    RoundEndWidgetsTest() {
        _config.SetCurrencyRewards({Row(TypeResource::Rubin, 12, "icon_rubin"),
                                    Row(TypeResource::Blue, 40, "icon_blue"),
                                    Row(TypeResource::Green, 300, "icon_green")});
        // The selection names the same three types as the rows above; keep the two in step when
        // adding a row.
        for (const TypeResource type : {TypeResource::Rubin, TypeResource::Blue, TypeResource::Green}) {
            _selected.Add(type);
        }
    }

    // Made on first use and then shared by everything a test builds. The fixture keeps only a
    // pointer to it.
    engine::Transform& Canvas() {
        if (_canvas == nullptr) {
            _canvas = &engine::ui::UiFactory::CreateCanvas("Canvas").transform();
        }
        return *_canvas;
    }
    // Builds a new lose screen on each call, so keep the reference when several checks concern the
    // same one. The widgets receive pointers to this fixture's members, and the amounts they show
    // come from the manager, which has to be prepared before Show.
    BattleLosePanel& Screen() {
        BattleLosePanel& panel = RoundEndPanelTemplateBuilder::BuildLose(Canvas());
        panel.gameObject().SetActive(true);
        panel._rewardsView->Construct(&_manager, &_config, nullptr);
        panel._progressBarChest->Construct(&_waves, &_manager);
        return panel;
    }
    // The index is not checked, so it must lie within the cells the viewer holds at that moment.
    static std::string CellText(EndBattleRewardsViewer& viewer, int i) {
        return viewer._cells[static_cast<std::size_t>(i)]->_text->text();
    }

    // The order of these members matters: the calculators and the manager take the addresses of
    // members declared above them. Members are destroyed in reverse, so the manager goes before
    // the things it points to.
    RoundRewardConfig _config;
    RewardCalculator _calculator{&_config};
    RewardChestCalculator _chest{&_config};
    Waves _waves;
    Resources _resources;
    SelectedCurrencyController _selected;
    RewardManager _manager{&_calculator, &_chest, &_waves, &_resources, &_selected};
    engine::Transform* _canvas = nullptr;
};

TEST_F(RoundEndWidgetsTest, ACountBelowFiveIsWrittenAtOnceAndOneOfFiveOrMoreCountsOverASecond) {
    struct Case {
        int start;
        int target;
        bool atOnce;
    };
    // The threshold concerns the distance in either direction, not the target: 10 to 6 is four and
    // written at once, while 10 to 5 is five and counts.
    for (const Case c :
         {Case{0, 4, true}, Case{0, 5, false}, Case{10, 6, true}, Case{10, 5, false}, Case{0, 1000, false}}) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.target));
        engine::ui::Text& text =
            engine::ui::UiFactory::CreateText(Canvas(), "Count", "", 40, {1, 1, 1, 1}, {200, 80});
        auto& smoothed = text.gameObject().AddComponent<SmoothedTextValue>();
        const std::string end = "x" + std::to_string(c.target);
        smoothed.StartSmooth(&text, c.start, c.target, 0, "x");
        if (c.atOnce) {
            EXPECT_EQ(text.text(), end);
            EXPECT_FALSE(smoothed.Counting());
            continue;
        }
        // The start value is on screen before any frame has run, so the old text does not linger
        // for a frame.
        EXPECT_EQ(text.text(), "x" + std::to_string(c.start));
        StepSeconds(0.5f);
        // Drops the "x" in front so that the rest can be read as a number.
        const int halfway = std::stoi(text.text().substr(1));
        // The tolerance is a twentieth of the distance plus one for rounding: 0 to 1000 must read
        // 500 within 51, and 0 to 5 must read 2.5 within 1.25.
        EXPECT_NEAR(halfway, (c.start + c.target) / 2.0, std::abs(c.target - c.start) * 0.05 + 1.0);
        // The checks close in on one second from both sides: at 0.95 s the count is still running,
        // and at 1.05 s it has arrived.
        StepSeconds(0.45f);
        EXPECT_TRUE(smoothed.Counting()) << "still counting before the second is over";
        StepSeconds(0.1f);
        EXPECT_EQ(text.text(), end);
    }
}

TEST_F(RoundEndWidgetsTest, RewardCellsStartATenthOfASecondApartAndEachEndsOnItsAmountWithAPunch) {
    // Large amounts, so that each count moves its text from its first frame.
    _config.SetCurrencyRewards({Row(TypeResource::Rubin, 1200, "icon_rubin"),
                                Row(TypeResource::Blue, 4000, "icon_blue"),
                                Row(TypeResource::Green, 3000, "icon_green")});
    // The calculator points at the fixture's config, so Prepare reads the rows just set. Apply is
    // not called, which means the cells show prepared amounts that have not been granted.
    _manager.Prepare(true);
    BattleLosePanel& panel = Screen();
    EndBattleRewardsViewer& viewer = *panel._rewardsView;
    viewer.Show();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(viewer._cells[static_cast<std::size_t>(i)]->gameObject().activeSelf());
        EXPECT_EQ(CellText(viewer, i), "x0");
    }
    for (int i = 3; i < RoundEndPanelTemplateBuilder::kCellCount; ++i) {
        EXPECT_FALSE(viewer._cells[static_cast<std::size_t>(i)]->gameObject().activeSelf())
            << "no reward " << i;
    }
    EXPECT_EQ(viewer._cells[0]->_icon->sprite(), "icon_rubin");
    EXPECT_EQ(viewer._cells[2]->_icon->sprite(), "icon_green");

    // A value of -1 marks a cell whose text has not moved yet.
    std::vector<int> startFrames(3, -1);
    std::vector<bool> punched(3, false);
    // At 60 frames a second this is 2.5 s: the last cell starts at about 0.2 s and counts for one
    // second, which leaves time for its punch.
    for (int frame = 1; frame <= 150; ++frame) {
        Step();
        for (int i = 0; i < 3; ++i) {
            // Only the first change is recorded, so this stays the frame on which the count began.
            if (startFrames[static_cast<std::size_t>(i)] < 0 && CellText(viewer, i) != "x0") {
                startFrames[static_cast<std::size_t>(i)] = frame;
            }
            const float scale = viewer._cells[static_cast<std::size_t>(i)]->_icon->transform().localScale().x;
            // The icon returns to its size after the punch, so the enlargement is remembered from
            // whichever frame shows it.
            punched[static_cast<std::size_t>(i)] = punched[static_cast<std::size_t>(i)] || scale > 1.01f;
        }
    }
    // Needed because a cell that never started holds -1, which would satisfy the upper bound on
    // the next line.
    ASSERT_GE(startFrames[0], 0);
    EXPECT_LE(startFrames[0], 2);
    EXPECT_NEAR(startFrames[1] - startFrames[0], 6, 1) << "0.1 s later";
    EXPECT_NEAR(startFrames[2] - startFrames[0], 12, 1) << "0.2 s later";
    EXPECT_EQ(CellText(viewer, 0), "x1200");
    EXPECT_EQ(CellText(viewer, 1), "x4000");
    EXPECT_EQ(CellText(viewer, 2), "x3000");
    EXPECT_EQ(punched, (std::vector<bool>{true, true, true}));

    // The first argument is the value to count from and the second is the cell; the target remains
    // the reward of 4000. From 3998 the distance is two, so the end is written immediately, while
    // from 2000 the text first shows 2000 and then climbs.
    viewer.UpdateText(3998, 1);
    EXPECT_EQ(CellText(viewer, 1), "x4000") << "a change below five is written at once";
    viewer.UpdateText(2000, 1);
    EXPECT_EQ(CellText(viewer, 1), "x2000") << "a larger one counts from the last value";
    StepSeconds(1.2f);
    EXPECT_EQ(CellText(viewer, 1), "x4000");
    // Cell 4 exists but has no reward, so updating it must not switch it on.
    viewer.UpdateText(0, 4);
    EXPECT_FALSE(viewer._cells[4]->gameObject().activeSelf());
}

TEST_F(RoundEndWidgetsTest, RewardsPastTheLastCellAreGrantedButNotShown) {
    _manager.Prepare(true);
    _manager.Apply();
    BattleLosePanel& panel = Screen();
    EndBattleRewardsViewer& viewer = *panel._rewardsView;
    // Leaves two cells for three rewards, so the 300 of Green can be found only in the store.
    viewer._cells.resize(2);
    viewer.Show();
    StepSeconds(1.5f);
    EXPECT_EQ(CellText(viewer, 0), "x12");
    EXPECT_EQ(CellText(viewer, 1), "x40");
    EXPECT_EQ(_resources.amounts[TypeResource::Green], 300);
    viewer.UpdateText(0, 2);  // no cell: nothing to do
}

TEST_F(RoundEndWidgetsTest, AHeaderCounterFlashesGreenUpRedDownAndNotAtAllDownToZero) {
    struct Case {
        int to;
        glm::vec4 flash;
    };
    engine::ui::Text& text =
        engine::ui::UiFactory::CreateText(Canvas(), "Gold", "0", 40, {0.8f, 0.8f, 0.9f, 1.0f}, {200, 80});
    auto& counter = text.gameObject().AddComponent<ViewCurrency>();
    counter._viewText = &text;
    // Called by hand after the text is attached, so that FirstColor holds the text's own colour
    // when it is read below.
    counter.Awake();
    const glm::vec4 first = counter.FirstColor();
    // Each case starts from 100: down to 50 flashes red, up to 150 flashes green, and down to 0
    // keeps the first colour throughout.
    for (const Case c : {Case{0, first}, Case{50, ViewCurrency::kRed}, Case{150, ViewCurrency::kGreen}}) {
        SCOPED_TRACE(c.to);
        counter.CountTo(100);
        // Long enough for the count to 100 and its own flash to be over, so that the colour read
        // later belongs to the case alone.
        StepSeconds(1.0f);
        ASSERT_EQ(text.text(), "100");
        ASSERT_EQ(text.color(), first);
        counter.CountTo(c.to);
        // The flash is at its full colour after one kTimeSpeedText and gone after a second one;
        // the extra tenth below covers the last frames.
        StepSeconds(ViewCurrency::kTimeSpeedText);
        EXPECT_NEAR(text.color().r, c.flash.r, 0.05f);
        EXPECT_NEAR(text.color().g, c.flash.g, 0.05f);
        EXPECT_NEAR(text.color().b, c.flash.b, 0.05f);
        StepSeconds(ViewCurrency::kTimeSpeedText + 0.1f);
        EXPECT_EQ(text.text(), std::to_string(c.to));
        EXPECT_NEAR(text.color().g, first.g, 0.01f) << "back to its colour";
        EXPECT_EQ(counter.CurrentValue(), c.to);
    }
    counter.CountTo(150);
    StepSeconds(0.2f);
    text.gameObject().SetActive(false);
    EXPECT_EQ(text.color(), first) << "disabled mid-flash, the colour is restored";
}

// A counter on a screen that was never shown gets no OnDestroy: unloading its scene must still take it off
// the bus (else the next scene's first RoundReady calls into freed memory).
TEST_F(RoundEndWidgetsTest, AHeaderCounterThatNeverWokeLetsGoOfTheBusWhenItGoes) {
    Velto::GlobalGameEventBus bus;
    engine::GameObject& holder = engine::GameObject::Create("Counter");
    // Switched off before the component is added, so the counter never wakes; its subscription
    // comes from Construct alone.
    holder.SetActive(false);
    auto& counter = holder.AddComponent<ViewCurrency>();
    counter.Construct(nullptr, &bus);
    ASSERT_EQ(bus.HandlerCount(Velto::GameEvent::RoundReady), 1u);
    engine::Object::Destroy(&holder);
    // The count is read after a stepped frame, so that a removal put off until the frame's end has
    // been carried out.
    Step();
    EXPECT_EQ(bus.HandlerCount(Velto::GameEvent::RoundReady), 0u);
    bus.DispatchEvent(Velto::GameEvent::RoundReady);
}

TEST_F(RoundEndWidgetsTest, ChestKReachesTheWavesPlayedInKPlusOneStepsAndShowsItsSprite) {
    struct Case {
        int spawned;
        int chest;
    };
    // With 10 waves: chests 0 to 3 for 3, 5, 8 and 10 waves counted.
    for (const Case c : {Case{3, 0}, Case{5, 1}, Case{8, 2}, Case{10, 3}}) {
        SCOPED_TRACE(c.chest);
        // Set before PrepareChest, because the chest index is worked out from the waves counted at
        // that time.
        _waves.spawned = c.spawned;
        _manager.PrepareChest(false);
        ASSERT_EQ(_manager.GetChestIndex(), c.chest);
        // A fresh screen for each case, so the bar starts from zero waves and not from where the
        // previous case ended.
        ProgressBarChest& bar = *Screen()._progressBarChest;
        bar.Show();
        EXPECT_EQ(bar._chest->sprite(),
                  RoundEndPanelTemplateBuilder::kChestSprites[static_cast<std::size_t>(c.chest)]);
        EXPECT_TRUE(bar._chest->gameObject().activeSelf());
        EXPECT_EQ(bar._text->text(), "0/10 waves");
        int calls = 0;
        float last = 0.0f;
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            // Counts the frames on which the wave count changed. The starting zero is not a step,
            // so chest 2 must make three steps on its way to 8 waves, and two steps within one
            // frame would be counted as one.
            if (bar.CurrentWaveCount() != last) {
                ++calls;
                last = bar.CurrentWaveCount();
            }
        }
        EXPECT_EQ(calls, c.chest + 1);
        EXPECT_EQ(bar._text->text(), ProgressBarChest::WavesText(c.spawned, 10));
        EXPECT_GT(bar._frontLine->fillAmount(), 0.0f);
    }
}

TEST_F(RoundEndWidgetsTest, TheChestBarRefusesTablesWithoutASpriteAndAFeedbackForEachChest) {
    ProgressBarChest& bar = *Screen()._progressBarChest;
    EXPECT_NO_THROW(bar.CheckTables());
    // Copies of the intact tables, put back after each damage so that every refusal has a single
    // cause: a sprite too few, an empty sprite name, a null player, and finally a player too many.
    const auto sprites = bar._chestSprites;
    const auto players = bar._feedbackPlayer;
    bar._chestSprites.pop_back();
    EXPECT_THROW(bar.CheckTables(), std::invalid_argument);
    bar._chestSprites = sprites;
    bar._chestSprites[2].clear();
    EXPECT_THROW(bar.CheckTables(), std::invalid_argument);
    bar._chestSprites = sprites;
    bar._feedbackPlayer[1] = nullptr;
    EXPECT_THROW(bar.CheckTables(), std::invalid_argument);
    bar._feedbackPlayer = players;
    bar._feedbackPlayer.push_back(players.front());
    EXPECT_THROW(bar.CheckTables(), std::invalid_argument);
}

}  // namespace
