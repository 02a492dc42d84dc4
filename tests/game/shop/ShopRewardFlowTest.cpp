/*
 * Plays purchases through the booted game and checks what the player then sees: the reward panel
 * with its lines, and after Continue the reveal of any skill cards. A purchase is requested from
 * the processor and counts as granted once PurchaseGranted fires; the panel shows it at once or
 * holds it while a round, another reward or a reveal is on. The helpers step the game until a
 * button can be pressed and then click it, so tests must follow the screen order: Buy,
 * PressContinue, PressOpen, PressClose.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/IStoreService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/IAPShop/PurchaseProcessor.h"
#include "game/IAPShop/ShopItemConfig.h"
#include "game/IAPShop/SkillPackOpener.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillRandomizer.h"
#include "game/UI/Shop/CardPack.h"
#include "game/UI/Shop/InAppRewardCellView.h"
#include "game/UI/Shop/InAppsRewardPanel.h"
#include "game/UI/Shop/SkillCardPackController.h"
#include "game/UI/SpellBook/SpellBookSlotStarsContainer.h"
#include "game/UI/StartPanel/StartPanel.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/Switcher/SwitcherPanelButton.h"
#include "game/UI/UIHandler.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/GameBootFixture.h"

namespace {

using Velto::GameEvent;
using Velto::Runeclash::UI::CardPack;
using Velto::Runeclash::UI::InAppRewardCellView;
using Velto::Runeclash::UI::InAppsRewardPanel;
using Velto::Runeclash::UI::SkillCardPackController;
using Velto::Runeclash::UI::UIHandler;
using Velto::Velto_Runeclash::Skills::ISkill;

// The booted game scene with its shell: purchases go through the real store, processor, opener and screens.
class ShopRewardFlowTest : public testing_support::GameBootFixture {
protected:
    void SetUp() override {
        // From level 4 the game starts in the lobby, where the shop is.
        Boot(nullptr, 4);
        auto& store = Project<engine::services::IStoreService>();
        // Purchases need an initialized store. A failed ASSERT in SetUp makes GoogleTest skip the
        // test body, so no test runs against a store that never came up.
        ASSERT_TRUE(StepUntil([&] { return store.Initialized(); }, 10));
        Processor().PurchaseGranted().Add([this](const std::string& id) { granted.push_back(id); });
    }

    Velto::IAPShop::PurchaseProcessor& Processor() {
        return SceneService<Velto::IAPShop::PurchaseProcessor>();
    }
    UIHandler& Shell() { return SceneService<UIHandler>(); }
    InAppsRewardPanel& Reward() { return *Shell().GetPanel<InAppsRewardPanel>(); }
    SkillCardPackController& Packs() { return *Shell().GetPanel<SkillCardPackController>(); }
    // Fetched anew on each call, lowest level first; skills at their last level are no longer in
    // it.
    std::vector<std::shared_ptr<ISkill>> Pool() {
        return SceneService<Velto::Velto_Runeclash::Skills::SkillRandomizer>()
            .GetSkillListWithSelectedRarity();
    }

    // Waits for the number of grants to grow rather than for this id, so let one purchase finish
    // before starting another. It returns on the grant, which may be well before the panel shows
    // it.
    void Buy(const std::string& id) {
        const std::size_t before = granted.size();
        ASSERT_TRUE(Processor().Request(id)) << id;
        ASSERT_TRUE(StepUntil([&] { return granted.size() > before; }, 20)) << id << " was not granted";
    }
    // Steps until the reward panel's Continue may be pressed, then presses it.
    void PressContinue() {
        // An ASSERT in a helper ends only the helper; the test is marked as failed but its body
        // goes on.
        ASSERT_TRUE(StepUntil([&] { return Reward().ContinueAvailable(); }, 300));
        Reward()._continueButton->Click();
    }
    // Asks about the whole chain of parents, so an active button inside a hidden window counts as
    // not shown. A panel's own IsShown is a separate question, and some tests check both.
    static bool Shown(engine::Component& component) { return component.gameObject().activeInHierarchy(); }
    static bool Shown(engine::GameObject& object) { return object.activeInHierarchy(); }
    void PressOpen() {
        ASSERT_TRUE(StepUntil([&] { return Shown(*Packs()._buttonOpenCard); }, 300));
        Packs()._buttonOpenCard->Click();
    }
    void PressClose() {
        ASSERT_TRUE(StepUntil([&] { return Shown(*Packs()._buttonCloseWindow); }, 300));
        Packs()._buttonCloseWindow->Click();
    }
    using Cards_ = std::vector<engine::Ref<CardPack>>;
    // Hands out a copy, so a test can follow the cards while the controller's own list empties.
    // Get() on an entry turns null once its card is gone.
    Cards_ Cards() { return Packs().CurrentCards(); }
    // Leaves exactly `size` skills that a pack may open: the others are raised to their last level.
    void NarrowPoolTo(std::size_t size) {
        auto& open = SceneService<Velto::Velto_Runeclash::Skills::OpenSkillManager>();
        for (int guard = 0; Pool().size() > size && guard < 1000; ++guard) {
            open.AddOpenSkill(Pool().back().get());
        }
        ASSERT_EQ(Pool().size(), size);
    }
    // For each card, the game time at which the first frame saw it playing; stepped until none plays.
    std::vector<float> StartTimes(const Cards_& cards) {
        std::vector<float> times(cards.size(), -1.0f);
        for (int frame = 0; frame < 300; ++frame) {
            bool any = false;
            for (std::size_t i = 0; i < cards.size(); ++i) {
                if (cards[i].Get() != nullptr && cards[i]->IsPlayed()) {
                    any = true;
                    if (times[i] < 0.0f) {
                        times[i] = engine::Time::time();
                    }
                }
            }
            if (!any && std::all_of(times.begin(), times.end(), [](float t) { return t >= 0.0f; })) {
                break;
            }
            Step();
        }
        return times;
    }

    std::vector<std::string> granted;
};

TEST_F(ShopRewardFlowTest, AGemsAndPackChestShowsBothLinesOneByOneThenRevealsThePacksCards) {
    const std::size_t pool = Pool().size();
    // A pack leaves at least one skill of the pool unopened, so three cards need four skills.
    ASSERT_GE(pool, 4u) << "the shipped skills leave a pack of 3 its full count";
    const std::vector<std::shared_ptr<ISkill>> all = Pool();
    // Copied before the purchase, because opening the pack raises levels and so can change which
    // skills come first.
    const std::vector<std::shared_ptr<ISkill>> lowest(all.begin(), all.begin() + 3);
    Buy("starter_pack");
    InAppsRewardPanel& panel = Reward();
    ASSERT_TRUE(StepUntil([&] { return Shown(panel); }, 5));
    ASSERT_EQ(panel.ItemConfigs().size(), 2u);
    EXPECT_EQ(panel.ItemConfigs()[0]->CurrentStoreProductId(), "gems_500");
    EXPECT_EQ(panel.ItemConfigs()[1]->CurrentStoreProductId(), "skill_pack_3");

    // One line at a time, in order; Continue only once both have run.
    InAppRewardCellView& first = *panel._cellViews[0];
    InAppRewardCellView& second = *panel._cellViews[1];
    EXPECT_FALSE(Shown(*panel._cellViews[2])) << "a line with no item stays hidden";
    int firstEnd = -1;
    int secondStart = -1;
    // Watches each frame until Continue is available. Before the second line starts, it must have
    // scale 0 and Continue must be off; in the frame it starts, the first line must have reached
    // full scale.
    for (int frame = 0; frame < 120 && !panel.ContinueAvailable(); ++frame) {
        EXPECT_FALSE(first.IsAnimated() && second.IsAnimated()) << "frame " << frame;
        if (firstEnd < 0 && !first.IsAnimated()) {
            firstEnd = frame;
        }
        if (secondStart < 0 && second.IsAnimated()) {
            secondStart = frame;
            EXPECT_FLOAT_EQ(first.transform().localScale().x, 1.0f);
        }
        if (secondStart < 0) {
            EXPECT_FLOAT_EQ(second.transform().localScale().x, 0.0f) << "frame " << frame;
            EXPECT_FALSE(panel.ContinueAvailable());
        }
        Step();
    }
    // Also fails when the second line never started, as secondStart is then still -1.
    ASSERT_GE(secondStart, 1) << "the second line waits for the first";
    EXPECT_GE(secondStart, firstEnd);
    ASSERT_TRUE(panel.ContinueAvailable());
    EXPECT_EQ(first._count->text(), "500");
    EXPECT_EQ(second._count->text(), "3");

    // The pack's three cards, of the three lowest-level skills, wait face down for Continue.
    Cards_ cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->Spell(), lowest[i].get());
    }
    // The cards exist already, but their window stays hidden until Continue.
    EXPECT_FALSE(Shown(*Packs()._windowContainer));
    PressContinue();
    Step();
    EXPECT_FALSE(panel.IsShown());
    EXPECT_TRUE(Shown(*Packs()._windowContainer));
    PressOpen();
    PressClose();
    bool closed = false;
    // Can be added after the press because the cards take several frames to leave, and the event
    // comes only after that.
    Packs().WindowCloset.Add([&] { closed = true; });
    ASSERT_TRUE(StepUntil([&] { return closed; }, 300));
    EXPECT_FALSE(Shown(*Packs()._windowContainer));
    EXPECT_TRUE(Packs().CurrentCards().empty());
}

TEST_F(ShopRewardFlowTest, CardsFlyIn50MsApartTurnInOrderAndLeaveLastFirst) {
    Buy("skill_pack_3");
    PressContinue();
    const Cards_ cards = Cards();
    ASSERT_EQ(cards.size(), 3u);

    const std::vector<float> in = StartTimes(cards);
    EXPECT_NEAR(in[1] - in[0], 0.05f, 0.002f);
    EXPECT_NEAR(in[2] - in[1], 0.05f, 0.002f);
    for (const auto& card : cards) {
        // The card itself marks the place in the row, while its "Body" child does the flying and
        // turning. A rotation of 0 degrees is face down and 180 is face up.
        const auto* body = card->transform().Find("Body");
        EXPECT_NEAR(glm::degrees(glm::angle(body->localRotation())), 0.0f, 0.5f) << "face down";
        EXPECT_NEAR(body->position().y, card->transform().position().y, 0.5f) << "landed in its place";
    }
    // Closing is not offered until the cards have been turned.
    EXPECT_FALSE(Shown(*Packs()._buttonCloseWindow));

    PressOpen();
    const std::vector<float> turn = StartTimes(cards);
    EXPECT_NEAR(turn[1] - turn[0], 0.05f, 0.002f);
    EXPECT_NEAR(turn[2] - turn[1], 0.05f, 0.002f);
    for (const auto& card : cards) {
        const auto* body = card->transform().Find("Body");
        EXPECT_NEAR(glm::degrees(glm::angle(body->localRotation())), 180.0f, 0.5f) << "turned over";
        EXPECT_EQ(card->_spellBookSlotStars->LitCount(), card->Spell()->Level());
    }

    PressClose();
    const std::vector<float> out = StartTimes(cards);
    // The subtraction is reversed compared with the checks above: card 2 starts first, card 1
    // follows 50 ms later and card 0 comes last.
    EXPECT_NEAR(out[1] - out[2], 0.05f, 0.002f) << "the last card leaves first";
    EXPECT_NEAR(out[0] - out[1], 0.05f, 0.002f);
    ASSERT_TRUE(StepUntil([&] { return Packs().CurrentCards().empty(); }, 30));
}

TEST_F(ShopRewardFlowTest, TheRevealLocksTheTabsAndSendsTheCardsToTheSpellBookTab) {
    auto& tabs = *Shell().GetPanelSwitcher();
    auto* book = tabs.GetSwitchPanel(Velto::Runeclash::UI::SwitcherButtonType::SkillBook);
    Buy("skill_pack_3");
    // The lock is on before Continue is pressed, so the player cannot change tabs between the
    // reward panel and the reveal.
    EXPECT_FALSE(book->_button->interactable()) << "locked from the prepared cards on";
    PressContinue();
    PressOpen();
    PressClose();
    const Cards_ cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    // The last card leaves first: once it has landed, it is on the tab while the first is still on its way.
    ASSERT_TRUE(cards[2]->IsPlayed());
    ASSERT_TRUE(StepUntil([&] { return !cards[2]->IsPlayed(); }, 120));
    ASSERT_NE(cards[0].Get(), nullptr);
    EXPECT_TRUE(cards[0]->IsPlayed());
    const auto* body = cards[2]->transform().Find("Body");
    EXPECT_NEAR(body->position().x, book->transform().position().x, 0.5f);
    EXPECT_NEAR(body->position().y, book->transform().position().y, 0.5f);
    ASSERT_TRUE(StepUntil([&] { return Packs().CurrentCards().empty(); }, 30));
    EXPECT_TRUE(book->_button->interactable()) << "unlocked at the end";
}

TEST_F(ShopRewardFlowTest, AGrantWhileShownWaitsForTheNextShowing) {
    Buy("gems_100");
    InAppsRewardPanel& panel = Reward();
    ASSERT_TRUE(StepUntil([&] { return Shown(panel); }, 5));
    // Granted at once, but the open panel keeps its single gems_100 line. The new item gets a
    // showing of its own after Continue and is not added to the list on screen.
    Buy("gems_550");
    ASSERT_EQ(panel.ItemConfigs().size(), 1u);
    EXPECT_EQ(panel.ItemConfigs()[0]->CurrentStoreProductId(), "gems_100");
    PressContinue();
    ASSERT_TRUE(StepUntil([&] { return panel.IsShown() && Shown(panel); }, 10)) << "shown again";
    ASSERT_EQ(panel.ItemConfigs().size(), 1u);
    EXPECT_EQ(panel.ItemConfigs()[0]->CurrentStoreProductId(), "gems_550");
    EXPECT_EQ(panel._cellViews[0]->_count->text(), "550");
    PressContinue();
    // A few more frames show that nothing is left waiting to bring the panel back.
    Step(2);
    EXPECT_FALSE(panel.IsShown());
}

// A pool size, the pack bought with it and the number of cards expected.
struct PoolCase {
    std::size_t pool;
    const char* pack;
    std::size_t cards;
};

class ShopRewardPoolTest : public ShopRewardFlowTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(ShopRewardPoolTest, APackShowsAsManyCardsAsItOpened) {
    // Must come before the pool is copied, as narrowing changes both its members and their order.
    NarrowPoolTo(GetParam().pool);
    const std::vector<std::shared_ptr<ISkill>> pool = Pool();
    Buy(GetParam().pack);
    const Cards_ cards = Cards();
    ASSERT_EQ(cards.size(), GetParam().cards);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->Spell(), pool[i].get()) << "lowest level first";
    }
    PressContinue();
    PressOpen();
    PressClose();
    // Waits for both, since an empty card list alone would not show that the reveal has ended.
    ASSERT_TRUE(StepUntil([&] { return Packs().CurrentCards().empty() && !Packs().Revealing(); }, 120));
}

// The number of cards is the smaller of the pack's count and the pool size less one: a pool of 10
// gives a pack of 3 all 3 cards, a pool of 3 gives a pack of 5 just 2, and a pool of 2 gives a
// pack of 3 just 1.
INSTANTIATE_TEST_SUITE_P(Pools, ShopRewardPoolTest,
                         ::testing::Values(PoolCase{10, "skill_pack_3", 3}, PoolCase{3, "skill_pack_5", 2},
                                           PoolCase{2, "skill_pack_3", 1}));

TEST_F(ShopRewardFlowTest, AGrantDuringARoundWaitsUntilTheRoundIsOverAndTheLobbyShows) {
    PressStart();
    ASSERT_TRUE(StepUntil([&] { return Logged("RoundStarted"); }, 60));
    Buy("gems_100");
    InAppsRewardPanel& panel = Reward();
    // Gives the panel several frames in which it could wrongly appear; a check straight after the
    // grant would prove little.
    Step(5);
    EXPECT_FALSE(panel.IsShown()) << "never during a round";
    ASSERT_EQ(panel.Held().size(), 1u);

    // Ends the round by way of the global event bus. The panel must then come up by itself, with
    // no further purchase, and empty its held list.
    Project<Velto::GlobalGameEventBus>().DispatchEvent(GameEvent::RoundRequestRestart);
    ASSERT_TRUE(StepUntil([&] { return Shown(panel); }, 30));
    EXPECT_TRUE(Shell().GetStartPanel()->IsShown()) << "over the lobby";
    ASSERT_EQ(panel.ItemConfigs().size(), 1u);
    EXPECT_EQ(panel.ItemConfigs()[0]->CurrentStoreProductId(), "gems_100");
    EXPECT_TRUE(panel.Held().empty());
}

TEST_F(ShopRewardFlowTest, ContinueWithNoCardsHidesAndRaisesWindowClosetOnce) {
    int closets = 0;
    // Added before the purchase so that no raise is missed, whichever step it comes from.
    Packs().WindowCloset.Add([&] { ++closets; });
    Buy("gems_100");
    PressContinue();
    Reward()._continueButton->SetInteractable(true);  // a second press that still gets through
    Reward()._continueButton->Click();
    Step(3);
    EXPECT_EQ(closets, 1);
    EXPECT_FALSE(Reward().IsShown());
    EXPECT_FALSE(Shown(*Packs()._windowContainer));
}

TEST_F(ShopRewardFlowTest, AGrantDuringARevealShowsOnceTheCardsHaveGone) {
    Buy("skill_pack_3");
    PressContinue();
    ASSERT_TRUE(Packs().Revealing());
    // The grant goes through during the reveal and only its showing is put off, so Buy returns
    // here although the panel stays hidden.
    Buy("gems_100");
    InAppsRewardPanel& panel = Reward();
    Step(5);
    EXPECT_FALSE(panel.IsShown()) << "not over the cards";
    bool closed = false;
    Packs().WindowCloset.Add([&] { closed = true; });
    PressOpen();
    PressClose();
    ASSERT_TRUE(StepUntil([&] { return closed; }, 300));
    // A separate wait after the closing event, as the panel may need some frames more to appear.
    ASSERT_TRUE(StepUntil([&] { return Shown(panel); }, 5)) << "shown once the reveal has ended";
    ASSERT_EQ(panel.ItemConfigs().size(), 1u);
    EXPECT_EQ(panel.ItemConfigs()[0]->CurrentStoreProductId(), "gems_100");
}

}  // namespace
