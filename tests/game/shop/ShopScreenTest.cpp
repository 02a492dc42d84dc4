/*
 * Plays the shop and the lobby's offers in a booted scene: buttons are pressed by name, frames are
 * stepped until the store answers, and cells, gems, pop-ups and pools are read afterwards. The
 * fixture's helpers have a fixed order: BootToLobby waits for the store, OpenShop for built cells,
 * PressBuy scrolls before it presses, and FinishReward clears the reward panel before the next
 * touch. Cells come from a pool and are rebuilt when the shop is shown, so a used-up cell is
 * hidden at once but stays findable by id until the next showing. Tests leave the shop through tab
 * 2, the lobby.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/save/SaveStore.h"
#include "engine/services/IStoreService.h"
#include "engine/services/LocalStore.h"
#include "engine/services/NullAnalyticsService.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Core/ScreenButtonPresser.h"
#include "game/IAPShop/CurrencyConfig.h"
#include "game/IAPShop/PurchaseProcessor.h"
#include "game/IAPShop/ShopItemConfig.h"
#include "game/IAPShop/ShopItemManager.h"
#include "game/Pool/PoolManager.h"
#include "game/Saves/Data/ShopItemsUseSaveData.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/Templates/ShellTemplateBuilder.h"
#include "game/Templates/ShopPanelTemplateBuilder.h"
#include "game/UI/Shop/InAppsRewardPanel.h"
#include "game/UI/Shop/PopupShopButton.h"
#include "game/UI/Shop/PopupShopWindow.h"
#include "game/UI/Shop/ShopCell.h"
#include "game/UI/Shop/ShopItemContainer.h"
#include "game/UI/Shop/ShopItemFactory.h"
#include "game/UI/Shop/ShopItemPriceTextSetter.h"
#include "game/UI/Shop/ShopPanel.h"
#include "game/UI/Shop/ShopProxyButton.h"
#include "game/UI/Shop/SkillCardPackController.h"
#include "game/UI/StartPanel/StartPanel.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/UIHandler.h"
#include "support/GameBootFixture.h"

namespace {

using engine::services::IStoreService;
using engine::services::LocalStore;
using Velto::IAPShop::ShopCell;
using Velto::IAPShop::ShopPanel;
using Velto::Velto_Runeclash::Skills::IResourceController;
using Velto::Velto_Runeclash::Skills::TypeResource;

// Index into ShellTemplateBuilder::kTabNames, as is the 2 that the tests use for the way back to
// the lobby.
constexpr int kShopTab = 4;
// The level from which the shop tab and the lobby's offers are open (the tab opens at level n = saved + 1).
constexpr int kOpenLevel = 3;

// The game scene headless, its shop tab pressed by touch as a player would.
class ShopScreenTest : public testing_support::GameBootFixture {
protected:
    Velto::Runeclash::UI::UIHandler& Ui() { return SceneService<Velto::Runeclash::UI::UIHandler>(); }
    // Needs a booted scene whose shop panel is a ShopPanel, since the result of the pointer cast
    // is dereferenced directly.
    ShopPanel& Shop() { return *dynamic_cast<ShopPanel*>(Ui()._shopPanel.Get()); }
    // Gives access to what the interface lacks here, queued outcomes and the transaction list; the
    // cast throws if the bound store is another type.
    LocalStore& Store() { return dynamic_cast<LocalStore&>(Project<IStoreService>()); }
    engine::di::Container& Scene() { return SceneService<engine::di::Container>(); }
    int Gems() { return Project<IResourceController>().Get(TypeResource::Rubin); }

    // The wait for the store comes last, because prices and purchases depend on it. An ASSERT that
    // fails in here ends this helper and marks the test as failed, but does not by itself stop the
    // calling test.
    void BootToLobby(int savedLevel = kOpenLevel) {
        Boot(nullptr, savedLevel);
        DeclineOffer();
        ASSERT_TRUE(StepUntil([&] { return Project<IStoreService>().Initialized(); }, 10));
    }
    // Returns false both when the tab cannot be pressed and when the panel does not get ready in
    // time, so callers wrap it in ASSERT_TRUE. Being shown is not enough: the cells can be read
    // once IsBuilt holds too.
    bool OpenShop() {
        if (!ScreenButtonPresser::Press(
                world(), "Switcher", ShellTemplateBuilder::kTabNames[static_cast<std::size_t>(kShopTab)])) {
            return false;
        }
        return StepUntil([&] { return Shop().IsShown() && Shop().IsBuilt(); }, 10);
    }
    // Lists ids in the order of the panel's items and leaves out hidden cells, so a used-up offer
    // vanishes from this list while Cell still finds it.
    std::vector<std::string> CellIds() {
        std::vector<std::string> ids;
        for (const auto& cell : Shop().Items()) {
            if (cell.Get() != nullptr && cell->gameObject().activeSelf()) {
                ids.push_back(cell->Id());
            }
        }
        return ids;
    }
    // Null means that the current build has no such cell. A result that is not null says nothing
    // about visibility; check activeSelf for that.
    ShopCell* Cell(const std::string& id) {
        ShopCell* cell = nullptr;
        return Shop().TryGetCellById(id, cell) ? cell : nullptr;
    }
    // The open offer pop-ups.
    int PopupCount() {
        int open = 0;
        for (auto* popup :
             Ui().GetStartPanel()->gameObject().GetComponentsInChildren<Velto::IAPShop::PopupShopWindow>()) {
            // Judged by activeInHierarchy, so a pop-up under an inactive parent does not count as
            // open.
            open += popup->gameObject().activeInHierarchy() ? 1 : 0;
        }
        return open;
    }
    // A grant shows its reward panel over every tab, and a pack's cards after Continue; a player goes
    // through them before touching the shop again.
    void FinishReward() {
        auto& reward = *Ui().GetPanel<Velto::Runeclash::UI::InAppsRewardPanel>();
        auto& packs = *Ui().GetPanel<Velto::Runeclash::UI::SkillCardPackController>();
        // The panel does not offer Continue at once, so the click has to wait for it.
        ASSERT_TRUE(StepUntil([&] { return reward.ContinueAvailable(); }, 300));
        reward._continueButton->Click();
        Step();
        // Gems alone leave nothing to reveal and end here; a grant with a card pack, such as the
        // starter pack's, goes on through the open and close buttons, each awaited because it
        // appears later than the step before it.
        if (packs.Revealing()) {
            ASSERT_TRUE(
                StepUntil([&] { return packs._buttonOpenCard->gameObject().activeInHierarchy(); }, 300));
            packs._buttonOpenCard->Click();
            ASSERT_TRUE(
                StepUntil([&] { return packs._buttonCloseWindow->gameObject().activeInHierarchy(); }, 300));
            packs._buttonCloseWindow->Click();
            // Waits until the reveal has really ended, as the caller's next press is meant for the
            // shop.
            ASSERT_TRUE(StepUntil([&] { return !packs.Revealing(); }, 300));
        }
        Step();
    }
    // Returns whether the press was accepted, not whether anything was bought: a locked button
    // gives false, and a grant still needs steps afterwards.
    bool PressBuy(const std::string& id) {
        Step();  // the cells attach on their first frame
        // In view first, as a player scrolls to it.
        if (ShopCell* cell = Cell(id)) {
            Shop().Scroll(*cell);
        }
        // Gives the scroll a frame to take effect before the button is looked for on the screen.
        Step();
        return ScreenButtonPresser::Press(world(), "None", ShopCell::kBuyPrefix + id);
    }
};

// The full list is compared, so a missing, additional or misplaced item fails. The eight ids run
// from the one-time packs over the skill packs to the gems.
TEST_F(ShopScreenTest, TheShopTabShowsEveryOfferableItemInCatalogueOrderWithItsPrice) {
    BootToLobby();
    ASSERT_TRUE(OpenShop());
    EXPECT_EQ(CellIds(),
              (std::vector<std::string>{"starter_pack", "premium_pack", "skill_pack_3", "skill_pack_5",
                                        "skill_pack_10", "gems_100", "gems_550", "gems_1200"}));
    // The cells attach on their first frame, so the texts are read after one more step.
    Step();
    ShopCell* gems = Cell("gems_550");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->_priceText->text(), "4.99 USD");
    ShopCell* starter = Cell("starter_pack");
    ASSERT_NE(starter, nullptr);
    // The sale texts belong together: the pack costs 4.99, and at half off the former price is
    // 4.99 / (1 - 0.5) = 9.98.
    EXPECT_EQ(starter->_percentSale->text(), "-50%");
    EXPECT_EQ(starter->_sale->text(), "9.98 USD");
}

// Two purchases in one showing: gems can be bought again and keep their cell, while the starter
// pack is used up by one purchase.
TEST_F(ShopScreenTest, BuyingGemsByTouchAddsThemAndBuyingTheStarterPackRemovesItsCell) {
    BootToLobby();
    ASSERT_TRUE(OpenShop());
    const int before = Gems();
    ASSERT_TRUE(PressBuy("gems_550"));
    ASSERT_TRUE(StepUntil([&] { return Gems() == before + 550; }, 10));
    // Without this the reward panel would lie over the shop and the next press would not reach its
    // button.
    FinishReward();
    ASSERT_TRUE(PressBuy("starter_pack"));
    // The cell can be dereferenced here because a used-up one stays findable until the next
    // showing; it is merely inactive.
    ASSERT_TRUE(StepUntil([&] { return !Cell("starter_pack")->gameObject().activeSelf(); }, 10));
    // Both grants add up: 550 from the gems and 500 from inside the pack, 1050 in total.
    EXPECT_EQ(Gems(), before + 550 + 500);
    EXPECT_EQ(CellIds().front(), "premium_pack");
}

// Saved level 2 is one short of kOpenLevel, the nearest value at which both lobby buttons must
// still be absent.
TEST_F(ShopScreenTest, BeforeTheOpeningLevelTheLobbyOffersNothing) {
    BootToLobby(kOpenLevel - 1);
    Step();
    EXPECT_FALSE(ScreenButtonPresser::IsShown(world(), "Start", "StarterPack"));
    EXPECT_FALSE(ScreenButtonPresser::IsShown(world(), "Start", "PremiumPack"));
}

// The two lobby offers follow one another: the premium pack's button is absent until the starter
// pack has been used, then takes over.
TEST_F(ShopScreenTest, FromTheOpeningLevelTheLobbyOffersTheStarterPackThenThePremiumPack) {
    BootToLobby();
    Step();
    ASSERT_TRUE(ScreenButtonPresser::IsShown(world(), "Start", "StarterPack"));
    EXPECT_FALSE(ScreenButtonPresser::IsShown(world(), "Start", "PremiumPack"));
    ASSERT_TRUE(ScreenButtonPresser::Press(world(), "Start", "StarterPack"));
    Step();
    ASSERT_TRUE(
        ScreenButtonPresser::IsShown(world(), "Start", ShopCell::kBuyPrefix + std::string("starter_pack")));
    // One pop-up per button: the lobby button lies under the pop-up's shade now.
    EXPECT_EQ(PopupCount(), 1);
    ASSERT_TRUE(
        ScreenButtonPresser::Press(world(), "Start", ShopCell::kBuyPrefix + std::string("starter_pack")));
    // Read after the press and still the old amount, because the store's answer needs further
    // steps.
    const int before = Gems();
    // The pop-up closes by itself once the purchase is granted; nothing here presses its close
    // button.
    ASSERT_TRUE(StepUntil([&] { return PopupCount() == 0; }, 10));
    EXPECT_EQ(Gems(), before + 500);
    // The lobby buttons are looked at one frame after the grant, so that they can react to the
    // used offer.
    Step();
    EXPECT_FALSE(ScreenButtonPresser::IsShown(world(), "Start", "StarterPack"));
    EXPECT_TRUE(ScreenButtonPresser::IsShown(world(), "Start", "PremiumPack"));
}

// Compares two showings: the first must report its offers to analytics, the second must show the
// same ids with the same cell objects.
TEST_F(ShopScreenTest, EachShowingSendsTheOfferNoticesAndRebuildsTheSameCellsFromThePool) {
    BootToLobby();
    auto& analytics = Project<engine::services::NullAnalyticsService>();
    // The calls made so far are counted first, so that notices from the boot are not taken for
    // those of this showing.
    const std::size_t calls = analytics.Calls().size();
    ASSERT_TRUE(OpenShop());
    std::vector<std::string> offered;
    for (std::size_t i = calls; i < analytics.Calls().size(); ++i) {
        if (analytics.Calls()[i].name == engine::services::NullAnalyticsService::kOfferShown) {
            offered.push_back(analytics.Calls()[i].dimensions.front());
        }
    }
    const std::vector<std::string> ids = CellIds();
    // One notice per visible cell, in the order of the cells; a doubled or missing notice makes
    // the lists differ.
    EXPECT_EQ(offered, ids);
    // Kept as a set of pointers because the pool may hand the cells out in another order; what
    // counts is that the same objects return.
    std::set<ShopCell*> first;
    for (const auto& cell : Shop().Items()) {
        first.insert(cell.Get());
    }
    ASSERT_TRUE(ScreenButtonPresser::Press(world(), "Switcher", ShellTemplateBuilder::kTabNames[2]));
    Step();
    ASSERT_TRUE(OpenShop());
    Step();  // the pooled cells attach again on their next frame
    EXPECT_EQ(Shop().BuildCount(), 2);
    EXPECT_EQ(CellIds(), ids);
    std::set<ShopCell*> second;
    for (const auto& cell : Shop().Items()) {
        second.insert(cell.Get());
        // A cell that went through the pool must have subscribed again, or it would not hide when
        // its item is used up.
        EXPECT_TRUE(cell->HearsUsedItems());
    }
    EXPECT_EQ(second, first) << "the second showing takes the pooled cells again";
}

// The starter and the premium pack share one section, so using them up one after the other shows
// that the section outlives the first and goes with the second.
TEST_F(ShopScreenTest, AUsedUpOfferStaysGoneAndItsSectionGoesWithItsLastCell) {
    BootToLobby();
    ASSERT_TRUE(OpenShop());
    auto& items = SceneService<Velto::IAPShop::ShopItemManager>();
    ShopCell* starter = Cell("starter_pack");
    ASSERT_NE(starter, nullptr);
    // Taken before the purchase, so that the section can still be checked after its cells are
    // hidden.
    Velto::IAPShop::ShopItemContainer* chests = starter->Container();
    ASSERT_TRUE(PressBuy("starter_pack"));
    // Waits for the item manager instead of the gem count, since the cell's hiding depends on
    // whether the item may still be shown.
    ASSERT_TRUE(StepUntil([&] { return !items.CanShow("starter_pack"); }, 10));
    EXPECT_FALSE(starter->gameObject().activeSelf());
    EXPECT_FALSE(starter->HearsUsedItems()) << "a hidden cell holds no subscription";
    EXPECT_TRUE(chests->gameObject().activeSelf());
    // Still found until the next showing rebuilds the cells.
    EXPECT_EQ(Cell("starter_pack"), starter);
    FinishReward();
    ASSERT_TRUE(PressBuy("premium_pack"));
    ASSERT_TRUE(StepUntil([&] { return !items.CanShow("premium_pack"); }, 10));
    EXPECT_FALSE(chests->gameObject().activeSelf()) << "the section's last cell went";
    FinishReward();
    // Going to the lobby and back forces a rebuild; from then on the used-up packs have no cell,
    // not merely a hidden one.
    ASSERT_TRUE(ScreenButtonPresser::Press(world(), "Switcher", ShellTemplateBuilder::kTabNames[2]));
    Step();
    ASSERT_TRUE(OpenShop());
    EXPECT_EQ(Cell("starter_pack"), nullptr);
    EXPECT_EQ(Cell("premium_pack"), nullptr);
    EXPECT_EQ(CellIds().front(), "skill_pack_3");
}

// One answer of the store, and what a single purchase must be worth under it.
struct OutcomeCase {
    const char* name;
    LocalStore::Outcome outcome;
    int gems;  // added by one purchase of gems_550
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// messages instead of its raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.name;
}

class ShopOutcomeTest : public ShopScreenTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Runs once per outcome. Whatever the store answers, the button must be locked while the purchase
// is pending and free again afterwards, and no cell may disappear.
TEST_P(ShopOutcomeTest, TheButtonIsNotPressableWhilePendingAndComesBackAfterTheAnswer) {
    const OutcomeCase& c = GetParam();
    BootToLobby();
    ASSERT_TRUE(OpenShop());
    const int before = Gems();
    // Queued before the press, so that this purchase is the one that gets the outcome.
    Store().QueueOutcome(c.outcome);
    ShopCell* gems = Cell("gems_550");
    ASSERT_TRUE(PressBuy("gems_550"));
    // Checked with no step after the press, because the store's answer would release the button
    // again.
    EXPECT_FALSE(gems->_button->interactable()) << "pending";
    EXPECT_FALSE(ScreenButtonPresser::Press(world(), "None", ShopCell::kBuyPrefix + std::string("gems_550")));
    // Waiting for the button instead of the gems also works for outcomes that add nothing.
    ASSERT_TRUE(StepUntil([&] { return gems->_button->interactable(); }, 10));
    EXPECT_EQ(Gems(), before + c.gems);
    // Gems are not used up by a purchase, so the eight cells remain after a grant as after a
    // refusal.
    EXPECT_EQ(CellIds().size(), 8u);
}

// Twice expects 550 and not 1100: a repeated answer is granted one time. Fail, Cancel and Defer
// leave the gems as they were, yet still release the button.
INSTANTIATE_TEST_SUITE_P(Outcomes, ShopOutcomeTest,
                         ::testing::Values(OutcomeCase{"Complete", LocalStore::Outcome::Complete, 550},
                                           OutcomeCase{"Twice", LocalStore::Outcome::Twice, 550},
                                           OutcomeCase{"Fail", LocalStore::Outcome::Fail, 0},
                                           OutcomeCase{"Cancel", LocalStore::Outcome::Cancel, 0},
                                           OutcomeCase{"Defer", LocalStore::Outcome::Defer, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The starter pack can be bought from its shop cell and from the lobby's pop-up. While one request
// is pending, the other way must be shut, and one grant must serve both.
TEST_F(ShopScreenTest, TwoButtonsOfOneProductAskOnceAndTheGrantClosesThePopUp) {
    BootToLobby();
    ASSERT_TRUE(OpenShop());
    // Held as a pointer while the shop is hidden, so that the cell's state can be read from the
    // lobby.
    ShopCell* starter = Cell("starter_pack");
    ASSERT_TRUE(ScreenButtonPresser::Press(world(), "Switcher", ShellTemplateBuilder::kTabNames[2]));
    Step();
    ASSERT_TRUE(ScreenButtonPresser::Press(world(), "Start", "StarterPack"));
    Step();
    ASSERT_TRUE(
        ScreenButtonPresser::Press(world(), "Start", ShopCell::kBuyPrefix + std::string("starter_pack")));
    // The shop's cell of the same product, hidden with its screen, cannot ask again meanwhile.
    EXPECT_FALSE(starter->IsInteractable());
    // Asked by code with no button involved, so the refusal has to come from the processor itself.
    EXPECT_FALSE(SceneService<Velto::IAPShop::PurchaseProcessor>().Request("starter_pack"));
    const int before = Gems();
    ASSERT_TRUE(StepUntil([&] { return PopupCount() == 0; }, 10));
    EXPECT_EQ(Gems(), before + 500);
    // One transaction in the store's list shows that the second request never reached it.
    EXPECT_EQ(Store().Transactions().size(), 1u);
    FinishReward();
    ASSERT_TRUE(OpenShop());
    // The shop has been rebuilt since the grant, so the used-up pack is not merely hidden but has
    // no cell.
    EXPECT_EQ(Cell("starter_pack"), nullptr);
}

// Follows one pop-up object through opening, closing and reopening, with the pool's count as the
// witness of where it is.
TEST_F(ShopScreenTest, OneLobbyButtonOpensOnePopUpAndAClosedOneGoesBackToThePool) {
    BootToLobby();
    Step();
    auto* offer = Ui().GetStartPanel()->_starterPackButton->GetComponent<Velto::IAPShop::PopupShopButton>();
    ASSERT_NE(offer, nullptr);
    offer->Open();
    // The second call must neither open another window nor replace the first.
    offer->Open();
    EXPECT_EQ(PopupCount(), 1);
    Velto::IAPShop::PopupShopWindow* window = offer->OpenWindow();
    ASSERT_NE(window, nullptr);
    // The window fills its texts within a frame, so they are read after a step.
    Step();
    // The chest's content, in order: 500 gems and a pack of 3.
    ASSERT_GE(window->_viewCells.size(), 3u);
    EXPECT_EQ(window->_viewCells[0]->_text->text(), "500");
    EXPECT_EQ(window->_viewCells[1]->_text->text(), "3");
    // Two contents fill the first two view cells; the spare third one must be hidden, or it would
    // show leftovers.
    EXPECT_FALSE(window->_viewCells[2]->gameObject().activeSelf());
    EXPECT_EQ(window->_priceText->text(), "4.99 USD");
    ASSERT_TRUE(ScreenButtonPresser::Press(world(), "Start", ShopPanelTemplateBuilder::kCloseName));
    Step();
    EXPECT_EQ(PopupCount(), 0);
    // The button drops its window when that closes; a kept pointer would lead to an object waiting
    // in the pool.
    EXPECT_EQ(offer->OpenWindow(), nullptr);
    // Counts the objects that wait in the pool: one after the close, none once the same window is
    // taken out again.
    EXPECT_EQ(PoolManager::PoolCount(ShopPanelTemplateBuilder::kPopupChestName), 1);
    ASSERT_TRUE(ScreenButtonPresser::Press(world(), "Start", "StarterPack"));
    Step();
    EXPECT_EQ(offer->OpenWindow(), window) << "the pooled pop-up is taken again";
    EXPECT_EQ(PoolManager::PoolCount(ShopPanelTemplateBuilder::kPopupChestName), 0);
}

TEST_F(ShopScreenTest, APopUpFadesAndGrowsInAtEveryOpeningAndShutMidWayStartsAfreshNextTime) {
    BootToLobby();
    Step();
    auto* offer = Ui().GetStartPanel()->_starterPackButton->GetComponent<Velto::IAPShop::PopupShopButton>();
    ASSERT_NE(offer, nullptr);
    constexpr float kSeconds = ShopPanelTemplateBuilder::kPopupAppearSeconds;
    // A full run, one cut off half-way, and a full run again. The last one starts from the window
    // that was shut mid-way and would begin with half-faded values if the effect did not start
    // over.
    for (const float shutAfter : {kSeconds + 0.1f, kSeconds / 2.0f, kSeconds + 0.1f}) {
        SCOPED_TRACE(shutAfter);
        offer->Open();
        Velto::IAPShop::PopupShopWindow* window = offer->OpenWindow();
        ASSERT_NE(window, nullptr);
        engine::ui::FeedbackPlayer* effect = window->_feedbackPlayer.Get();
        ASSERT_NE(effect, nullptr);
        auto* group = window->GetComponent<engine::ui::CanvasGroup>();
        engine::Transform* panel = window->transform().Find("Window");
        ASSERT_TRUE(group != nullptr && panel != nullptr);
        EXPECT_TRUE(effect->IsPlaying());
        // Read before a step is made, when the window must be almost invisible and near its
        // starting scale.
        EXPECT_LT(group->alpha(), 0.1f);
        EXPECT_NEAR(panel->localScale().x, ShopPanelTemplateBuilder::kPopupAppearScale, 0.05f);
        StepSeconds(kSeconds / 2.0f);
        // A band around one half instead of an exact value, since the frames need not land on the
        // middle.
        EXPECT_GT(group->alpha(), 0.3f);
        EXPECT_LT(group->alpha(), 0.7f);
        // Steps the remaining time: half the duration plus 0.1 for a full run, and 0 for the one
        // shut mid-way.
        StepSeconds(shutAfter - kSeconds / 2.0f);
        if (shutAfter > kSeconds) {
            EXPECT_FALSE(effect->IsPlaying());
            // After a full run the end values must be exact, so the pop-up does not stay slightly
            // transparent or shrunken.
            EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
            EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f);
        }
        window->Close();
        // Closing stops the effect at once, also when it was not finished; a running one would go
        // on changing a pooled window.
        EXPECT_FALSE(effect->IsPlaying());
        Step();
    }
}

TEST_F(ShopScreenTest, AProxyPressedBeforeTheShopWasShownOpensItAndScrollsToTheCellItBuilds) {
    BootToLobby();
    engine::GameObject& holder = engine::GameObject::Create("Proxy");
    auto& proxy = holder.AddComponent<Velto::IAPShop::ShopProxyButton>();
    proxy._productId = "gems_1200";
    // The object is made after the scene was set up, so its component gets its dependencies from
    // the container by hand, before the press that uses them.
    Scene().InjectGameObject(holder);
    // Makes sure that no cells exist yet, so the press has to remember its target until the
    // showing has built them.
    ASSERT_EQ(Shop().BuildCount(), 0);
    proxy.Press();
    ASSERT_TRUE(StepUntil([&] { return Shop().IsShown() && Shop().IsBuilt(); }, 10));
    EXPECT_NE(Cell("gems_1200"), nullptr);
    // The position goes from 1 at the top to 0 at the bottom.
    EXPECT_LT(Shop()._scrollRect->verticalNormalizedPosition(), 0.5f) << "the last cell lies at the bottom";
    Step();
    EXPECT_TRUE(
        ScreenButtonPresser::IsShown(world(), "None", ShopCell::kBuyPrefix + std::string("gems_1200")));
    // Shown already: the same showing's cell, scrolled to again.
    Shop()._scrollRect->SetVerticalNormalizedPosition(1.0f);
    proxy.Press();
    // A press while the shop is open scrolls without rebuilding, so the count stays at 1.
    EXPECT_EQ(Shop().BuildCount(), 1);
    EXPECT_LT(Shop()._scrollRect->verticalNormalizedPosition(), 0.5f);
}

// Covers two reasons for refusal with one proxy: an item that is not offered by itself, and an
// offer that has been used up.
TEST_F(ShopScreenTest, AProxyOfAnItemThatMayNotBeOfferedDoesNothing) {
    BootToLobby();
    engine::GameObject& holder = engine::GameObject::Create("Proxy");
    auto& proxy = holder.AddComponent<Velto::IAPShop::ShopProxyButton>();
    proxy._productId = "gems_500";  // granted inside the starter pack only, never offered alone
    Scene().InjectGameObject(holder);
    proxy.Press();
    Step();
    EXPECT_FALSE(Shop().IsShown());
    // A used-up offer: its proxy leads nowhere either.
    ASSERT_TRUE(SceneService<Velto::IAPShop::PurchaseProcessor>().Request("starter_pack"));
    // The purchase must have been counted as a use before the proxy is pressed, otherwise the pack
    // could still be offered.
    ASSERT_TRUE(StepUntil(
        [&] { return !SceneService<Velto::IAPShop::ShopItemManager>().CanShow("starter_pack"); }, 10));
    proxy._productId = "starter_pack";
    proxy.Press();
    Step();
    EXPECT_FALSE(Shop().IsShown());
}

// An item is put into the shop through the factory although the store has no product for it, which
// leaves the cell without a price.
TEST_F(ShopScreenTest, AProductTheStoreDoesNotSellReadsADashAndCannotBePressed) {
    BootToLobby();
    ASSERT_TRUE(OpenShop());
    auto unsold = std::make_shared<Velto::IAPShop::CurrencyConfig>();
    unsold->SetProductId("gems_unsold");
    unsold->SetPrefab(ShopPanelTemplateBuilder::kCurrencyCellName);
    unsold->SetCount(10);
    // Borrows the section of an existing gem cell as the parent of the new one.
    Velto::IAPShop::ShopItemContainer* gems = Cell("gems_100")->Container();
    ShopCell& cell = SceneService<Velto::IAPShop::ShopItemFactory>().Create(unsold, *gems);
    Step();
    EXPECT_EQ(cell._priceText->text(), Velto::IAPShop::ShopItemPriceTextSetter::kNoPrice);
    EXPECT_FALSE(cell._button->interactable());
    EXPECT_FALSE(cell.IsInteractable());
}

// The lock belongs to the panel and a section, not to single cells: it is set before any cell
// exists and must still apply to those built later.
TEST_F(ShopScreenTest, TheTutorialHooksLockTheScrollAndOneSectionsButtons) {
    BootToLobby();
    // Locked before the showing builds its cells, as the tutorial does while the store gets ready.
    Shop().ChangeButtonsInteractableState(false, Velto::IAPShop::ContainerType::Gems);
    ASSERT_TRUE(OpenShop());
    Step();
    EXPECT_FALSE(Cell("gems_100")->_button->interactable());
    // A cell of another section shows that the lock stays within the gems.
    EXPECT_TRUE(Cell("skill_pack_3")->_button->interactable());
    EXPECT_FALSE(PressBuy("gems_100"));
    Shop().ChangeButtonsInteractableState(true, Velto::IAPShop::ContainerType::Gems);
    Step();
    EXPECT_TRUE(Cell("gems_100")->_button->interactable());
    // Lifted, the next showing's cells are pressable too.
    ASSERT_TRUE(ScreenButtonPresser::Press(world(), "Switcher", ShellTemplateBuilder::kTabNames[2]));
    // The tab change takes some frames; reopening before the panel is hidden would not make a new
    // showing.
    ASSERT_TRUE(StepUntil([&] { return !Shop().IsShown(); }, 30));
    ASSERT_TRUE(OpenShop());
    Step();
    EXPECT_TRUE(Cell("gems_100")->_button->interactable());
    // The argument tells whether scrolling is allowed: false stops it and true permits it.
    Shop().ChangeScrollMainPanelLockState(false);
    EXPECT_FALSE(Shop()._scrollRect->vertical());
    Shop().ChangeScrollMainPanelLockState(true);
    EXPECT_TRUE(Shop()._scrollRect->vertical());
}

// The parameter is the number of uses that is saved for the starter pack before the game starts.
class SavedUsesTest : public ShopScreenTest, public ::testing::WithParamInterface<int> {};

// The starter pack's use count as an earlier run saved it.
TEST_P(SavedUsesTest, ASavedUseOfTheStarterPackKeepsItsCellAndItsLobbyOfferAway) {
    const int uses = GetParam();
    // Written through a store of its own before the boot, because the game reads its saves while
    // it starts.
    engine::save::SaveStore(_data.Path())
        .Save("ShopItems", std::vector<Velto::IAPShop::ShopItemsUseSaveData>{{"starter_pack", uses}});
    BootToLobby();
    Step();
    // One use is enough to use the pack up: 0 leaves its offer open, 1 removes it and brings the
    // premium pack's button.
    const bool used = uses >= 1;
    EXPECT_EQ(ScreenButtonPresser::IsShown(world(), "Start", "StarterPack"), !used);
    EXPECT_EQ(ScreenButtonPresser::IsShown(world(), "Start", "PremiumPack"), used);
    ASSERT_TRUE(OpenShop());
    EXPECT_EQ(Cell("starter_pack") == nullptr, used);
    EXPECT_NE(Cell("premium_pack"), nullptr);
}

// The 0 case has a saved entry with no use, which must count the same as an unused pack.
INSTANTIATE_TEST_SUITE_P(Uses, SavedUsesTest, ::testing::Values(0, 1));

}  // namespace
