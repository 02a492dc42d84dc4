/*
 * Plays whole offers through the card panel of the booted game: cards are queued in the fixture's
 * solver, a round start or level-up opens the panel, and presses on named elements answer it. The
 * outcome is read from the payloads the fixture collects off the event bus, from the slots and
 * from the round's pause state. An offer has to be queued before the event that requests it, since
 * an empty queue yields an empty offer. The first offer of a round behaves differently from later
 * ones, so several tests get it out of the way first.
 */
#include "game/UI/CardsPanel/CardsPanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CardsPanelFixture.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Time.h"
#include "engine/services/IAnalyticsService.h"
#include "engine/services/NullAnalyticsService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Core/ISController.h"
#include "game/Data/PlayerSave.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillManager.h"
#include "game/UI/CardsPanel/StatsViewers/CardHeroViewer.h"
#include "game/UI/CardsPanel/StatsViewers/CardSidesViewer.h"
#include "game/UI/CardsPanel/StatsViewers/CardSkillViewer.h"
#include "game/UI/UIHandler.h"
#include "game/UI/UIPanels.h"

namespace {

using namespace cards_test;
using Velto::Runeclash::UI::UIPanels;

class CardsPanelTest : public CardsPanelFixture {};

TEST_F(CardsPanelTest, TheGameSceneHoldsThePanelUnderTheNamesTheScriptsUse) {
    EXPECT_EQ(panel->gameObject().name(), "Cards");
    EXPECT_EQ(panel->PanelType(), UIPanels::Cards);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    for (const char* name : {"Card1", "Card2", "Card3", "TakeAll"}) {
        // Named throws when no object under the panel has the name, which is what this line
        // catches.
        EXPECT_NO_THROW(Named(name)) << name;
    }
    EXPECT_EQ(Named("Card1").GetComponent<Card>(), &Slot(0));
    EXPECT_EQ(Named("Card3").GetComponent<Card>(), &Slot(2));

    Velto::Runeclash::UI::UIHandler* shell = nullptr;
    for (engine::GameObject* root : _app.GameScene()->GetRootGameObjects()) {
        // Passes true like the fixture's FindPanel, whose search has to reach the panel while its
        // object is off.
        if (auto* found = root->GetComponentInChildren<Velto::Runeclash::UI::UIHandler>(true)) {
            shell = found;
        }
    }
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->GetPanel<CardsPanel>(), panel);
    EXPECT_EQ(shell->GetPanelByType(UIPanels::Cards), panel);
    ASSERT_NE(shell->GetPanelByType(UIPanels::Battle), nullptr);
}

TEST_F(CardsPanelTest, AnOfferUsesTheLayoutEntryOfItsSizeAndLeavesUnusedSlotsOff) {
    // The order makes the slots change both ways: going from two cards to one switches a slot off,
    // and going from one to three switches two back on.
    for (int n : {2, 1, 3}) {
        SCOPED_TRACE(std::to_string(n) + " cards");
        solver.offers.push_back(DieCards(n));
        // The first pass has to start the round, which brings its own offer; the later ones are
        // level-ups within that round.
        if (solver.requests.empty()) {
            StartRound();
        } else {
            LevelUp();
        }
        ASSERT_TRUE(panel->IsShown());
        // The panel asks for three cards however many the solver then returns.
        EXPECT_EQ(solver.requests.back().count, 3);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(Slot(slot).gameObject().activeSelf(), slot < n) << "slot " << slot;
            if (slot < n) {
                // Layout entries are indexed by card count less one, so an offer of two reads
                // entry 1.
                EXPECT_EQ(Slot(slot).Scale(), panel->_scales[static_cast<std::size_t>(n - 1)]);
                EXPECT_EQ(Slot(slot).CurrentUpgrade()->Tittle(), "Card " + std::to_string(slot + 1));
            }
        }
        EXPECT_FLOAT_EQ(panel->_gridLayoutGroup.Get()->spacing().x,
                        panel->_spacings[static_cast<std::size_t>(n - 1)]);
        Press("Card1");
        Seconds(1.0f);
        // The next level-up should meet a fully hidden panel; one that arrives during the hide has
        // its own test below.
        ASSERT_TRUE(UntilHidden());
    }
    EXPECT_EQ(picks.size(), 3u);
}

TEST_F(CardsPanelTest, APickAnimatesOnlyThePickedCardThenEverySlotVanishesAndThePickIsSent) {
    solver.offers.push_back(DieCards(3));
    StartRound();
    ASSERT_TRUE(panel->_feedbackPlayer.Get()->IsPlaying()) << "the press lands during the show's fade";

    Press("Card2");
    // Timing is measured in frames from the press, which is why the waits here go through Seconds
    // and Frames, the helpers that advance the counter.
    const int pressed = frame;
    // Half of the 0.6 s that pass before the pick is sent, so the card is caught in mid-animation.
    Seconds(0.3f);
    EXPECT_TRUE(Slot(1).IsAnimating());
    EXPECT_NE(Slot(1).transform().localScale(), Slot(1).Scale());
    for (int other : {0, 2}) {
        EXPECT_FALSE(Slot(other).IsAnimating());
        EXPECT_EQ(Slot(other).transform().localScale(), Slot(other).Scale());
        EXPECT_TRUE(Slot(other).gameObject().activeSelf());
    }
    EXPECT_TRUE(picks.empty());

    Seconds(0.5f);
    ASSERT_EQ(picks.size(), 1u);
    // Three frames of tolerance cover the steps between the press, the animation's end and the
    // event.
    EXPECT_NEAR((pickFrames[0] - pressed) * kDt, 0.6f, 3 * kDt);
    ASSERT_EQ(picks[0].size(), 1u);
    EXPECT_EQ(picks[0][0]->Tittle(), "Card 2");
    ASSERT_EQ(solver.refreshed.size(), 1u);
    // The lists hold shared pointers, so equality means that the solver was told of the very same
    // card objects.
    EXPECT_EQ(solver.refreshed[0], picks[0]);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(Slot(slot).gameObject().activeSelf());
    }
    EXPECT_TRUE(UntilHidden());
    // The offer had paused the round, and the pick has to release it.
    EXPECT_FALSE(Rounds().IsPaused()) << "the round goes on once the pick is received";
}

TEST_F(CardsPanelTest, TheTakeAllButtonOverARound) {
    auto& takeAll = *panel->_takeAllRewardButton.Get();
    solver.offers.push_back(DieCards(3));
    StartRound();
    EXPECT_FALSE(takeAll.IsShown()) << "hidden for the round's first offer";
    EXPECT_FALSE(takeAll.IsPressable());
    // Pressed by position like any other element, to show that a hidden button does not react even
    // at its own place.
    Press("TakeAll");
    EXPECT_TRUE(panel->OfferOpen()) << "a hidden take-all takes nothing";
    Press("Card1");
    Seconds(1.0f);
    ASSERT_TRUE(UntilHidden());

    // Each use lowers the counter at the press, not at the pick: the first goes from 3/3 to 2/3,
    // the third from 1/3 to 0/3.
    for (int use = 1; use <= 3; ++use) {
        SCOPED_TRACE("use " + std::to_string(use));
        solver.offers.push_back(DieCards(3));
        LevelUp();
        EXPECT_TRUE(takeAll.IsShown());
        EXPECT_TRUE(takeAll.IsPressable());
        EXPECT_EQ(takeAll._attemptsTexts[0].Get()->text(), std::to_string(4 - use) + "/3");
        Press("TakeAll");
        EXPECT_EQ(takeAll._attemptsTexts[0].Get()->text(), std::to_string(3 - use) + "/3");
        // Longer than the 2.1 s that a take-all of three cards needs.
        Seconds(2.5f);
        // The extra one is the single card picked from the round's first offer.
        ASSERT_EQ(picks.size(), static_cast<std::size_t>(1 + use));
        ASSERT_EQ(picks.back().size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(picks.back()[static_cast<std::size_t>(i)]->Tittle(), "Card " + std::to_string(i + 1));
        }
        ASSERT_TRUE(UntilHidden());
    }

    // A fourth offer in the same round, with no attempts left.
    solver.offers.push_back(DieCards(3));
    LevelUp();
    EXPECT_TRUE(takeAll.IsShown()) << "spent: still shown, greyed";
    EXPECT_FALSE(takeAll.IsPressable());
    EXPECT_EQ(takeAll._attemptsTexts[0].Get()->text(), "0/3");
    EXPECT_EQ(takeAll._attemptsTexts[0].Get()->color(), takeAll._fadeColor);
    Press("TakeAll");
    EXPECT_TRUE(panel->OfferOpen());
    // The refused press left the offer open, so it must still accept a single card.
    Press("Card3");
    Seconds(1.0f);
    ASSERT_TRUE(UntilHidden());

    // The restart alone refills the attempts and brings back the first-offer state and title,
    // before another round has started.
    Project<Velto::GlobalGameEventBus>().DispatchEvent(Velto::GameEvent::RoundRequestRestart);
    EXPECT_EQ(takeAll.CurrentAttempts(), 3);
    EXPECT_EQ(takeAll._attemptsTexts[0].Get()->text(), "3/3");
    EXPECT_FALSE(panel->IsFirstUpgradeReached());
    EXPECT_EQ(panel->_tittle.Get()->text(), panel->_firstTittle);
    solver.offers.push_back(DieCards(3));
    // Cube is the type of a round's first offer; raising it directly tests the button without
    // starting a round.
    LevelUp(TypeTriggerUpgrade::Cube);
    EXPECT_FALSE(takeAll.IsShown()) << "the next round's first offer hides it again";
}

TEST_F(CardsPanelTest, TakeAllStaggersTheAnimationsAndSendsThePickWhenTheLastEnds) {
    // Needed because the take-all button is hidden during a round's first offer.
    FirstPickOfTheRound();
    solver.offers.push_back(DieCards(3));
    LevelUp();
    // A card's start is detected as the first change from its resting scale, so the scales are
    // recorded before the press.
    std::vector<glm::vec3> before;
    for (int slot = 0; slot < 3; ++slot) {
        before.push_back(Slot(slot).transform().localScale());
    }
    const std::size_t picksBefore = picks.size();

    Press("TakeAll");
    const int pressed = frame;
    // -1 marks a slot whose animation has not been seen yet, so only the first change is stored.
    std::vector<int> started(3, -1);
    // Ends at the pick, or after 180 frames if none comes; the checks below then fail instead of
    // the loop hanging.
    for (int i = 0; i < 180 && picks.size() == picksBefore; ++i) {
        Frames();
        for (int slot = 0; slot < 3; ++slot) {
            // A slot that has been switched off does not count as animating, whatever its scale is
            // by then.
            if (started[static_cast<std::size_t>(slot)] < 0 && Slot(slot).gameObject().activeSelf() &&
                Slot(slot).transform().localScale() != before[static_cast<std::size_t>(slot)]) {
                started[static_cast<std::size_t>(slot)] = frame;
            }
        }
    }
    for (int slot = 0; slot < 3; ++slot) {
        // The starts are half a second apart and the first one waits too: slots 0, 1 and 2 begin
        // at 0.5, 1.0 and 1.5 s.
        EXPECT_NEAR((started[static_cast<std::size_t>(slot)] - pressed) * kDt, 0.5f * (slot + 1), 3 * kDt)
            << "slot " << slot;
    }
    ASSERT_EQ(picks.size(), picksBefore + 1);
    // The last card starts at 1.5 s and takes the 0.6 s of a single pick, which gives 2.1 s.
    EXPECT_NEAR((pickFrames.back() - pressed) * kDt, 2.1f, 3 * kDt);
}

TEST_F(CardsPanelTest, TakeAllTakesTheCardsOfTheOfferOnScreenNotWhatEarlierOffersLeftInTheSlots) {
    FirstPickOfTheRound();  // three cards: every slot has held one
    // Renamed because DieCards would repeat the titles of the first offer, and a stale card could
    // then pass for a new one.
    BattleUpgradesConfig::CardList two = DieCards(2);
    two[0]->SetTittle("New 1");
    two[1]->SetTittle("New 2");
    solver.offers.push_back(two);
    LevelUp();
    // The third slot is off but has held a card from the first offer, which take-all must not
    // collect.
    ASSERT_FALSE(Slot(2).gameObject().activeSelf());

    Press("TakeAll");
    // Two cards start at 0.5 and 1.0 s, so the last one is done at about 1.6 s.
    Seconds(2.0f);
    ASSERT_EQ(picks.size(), 2u);
    ASSERT_EQ(picks.back().size(), 2u);
    EXPECT_EQ(picks.back()[0]->Tittle(), "New 1");
    EXPECT_EQ(picks.back()[1]->Tittle(), "New 2");
    EXPECT_EQ(solver.refreshed.back(), picks.back());
}

// The second press of an offer, in the same frame or a little later, never sends a second pick.
TEST_F(CardsPanelTest, OnePickPerOffer) {
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        int framesBetween;
        std::size_t pickedCount;
    };
    // The numbers are the frames between the two presses and the size of the one pick expected: 1
    // for a card, 3 when take-all came first.
    const std::vector<Case> cases = {
        {"a card twice", "Card1", "Card1", 0, 1},
        {"two cards", "Card1", "Card2", 1, 1},
        {"a card, then take-all", "Card2", "TakeAll", 2, 1},
        {"take-all, then a card", "TakeAll", "Card1", 1, 3},
        {"a card during its animation", "Card3", "Card3", 20, 1},
    };
    // Makes the take-all button available to the cases that press it. One case uses it up once, so
    // the three attempts last for the whole loop.
    FirstPickOfTheRound();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        solver.offers.push_back(DieCards(3));
        LevelUp();
        const std::size_t before = picks.size();
        Press(c.first);
        Frames(c.framesBetween);
        Press(c.second);
        // Outlasts even a take-all, so a second pick set off by the second press would have
        // arrived by now.
        Seconds(3.0f);
        ASSERT_EQ(picks.size(), before + 1);
        EXPECT_EQ(picks.back().size(), c.pickedCount);
        ASSERT_TRUE(UntilHidden());
    }
}

// An interstitial entry held open: the offer is already closed, so presses meanwhile take nothing.
class HeldInterstitial final : public Velto::ISController {
public:
    engine::async::Task<> TryShowInterstitial(engine::async::CancellationTokenSource& /*source*/) override {
        // The override replaces the base's handling of the request, so it has to count here for
        // Requests to report it.
        ++_requests;
        // The task stays pending until the test completes the gate, which holds the panel between
        // the press and the pick.
        return gate.GetTask();
    }
    engine::async::TaskCompletionSource<> gate;
};

TEST_F(CardsPanelTest, PressesWhileAPickWaitsForTheInterstitialTakeNothing) {
    // Done before the held interstitial is set, so the round's first pick does not touch the gate
    // and the pick under test is the second.
    FirstPickOfTheRound();
    HeldInterstitial interstitial;
    panel->SetISController(&interstitial);
    solver.offers.push_back(DieCards(3));
    LevelUp();
    const std::size_t before = picks.size();

    Press("Card1");
    Frames(2);
    ASSERT_EQ(interstitial.Requests(), 1) << "a second pick in the round asks for the interstitial";
    // Both presses arrive while the first pick is still waiting at the gate.
    Press("Card2");
    Press("TakeAll");
    Frames(2);
    // Lets the waiting pick go on; it must carry the card of the first press.
    interstitial.gate.SetResult();
    Seconds(3.0f);

    EXPECT_EQ(interstitial.Requests(), 1);
    ASSERT_EQ(picks.size(), before + 1);
    ASSERT_EQ(picks.back().size(), 1u);
    EXPECT_EQ(picks.back()[0]->Tittle(), "Card 1");
    // The take-all press during the wait must not cost an attempt either.
    EXPECT_EQ(panel->_takeAllRewardButton.Get()->CurrentAttempts(), 3);
}

TEST_F(CardsPanelTest, AnOfferWithNothingToPickIsAnsweredAtOnce) {
    struct Case {
        const char* name;
        bool fails;
    };
    // Nothing is queued, so the solver returns an empty offer in the first case and throws in the
    // second.
    for (const Case& c : {Case{"empty", false}, Case{"failed to build", true}}) {
        SCOPED_TRACE(c.name);
        reported.clear();
        const std::size_t before = picks.size();
        solver.failNext = c.fails;
        // No pick yet means no round yet: the first case answers the round's opening offer, the
        // second a level-up.
        if (before == 0) {
            StartRound();
        } else {
            LevelUp();
        }
        ASSERT_EQ(picks.size(), before + 1);
        EXPECT_TRUE(picks.back().empty());
        EXPECT_LE(pickFrames.back() - frame, 0) << "sent within the offer's frame";
        // An offer that shows no cards must not leave the round paused, as the player would have
        // nothing to press.
        EXPECT_FALSE(Rounds().IsPaused());
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_FALSE(Slot(slot).gameObject().activeSelf());
        }
        // The failure still reaches the unobserved-error handler once, although the panel answers
        // the offer; an empty offer is no error.
        EXPECT_EQ(reported.size(), c.fails ? 1u : 0u);
        if (c.fails) {
            EXPECT_NE(reported[0].find("could not be built"), std::string::npos) << reported[0];
        }
        EXPECT_TRUE(UntilHidden());
    }
}

TEST_F(CardsPanelTest, ALevelUpDuringTheHideAfterAPickEndsWithTheNewOfferOnScreen) {
    solver.offers.push_back(DieCards(3));
    StartRound();
    Press("Card1");
    // Stops at the pick itself, so the level-up below can arrive before the hide has finished.
    ASSERT_TRUE(StepUntil([this] { return !picks.empty(); }, 120));
    Frames(2);
    ASSERT_FALSE(panel->IsShown());
    ASSERT_TRUE(panel->gameObject().activeSelf()) << "still hiding";

    solver.offers.push_back(DieCards(2));
    LevelUp();
    // Long enough for the earlier hide to run out. If its end still switched the panel or its
    // canvas off, the checks below would see it.
    Seconds(2.0f);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_TRUE(panel->DynamicCanvas()->gameObject().activeSelf());
    EXPECT_TRUE(panel->OfferOpen());
    EXPECT_TRUE(Slot(0).gameObject().activeSelf());
    EXPECT_TRUE(Slot(1).gameObject().activeSelf());
    EXPECT_TRUE(Rounds().IsPaused());

    // The new offer must also take presses, not just be visible.
    Press("Card2");
    Seconds(1.0f);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks.back()[0]->Tittle(), "Card 2");
}

// A level-up in the frame the enemy tower falls: the round stands still until the offer is answered, then
// ends, and the next round opens with its own offer and resumes once it is picked.
TEST_F(CardsPanelTest, ATowerFallingWhileAnOfferIsOpenEndsTheRoundOnlyAfterThePick) {
    FirstPickOfTheRound();
    solver.offers.push_back(DieCards(3));
    LevelUp();
    ASSERT_TRUE(panel->OfferOpen());
    // The win runs as a task that nobody waits for, since it cannot finish while the offer holds
    // game time.
    GameLevel().Win().Forget();
    // Game time is compared rather than stepped time: three seconds of steps may add less than 0.1
    // s to it.
    const float gameTime = engine::Time::time();
    Seconds(3.0f);
    EXPECT_LT(engine::Time::time() - gameTime, 0.1f) << "game time stands still while the offer is open";
    EXPECT_EQ(Round().State(), Velto::Utility::RoundState::Playing) << "the end waits in game time";
    EXPECT_TRUE(Rounds().IsPaused());
    EXPECT_TRUE(panel->OfferOpen());
    // The pick lets game time run again, and the pending end of the round follows within the next
    // seconds.
    Press("Card1");
    Seconds(3.0f);
    ASSERT_EQ(Round().State(), Velto::Utility::RoundState::Ended);
    EXPECT_FALSE(panel->IsShown());

    Project<Velto::GlobalGameEventBus>().DispatchEvent(Velto::GameEvent::RoundRequestRestart);
    Frames(2);
    // Queued before the start, because the new round requests its first offer at once.
    solver.offers.push_back(DieCards(2));
    const std::size_t picksBefore = picks.size();
    StartRound();
    Seconds(1.0f);
    EXPECT_TRUE(panel->OfferOpen());
    EXPECT_TRUE(Slot(1).gameObject().activeSelf()) << "the new offer's cards are on screen";
    // The pause must come from the new offer and end with its pick, with nothing left over from
    // the round that ended.
    EXPECT_TRUE(Rounds().IsPaused());
    Press("Card2");
    Seconds(1.0f);
    ASSERT_EQ(picks.size(), picksBefore + 1);
    EXPECT_EQ(picks.back()[0]->Tittle(), "Card 2");
    EXPECT_FALSE(Rounds().IsPaused());
    EXPECT_EQ(Round().State(), Velto::Utility::RoundState::Playing);
}

// The design events among the service's calls (the other calls are named by their k... texts).
std::vector<engine::services::NullAnalyticsService::Call> DesignCalls(
    const engine::services::NullAnalyticsService& analytics) {
    std::vector<engine::services::NullAnalyticsService::Call> calls;
    // Copies in recorded order, so the tests can match calls to cards by index.
    for (const auto& call : analytics.Calls()) {
        if (call.name == "DiceBattle" || call.name == "SkillBattle") {
            calls.push_back(call);
        }
    }
    return calls;
}

TEST_F(CardsPanelTest, DieAndSkillCardsSendDesignEventsSideCardsNone) {
    // The booted game registers the null service behind the interface; the cast gives access to
    // the calls it records.
    auto* analytics = dynamic_cast<engine::services::NullAnalyticsService*>(
        &Project<engine::services::IAnalyticsService>());
    ASSERT_NE(analytics, nullptr);
    // Drops what was recorded during boot.
    analytics->Clear();
    BattleUpgradesConfig::CardList offer = DieCards(1);
    auto side = std::make_shared<Velto::DiceUpgradeSide>();
    side->DiceId = offer[0]->DiceId;
    side->Picked = {{0, 1}};
    offer.push_back(side);
    auto skill = std::make_shared<Velto::SkillUpgradeCardConfig>();
    // No skill is attached to this card, so its title is the name expected in the event.
    skill->SetTittle("Frost");
    offer.push_back(skill);
    solver.offers.push_back(offer);
    StartRound();

    const auto dice = SceneService<Velto::DiceConfigsController>().GetCurrentDiceConfigById(offer[0]->DiceId);
    ASSERT_NE(dice, nullptr);
    // Indexed by the die's TypeDice value, so the order of the entries matters.
    const std::vector<std::string> colours = {"blue", "green", "purple", "yellow", "teal", "noUse"};
    const std::string era = "Epoch_Num_" + std::to_string(Profile().GetIndexEnvironmentView());
    // The round's own events (level started, gameplay started) go to the same service.
    const auto calls = DesignCalls(*analytics);
    // Three cards were offered; the side card between the other two adds no call, so the skill's
    // event comes second.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "DiceBattle");
    EXPECT_EQ(calls[0].dimensions,
              (std::vector<std::string>{"Name_" + colours[static_cast<std::size_t>(dice->TypeDice)],
                                        "Suggested", era}));
    EXPECT_EQ(calls[1].name, "SkillBattle");
    EXPECT_EQ(calls[1].dimensions, (std::vector<std::string>{"Name_Frost", "Suggested", era}));
}

// An offered skill is named by the skill's name, as its pick and its purchase are.
TEST_F(CardsPanelTest, AnOfferedSkillIsNamedByItsSkillsName) {
    auto* analytics = dynamic_cast<engine::services::NullAnalyticsService*>(
        &Project<engine::services::IAnalyticsService>());
    ASSERT_NE(analytics, nullptr);
    analytics->Clear();
    auto card = std::make_shared<Velto::SkillUpgradeCardConfig>();
    card->PickedSkill = SceneService<Velto::Velto_Runeclash::Skills::SkillManager>().GetSpellByType(
        Velto::Velto_Runeclash::Skills::SkillType::Damage);
    ASSERT_NE(card->PickedSkill, nullptr);
    // If the two texts were equal, the check below could not tell which of them was sent.
    ASSERT_NE(card->PickedSkill->SkillConfig().SpellName(), card->PickedSkill->UId());
    solver.offers.push_back({card});
    StartRound();
    const auto calls = DesignCalls(*analytics);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].dimensions,
              (std::vector<std::string>{"Name_Damage", "Suggested",
                                        "Epoch_Num_" + std::to_string(Profile().GetIndexEnvironmentView())}));
}

// A skill card names the skill and describes it at the level the player owns, with its round icon.
TEST_F(CardsPanelTest, ASkillCardShowsTheSkillsNameAndItsDescriptionAtItsLevel) {
    using Velto::Velto_Runeclash::Skills::SkillType;
    const auto damage =
        SceneService<Velto::Velto_Runeclash::Skills::SkillManager>().GetSpellByType(SkillType::Damage);
    auto& owner = SceneService<Velto::Velto_Runeclash::Skills::OpenSkillManager>();
    // Adding the same skill twice brings it to level 2, the level whose description is expected
    // below.
    owner.AddOpenSkill(damage.get());
    owner.AddOpenSkill(damage.get());
    ASSERT_EQ(damage->Level(), 2);
    auto card = std::make_shared<Velto::SkillUpgradeCardConfig>();
    card->PickedSkill = damage;
    solver.offers.push_back({card});
    StartRound();

    auto* body = dynamic_cast<Velto::Runeclash::UI::CardSkillViewer*>(Slot(0).ActiveBody());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->_skillNameText.Get()->text(), "Damage");
    EXPECT_EQ(body->_descriptionText.Get()->text(), "Damage of the board's dice +15%.");
    EXPECT_EQ(body->_cell.Get()->_background.Get()->sprite(), damage->SkillConfig().CircleIcon());
    // The skill's round icon fills the cell's background, so the separate centred icon stays off.
    EXPECT_FALSE(body->_cell.Get()->_iconCentered.Get()->gameObject().activeSelf());
}

TEST_F(CardsPanelTest, EachCardShowsTheBodyOfItsKind) {
    BattleUpgradesConfig::CardList offer = DieCards(1);
    auto side = std::make_shared<Velto::DiceUpgradeSide>();
    side->DiceId = offer[0]->DiceId;
    // Each pair is a face index and its bonus: all six faces get +2.
    side->Picked = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}};
    side->Icons = {"Icon/star", "Icon/star", "Icon/star", "Icon/star", "Icon/star", "Icon/star"};
    side->Description = "+2 on every face";
    offer.push_back(side);
    // Left without a skill: the kind of card alone decides which body is shown.
    auto skill = std::make_shared<Velto::SkillUpgradeCardConfig>();
    offer.push_back(skill);
    solver.offers.push_back(offer);
    StartRound();

    EXPECT_NE(dynamic_cast<Velto::Runeclash::UI::CardHeroViewer*>(Slot(0).ActiveBody()), nullptr);
    auto* sides = dynamic_cast<Velto::Runeclash::UI::CardSidesViewer*>(Slot(1).ActiveBody());
    ASSERT_NE(sides, nullptr);
    EXPECT_NE(dynamic_cast<Velto::Runeclash::UI::CardSkillViewer*>(Slot(2).ActiveBody()), nullptr);
    EXPECT_EQ(Slot(1).CurrentDiceConfig()->Id, side->DiceId);

    // There are four cell layouts, and six changed faces use the last one; the others must be off
    // or they would show alongside it.
    for (int layout = 0; layout < 4; ++layout) {
        EXPECT_EQ(sides->_cellsStorages[static_cast<std::size_t>(layout)].Get()->gameObject().activeSelf(),
                  layout == 3);
    }
    EXPECT_EQ(sides->_description.Get()->text(), "+2 on every face");
    auto* storage = sides->_cellsStorages[3].Get();
    // Each cell shows its face's bonus as "+2", with the count and the offset icon switched on
    // beside it.
    for (int face = 0; face < 6; ++face) {
        auto* cell = storage->_cardCells[static_cast<std::size_t>(face)].Get();
        EXPECT_TRUE(cell->_bonusTransform.Get()->activeSelf());
        EXPECT_EQ(cell->_bonusCount.Get()->text(), "+2");
        EXPECT_TRUE(cell->_count.Get()->gameObject().activeSelf());
        EXPECT_TRUE(cell->_iconOffsetted.Get()->gameObject().activeSelf());
    }
}

}  // namespace
