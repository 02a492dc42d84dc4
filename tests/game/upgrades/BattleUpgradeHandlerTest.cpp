/*
 * Checks what happens to the board, the dice faces and the selected skills after the player picks
 * upgrade cards. Tests build cards with the small factories, and Pick stores them and dispatches
 * RoundUpgradePicked on the global bus, so the handler is reached through its subscription rather
 * than called directly. Assertions then read the live scene and count the round events that
 * followed. The last two tests cover injection and the lifetime of that subscription.
 */
#include <climits>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/UnobservedErrors.h"
#include "engine/di/ArgumentNullException.h"
#include "game/ImplRuneclash/BattleUpgradeHandler.h"
#include "game/ResultOwnerSystem/Timer.h"
#include "tests/game/upgrades/OffersFixture.h"

namespace offers_test {
namespace {

using Velto::GameEvent;
using Velto::Runeclash::BattleUpgradeHandler;

class BattleUpgradeHandlerTest : public OffersFixture {
protected:
    // A test may install an error handler that captures a local vector by reference. It is removed
    // before the base teardown, so an error reported there cannot write to a vector that is gone.
    void TearDown() override {
        engine::SetUnobservedErrorHandler({});
        OffersFixture::TearDown();
    }

    static std::shared_ptr<DiceUpgradeConfigBase> NewDie(int diceId) {
        auto card = std::make_shared<DiceUpgradeNewDice>();
        card->DiceId = diceId;
        return card;
    }
    // Each pair is a face index from 0 to 5 and the units to add to it. The values are not checked
    // here, which lets tests build cards with a bad die or face.
    static std::shared_ptr<DiceUpgradeConfigBase> Side(int diceId, std::vector<std::pair<int, int>> picked) {
        auto card = std::make_shared<DiceUpgradeSide>();
        card->DiceId = diceId;
        card->Picked = std::move(picked);
        return card;
    }
    static std::shared_ptr<DiceUpgradeConfigBase> SkillCard(std::shared_ptr<OfferSkill> skill) {
        auto card = std::make_shared<SkillUpgradeCardConfig>();
        card->PickedSkill = std::move(skill);
        return card;
    }

    // The cards picked, as the card panel leaves them, then its announcement.
    void Pick(const CardList& cards) {
        Upgrades().ClearLastPickedList();
        Upgrades().SetLastPicked(cards);
        // Dropping the events recorded so far makes CountOf cover this pick alone, so a test that
        // picks several times can expect exactly 1 each time.
        timed.clear();
        Project<Velto::GlobalGameEventBus>().DispatchEvent(GameEvent::RoundUpgradePicked, cards);
    }

    // A snapshot of all six faces, so a comparison also catches a change to a face the card did
    // not name.
    std::vector<int> FaceCounts(int diceId) {
        std::vector<int> counts;
        for (int face = 0; face < 6; ++face) {
            counts.push_back(FaceCount(diceId, face));
        }
        return counts;
    }

    BattleUpgradeHandler& Handler() { return *Board().GetComponent<BattleUpgradeHandler>(); }
};

TEST_F(BattleUpgradeHandlerTest, ANewDieCardBringsItsDieOntoTheBoard) {
    OnBoard({1});
    Own({2});
    Pick({NewDie(2)});
    EXPECT_TRUE(Rounds().HasDice(2));
    ASSERT_NE(Board().GetOwner(2), nullptr);
    EXPECT_EQ(CountOf("RoundUpgradeWait"), 1);  // the drop hides the card panel
    EXPECT_EQ(CountOf("RoundUpgradeReceived"), 1);
    EXPECT_TRUE(Upgrades().GetAllUpgrades().empty());
    // The owner exists as soon as the pick returns, but Opened is checked only after the 1.1 s
    // that OnBoard also gives a die to land.
    StepSeconds(1.1f);
    EXPECT_TRUE(Board().GetOwner(2)->Opened());
    EXPECT_EQ(Board().OwnerCountForBattle(), 2);
}

TEST_F(BattleUpgradeHandlerTest, ASideCardRaisesTheFacesItNamesAndPlaysTheDiesUpgrade) {
    OnBoard({1, 2});
    const std::vector<int> before = FaceCounts(1);
    const std::vector<int> other = FaceCounts(2);
    ASSERT_TRUE(Board().GetOwner(1)->GetTimer()->IsWorked());
    // The pairs are deliberately out of face order: face 4 gains 2 and face 0 gains 1, so units
    // must follow the face index and not the position in the list. Die 2 is on the board to show
    // that only the named die changes.
    Pick({Side(1, {{4, 2}, {0, 1}})});
    std::vector<int> expected = before;
    expected[4] += 2;
    expected[0] += 1;
    EXPECT_EQ(FaceCounts(1), expected);
    EXPECT_EQ(FaceCounts(2), other);
    // The upgrade effect swells the numbers; its end resumes the countdown.
    EXPECT_FLOAT_EQ(Board().GetOwner(1)->GetCube()->Borders()[4]->TextScale(),
                    ResultOwnerSystem::Border::kCountScale);
    EXPECT_EQ(CountOf("RoundUpgradeReceived"), 1);
}

TEST_F(BattleUpgradeHandlerTest, CardsForTheWrongDieDoNothingButThePickStillEnds) {
    struct Case {
        const char* name;
        std::shared_ptr<DiceUpgradeConfigBase> card;
    };
    OnBoard({1});
    Own({2});
    const std::vector<int> before = FaceCounts(1);
    // The cases share one board, so each must leave it as it was for the next. Die 2 is owned but
    // not placed, and INT_MIN stands for a card without a die.
    for (const Case& c : {Case{"a new die already on the board", NewDie(1)},
                          Case{"a side card of a die off the board", Side(2, {{0, 3}})},
                          Case{"a side card of no die", Side(INT_MIN, {{0, 3}})}}) {
        SCOPED_TRACE(c.name);
        const auto holders = Board().GetResultOwners().size();
        Pick({c.card});
        EXPECT_EQ(Board().GetResultOwners().size(), holders);
        EXPECT_EQ(Board().OwnerCountForBattle(), 1);
        EXPECT_FALSE(Rounds().HasDice(2));
        EXPECT_EQ(FaceCounts(1), before);
        // No die drops, so nothing asks the round to wait, yet the pick must still be announced as
        // received.
        EXPECT_EQ(CountOf("RoundUpgradeWait"), 0);
        EXPECT_EQ(CountOf("RoundUpgradeReceived"), 1);
        EXPECT_TRUE(Upgrades().GetAllUpgrades().empty());
    }
}

TEST_F(BattleUpgradeHandlerTest, ASkillCardSelectsItsSkill) {
    OnBoard({1});
    auto skill = std::make_shared<OfferSkill>(SkillType::Charge, SkillCategoryType::General);
    Pick({SkillCard(skill)});
    ASSERT_EQ(Selected().GetAll().size(), 1u);
    EXPECT_EQ(Selected().GetAll()[0], skill);
}

TEST_F(BattleUpgradeHandlerTest, EveryPickedCardAppliesInOrderAndTheCountdownsStart) {
    OnBoard({1});
    Own({2});
    // Stopped by hand so that the running timer at the end can only come from the pick.
    Board().GetOwner(1)->StopTimer();
    auto skill = std::make_shared<OfferSkill>(SkillType::Charge, SkillCategoryType::General);
    const std::vector<int> before = FaceCounts(1);
    Pick({Side(1, {{2, 1}}), NewDie(2), SkillCard(skill)});
    EXPECT_EQ(FaceCount(1, 2), before[2] + 1);
    EXPECT_TRUE(Rounds().HasDice(2));
    EXPECT_EQ(Selected().GetAll().size(), 1u);
    EXPECT_TRUE(Board().GetOwner(1)->GetTimer()->IsWorked());
}

// A card that cannot apply is reported; the cards after it still apply and the round is told the pick is
// done, so it does not stay paused.
TEST_F(BattleUpgradeHandlerTest, ACardThatFailsIsReportedAndThePickStillEnds) {
    OnBoard({1});
    std::vector<std::string> errors;
    engine::SetUnobservedErrorHandler(
        [&errors](std::exception_ptr error) { errors.push_back(engine::ErrorMessage(error)); });
    auto skill = std::make_shared<OfferSkill>(SkillType::Charge, SkillCategoryType::General);
    const std::vector<int> before = FaceCounts(1);
    // Face 9 is outside 0 to 5, while the pair before it is valid. Face 1 must still stay
    // unchanged, so a card's pairs have to be checked before the first of them is applied.
    Pick({Side(1, {{1, 1}, {9, 1}}), SkillCard(skill)});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("face 9"), std::string::npos) << errors[0];
    EXPECT_EQ(FaceCounts(1), before);  // nothing of the broken card applies
    EXPECT_EQ(Selected().GetAll().size(), 1u);
    EXPECT_EQ(CountOf("RoundUpgradeReceived"), 1);
    EXPECT_TRUE(Upgrades().GetAllUpgrades().empty());
}

TEST_F(BattleUpgradeHandlerTest, InjectionRejectsAMissingSkillsManager) {
    try {
        // The other three arguments are real, so the error can only name the null one.
        Handler().Construct(&Project<Velto::GlobalGameEventBus>(), nullptr, &Upgrades(), &Rounds());
        FAIL() << "no error";
    } catch (const engine::di::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "selectedSkillsManager");
    }
}

TEST_F(BattleUpgradeHandlerTest, TheHandlerListensOnceAndStopsWhenDestroyed) {
    auto& bus = Project<Velto::GlobalGameEventBus>();
    // Counts are compared with this starting value, not with fixed numbers, because other objects
    // may listen to the same event.
    const auto listeners = bus.HandlerCount(GameEvent::RoundUpgradePicked);
    Handler().Construct(&bus, &Selected(), &Upgrades(), &Rounds());  // injected again
    EXPECT_EQ(bus.HandlerCount(GameEvent::RoundUpgradePicked), listeners);
    engine::Object::Destroy(&Handler());
    // The listener count is read one step after Destroy, once the destruction has been carried
    // out. The handler must not be touched from here on.
    Step();
    EXPECT_EQ(bus.HandlerCount(GameEvent::RoundUpgradePicked), listeners - 1);
    // Pick needs only the bus and the upgrades config, so it still works without the handler. The
    // missing RoundUpgradeReceived shows that the destroyed handler was the one announcing it.
    Pick({});
    EXPECT_EQ(CountOf("RoundUpgradeReceived"), 0);
}

}  // namespace
}  // namespace offers_test
