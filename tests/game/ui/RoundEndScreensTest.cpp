/*
 * Boots the game, ends a round as a win or a loss, and checks what the end screens pay, show and
 * lead to. One helper plays the round and records the currency amounts just before it is ended, so
 * payouts are read as differences against that snapshot. Rewards are compared in three places: the
 * reward manager's list, the change in the player's amounts, and the texts of the active cells.
 * The payout helpers need that snapshot first. The last test plays no round and calls each panel's
 * Construct with one null at a time.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/di/ArgumentNullException.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Configs/GameBalance.h"
#include "game/Core/ScreenButtonPresser.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Templates/RoundEndPanelTemplateBuilder.h"
#include "game/UI/Element/RewardButtons/RewardButton.h"
#include "game/UI/RoundEnd/BattleLosePanel.h"
#include "game/UI/RoundEnd/BattleWinPanel.h"
#include "game/UI/RoundEnd/EndBattleRewadCell.h"
#include "game/UI/RoundEnd/EndBattleRewardsViewer.h"
#include "game/UI/RoundEnd/ProgressBarChest.h"
#include "game/UI/UIHandler.h"
#include "support/GameBootFixture.h"

namespace {

using Velto::Runeclash::UI::BasePanel;
using Velto::Runeclash::UI::BattleLosePanel;
using Velto::Runeclash::UI::BattleResultPanel;
using Velto::Runeclash::UI::BattleWinPanel;
using Velto::Runeclash::UI::UIHandler;
using Velto::Runeclash::UI::UIPanels;
using Velto::Velto_Runeclash::RoundReward::Reward;
using Velto::Velto_Runeclash::RoundReward::RewardManager;
using Velto::Velto_Runeclash::Skills::ResourceController;
using Velto::Velto_Runeclash::Skills::TypeResource;
using Builder = RoundEndPanelTemplateBuilder;

// The currencies that Amounts reads. Paid looks types up with at(), so a reward in a type missing
// from this list throws instead of passing as zero.
constexpr TypeResource kAll[] = {TypeResource::Rubin, TypeResource::Gold,   TypeResource::Blue,
                                 TypeResource::Green, TypeResource::Purple, TypeResource::Yellow};

// The game with its win and lose screens, headless; their buttons are pressed through the UI's touch routing.
class RoundEndScreensTest : public testing_support::GameBootFixture {
protected:
    UIHandler& Ui() { return SceneService<UIHandler>(); }
    RewardManager& Rewards() { return SceneService<RewardManager>(); }
    // The casts are needed because the two panel types are siblings and a conditional expression
    // finds no common type for them by itself. The panel pointers are dereferenced unchecked, so
    // the scene must be booted first.
    BattleResultPanel& Screen(bool won) {
        return won ? static_cast<BattleResultPanel&>(*Ui().GetPanel<BattleWinPanel>())
                   : static_cast<BattleResultPanel&>(*Ui().GetPanel<BattleLosePanel>());
    }
    // A panel that does not exist counts as not shown, so a false result alone does not prove that
    // the panel was built.
    bool Shown(UIPanels type) {
        BasePanel* panel = Ui().GetPanelByType(type);
        return panel != nullptr && panel->IsShown();
    }
    static const char* Name(bool won) { return won ? "Win" : "Lose"; }
    bool Listed(bool won, const char* button) {
        return ScreenButtonPresser::IsShown(world(), Name(won), button);
    }
    bool Press(bool won, const char* button) {
        return ScreenButtonPresser::Press(world(), Name(won), button);
    }

    // Boots at the saved level, starts its battle and ends it as the given side wins it.
    void PlayRound(int level, bool won) {
        Boot(nullptr, level);
        // Level 0 is already in its battle after Boot, while a later level stops in the lobby and
        // needs the start press.
        if (level > 0) {
            PressStart();
        }
        // Taken before the offer is declined and the end is requested, so whatever is granted from
        // here on counts as paid by the round.
        _before = Amounts();
        DeclineOffer();
        (won ? GameLevel().Win() : GameLevel().Lose()).Forget();
        // A failed ASSERT returns from this helper only; the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(StepUntil([&] { return Shown(won ? UIPanels::Win : UIPanels::Lose); }, 300));
    }
    std::map<TypeResource, int> Amounts() {
        std::map<TypeResource, int> amounts;
        for (const TypeResource type : kAll) {
            amounts[type] = Project<ResourceController>().Get(type);
        }
        return amounts;
    }
    // What the round has paid so far, in the reward manager's order.
    std::vector<Reward> Paid(const std::vector<Reward>& like) {
        // Only the types and their order come from the given list, its values are ignored. With 50
        // held before the round and 62 now, the entry reads 12, and the result can be compared
        // with a reward list directly.
        std::vector<Reward> paid;
        const auto now = Amounts();
        for (const Reward& r : like) {
            paid.push_back({r.TypeResource, now.at(r.TypeResource) - _before.at(r.TypeResource)});
        }
        return paid;
    }
    // Works on its own copy, so the caller's record of the first grant stays as it was: 12 with
    // factor 2 gives 24 in the returned list alone.
    static std::vector<Reward> Times(std::vector<Reward> rewards, int factor) {
        for (Reward& r : rewards) {
            r.Value *= factor;
        }
        return rewards;
    }
    // Inactive cells are skipped, so the length of the result matters too: a cell left on without
    // a reward breaks the comparison as surely as a wrong amount.
    std::vector<std::string> CellTexts(bool won) {
        std::vector<std::string> texts;
        for (const auto& cell : Screen(won)._rewardsView->_cells) {
            if (cell->gameObject().activeSelf()) {
                texts.push_back(cell->_text->text());
            }
        }
        return texts;
    }
    // Builds the texts the cells should end on, in reward order: a value of 24 becomes "x24".
    static std::vector<std::string> Expected(const std::vector<Reward>& rewards) {
        std::vector<std::string> texts;
        for (const Reward& r : rewards) {
            texts.push_back("x" + std::to_string(r.Value));
        }
        return texts;
    }

    // Empty until a round is played or a test fills it; Paid throws on a non-empty list before
    // that.
    std::map<TypeResource, int> _before;
};

// The level played; a win saves the next one before its screen shows, so winning level 1 shows the win screen
// at saved level 2. The first level's battle runs without monetization: no doubled loot after it.
struct LevelCase {
    int level;
    bool won;
    // When false, the test has to press the doubled loot first, and expects that press to bring
    // continue in and take the offer away.
    bool continueAtFirst;
    bool lootOffered;
};

class RoundEndContinueTest : public RoundEndScreensTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(RoundEndContinueTest, ContinueIsOnScreenOrWaitsForTheDoubledLootAndThenLeadsToTheEndReward) {
    const LevelCase c = GetParam();
    PlayRound(c.level, c.won);
    StepSeconds(1.0f);  // the fade and the entry
    // A win from level 1 leaves 2 saved; a loss from level 1 leaves 1.
    EXPECT_EQ(Profile().GetCurrentLevel(), c.level + (c.won ? 1 : 0));
    EXPECT_EQ(Listed(c.won, Builder::kContinueName), c.continueAtFirst);
    EXPECT_EQ(Listed(c.won, Builder::kDoubledLootName), c.lootOffered);
    if (!c.continueAtFirst) {
        ASSERT_TRUE(Press(c.won, Builder::kDoubledLootName));
        EXPECT_TRUE(Listed(c.won, Builder::kContinueName));
        EXPECT_FALSE(Listed(c.won, Builder::kDoubledLootName));
    }
    // This log is thrown away, so the count below covers only what the presses on continue cause.
    TakeLog();
    ASSERT_TRUE(Press(c.won, Builder::kContinueName));
    // Click goes to the button itself, past the touch routing, so it still arrives after the
    // screen has given way to the end reward. The event must be logged once all the same.
    Screen(c.won)._notRewardButton->Click();  // a second press, however it comes
    const std::vector<std::string> log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "RoundEndRewardReached"), 1);
    EXPECT_TRUE(Shown(UIPanels::BattleEndReward));
    EXPECT_FALSE(Shown(c.won ? UIPanels::Win : UIPanels::Lose));
}

// The values are level, won, continueAtFirst and lootOffered. Level 0 has continue at once and no
// offer on either side; levels 1 and 2 have the offer and hold continue back.
INSTANTIATE_TEST_SUITE_P(Levels, RoundEndContinueTest,
                         ::testing::Values(LevelCase{0, true, true, false}, LevelCase{1, true, false, true},
                                           LevelCase{2, true, false, true}, LevelCase{0, false, true, false},
                                           LevelCase{1, false, false, true},
                                           LevelCase{2, false, false, true}));

// The parameter tells whether the round is won.
class RoundEndLootTest : public RoundEndScreensTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RoundEndLootTest, TheDoubledLootPaysOnceTwiceTheFirstGrantAsTheCellsShowAndASecondShowingPaysNothing) {
    const bool won = GetParam();
    // At level 2 the doubled loot is offered after a win and after a loss alike.
    PlayRound(2, won);
    // Kept as a copy, because the manager's own list is expected to hold the doubled amounts later
    // on.
    const std::vector<Reward> first = Rewards().GetRewards();
    // With an empty list the payout comparisons below would pass without checking anything.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Paid(first), first) << "granted when shown";
    EXPECT_TRUE(Rewards().Prepared());
    const int chest = Rewards().GetChestIndex();
    // Comparing two truth values checks both sides in one line: index 3 for a win, another index
    // for a loss.
    EXPECT_EQ(chest == 3, won) << "a loss at the first wave earns less than the full chest";

    // Pressed during the fade-in, and again whichever way a press comes.
    BattleResultPanel& screen = Screen(won);
    // Three calls with no frame between them, of which only the first may pay. A first grant of 12
    // must end at 24 in all, not at 36 or 48.
    screen._rewardButton->_button->Click();
    screen._rewardButton->_button->Click();
    screen.TakeDoubledLoot();
    StepSeconds(1.0f);
    EXPECT_FALSE(Listed(won, Builder::kDoubledLootName)) << "the end of the fade-in offers it no more";
    EXPECT_FALSE(Press(won, Builder::kDoubledLootName));
    // A late call after the fade-in has to find the loot already taken.
    screen.TakeDoubledLoot();
    // The difference reaches back to before the round, so it holds the first grant and the equal
    // second one, hence the factor of 2.
    EXPECT_EQ(Paid(first), Times(first, 2));
    EXPECT_EQ(Rewards().GetRewards(), Times(first, 2)) << "what was granted, no fresh draw";
    // The cells count up to their new amounts over about a second, so their texts are read only
    // once they have come to rest.
    StepSeconds(1.5f);
    EXPECT_EQ(CellTexts(won), Expected(Times(first, 2)));

    // A loss's doubled loot brings the full chest, and its icon shows it.
    Velto::Runeclash::UI::ProgressBarChest& bar = *screen._progressBarChest;
    EXPECT_EQ(Rewards().GetChestIndex(), 3);
    EXPECT_EQ(bar._chest->sprite(), Builder::kChestSprites[3]);
    EXPECT_TRUE(bar._chest->gameObject().activeInHierarchy());

    ASSERT_TRUE(Press(won, Builder::kContinueName));
    EXPECT_FALSE(Press(won, Builder::kContinueName));
    ASSERT_TRUE(Shown(UIPanels::BattleEndReward));

    // Shown again in the same round: nothing more is granted, and continue is there at once.
    Ui().ShowByPanelType(won ? UIPanels::Win : UIPanels::Lose);
    StepSeconds(1.5f);
    EXPECT_EQ(Paid(first), Times(first, 2));
    EXPECT_EQ(Rewards().GetRewards(), Times(first, 2));
    EXPECT_EQ(CellTexts(won), Expected(Times(first, 2)));
    EXPECT_TRUE(Listed(won, Builder::kContinueName));
    EXPECT_FALSE(Listed(won, Builder::kDoubledLootName));
}

INSTANTIATE_TEST_SUITE_P(WinAndLose, RoundEndLootTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // GoogleTest puts this into the test's name, so it has to be unique
                             // and made of letters, digits or underscores.
                             return info.param ? "Win" : "Lose";
                         });

TEST_F(RoundEndScreensTest, ARoundWithoutARewardCurrencyShowsNoCellsButTheChestAndLeadsOn) {
    auto balance = ShippedBalance();
    // This is a copy of the rows, so the zeroes take effect only through SetCurrencyRewards below,
    // which has to come before Boot receives the balance.
    auto rows = balance->RoundReward->CurrencyRewards();
    for (auto& row : rows) {
        row.MinWinReward = 0;
        row.MinLoseReward = 0;
    }
    balance->RoundReward->SetCurrencyRewards(rows);
    // The steps of PlayRound are repeated here because that helper always boots with a null
    // balance.
    Boot(balance, 1);
    PressStart();
    _before = Amounts();
    DeclineOffer();
    GameLevel().Lose().Forget();
    ASSERT_TRUE(StepUntil([&] { return Shown(UIPanels::Lose); }, 300));
    StepSeconds(1.0f);
    // Zero minimums must leave the list empty instead of filling it with rewards of zero, which
    // would show up as "x0" cells.
    EXPECT_TRUE(Rewards().GetRewards().empty());
    EXPECT_EQ(Amounts(), _before);
    EXPECT_TRUE(CellTexts(false).empty());
    EXPECT_TRUE(Screen(false)._progressBarChest->_chest->gameObject().activeInHierarchy());
    // Continue waits for the doubled loot here too, although doubling nothing pays nothing.
    ASSERT_TRUE(Press(false, Builder::kDoubledLootName));
    EXPECT_EQ(Amounts(), _before);
    ASSERT_TRUE(Press(false, Builder::kContinueName));
    EXPECT_TRUE(Shown(UIPanels::BattleEndReward));
}

TEST_F(RoundEndScreensTest, TheWinScreensEffectIsMadeOnceAndPlayedAtEveryShowing) {
    // At level 0 continue is there from the start, so the screen can be left without taking the
    // doubled loot.
    PlayRound(0, true);
    StepSeconds(0.5f);
    auto& win = *Ui().GetPanel<BattleWinPanel>();
    ASSERT_NE(win.Vfx(), nullptr);
    auto* first = win.Vfx();
    EXPECT_TRUE(first->isPlaying());
    ASSERT_TRUE(Press(true, Builder::kContinueName));
    // Stopped by hand, so that finding it playing after the second showing proves that the showing
    // started it again.
    first->Stop(true, true);
    Ui().ShowByPanelType(UIPanels::Win);
    StepSeconds(0.5f);
    EXPECT_EQ(win.Vfx(), first);
    EXPECT_TRUE(first->isPlaying());
}

TEST_F(RoundEndScreensTest, EachScreenRefusesAMissingCollaboratorByItsName) {
    Boot(nullptr, 0);
    auto* sound = SoundManager::Instance();
    auto* balance = &Project<Velto::Runeclash::Data::GameBalance>();
    auto* sounds = balance->Sounds.get();
    auto* rounds = &Rounds();
    auto* rewards = &Rewards();
    auto* resources = &Project<Velto::Velto_Runeclash::Skills::IResourceController>();
    auto* profile = &Profile();
    // Runs one Construct call and returns the parameter name carried by the exception, or "(none)"
    // if nothing is thrown. An exception of another type passes through and fails the test.
    const auto name = [](const auto& construct) {
        try {
            construct();
        } catch (const engine::di::ArgumentNullException& error) {
            return error.ParamName();
        }
        return std::string("(none)");
    };
    // The other arguments come from the running game, so the single null is the one thing a
    // refusal can be about.
    BattleWinPanel& win = *Ui().GetPanel<BattleWinPanel>();
    EXPECT_EQ(name([&] { win.Construct(nullptr, sounds, balance, rounds, rewards, resources, profile); }),
              "soundManager");
    EXPECT_EQ(name([&] { win.Construct(sound, nullptr, balance, rounds, rewards, resources, profile); }),
              "sounds");
    EXPECT_EQ(name([&] { win.Construct(sound, sounds, nullptr, rounds, rewards, resources, profile); }),
              "balance");
    EXPECT_EQ(name([&] { win.Construct(sound, sounds, balance, nullptr, rewards, resources, profile); }),
              "roundManager");
    EXPECT_EQ(name([&] { win.Construct(sound, sounds, balance, rounds, rewards, nullptr, profile); }),
              "resourceController");
    EXPECT_EQ(name([&] { win.Construct(sound, sounds, balance, rounds, rewards, resources, nullptr); }),
              "playerSave");
    // The win screen accepts a null reward manager, whereas the lose screen below refuses one by
    // name.
    EXPECT_EQ(name([&] { win.Construct(sound, sounds, balance, rounds, nullptr, resources, profile); }),
              "(none)");

    BattleLosePanel& lose = *Ui().GetPanel<BattleLosePanel>();
    EXPECT_EQ(name([&] { lose.Construct(nullptr, sounds, balance, rewards, resources); }), "soundManager");
    EXPECT_EQ(name([&] { lose.Construct(sound, nullptr, balance, rewards, resources); }), "sounds");
    EXPECT_EQ(name([&] { lose.Construct(sound, sounds, nullptr, rewards, resources); }), "balance");
    EXPECT_EQ(name([&] { lose.Construct(sound, sounds, balance, nullptr, resources); }), "rewardManager");
    EXPECT_EQ(name([&] { lose.Construct(sound, sounds, balance, rewards, nullptr); }), "resourceController");
}

}  // namespace
