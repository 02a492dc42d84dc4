/*
 * Sends purchases from the local store through the purchase processor and checks what is granted,
 * recorded and confirmed. Restart() sets up the services over the same save folder, so calling it
 * again plays the next start of the game, when the store delivers unconfirmed transactions once
 * more. Within one run a test queues the store's outcome, makes the request and then steps,
 * because the answer arrives in the step. The `granted` list covers only the time since the last
 * Restart().
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/IAPShop/ShopReceipts.h"
#include "support/TempFolder.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

using engine::services::IStoreService;
using engine::services::LocalStore;
using nlohmann::json;
using namespace Velto::IAPShop;
using shop_test::ShopFixture;

class PurchaseProcessorTest : public ShopFixture {
protected:
    // The service is fetched on each call, so the helper still works after a Restart() has
    // replaced it.
    std::vector<std::string> Receipts() { return Service<ShopReceipts>().Ids(); }
    std::vector<LocalStore::TransactionState> States() {
        std::vector<LocalStore::TransactionState> states;
        for (const auto& transaction : Store().Transactions()) {
            states.push_back(transaction.state);
        }
        return states;
    }
};

struct StoreCase {
    const char* name;
    LocalStore::Outcome outcome;
    int gems;  // after the purchase of gems_100
    // Also gives the expected number of receipts and grants (1 or 0), and its opposite the number
    // of failures.
    bool recorded;
};

// gtest finds this by argument lookup, so it has to stay in the namespace of StoreCase.
void PrintTo(const StoreCase& c, std::ostream* out) {
    *out << c.name;
}

class StoreOutcomeTest : public PurchaseProcessorTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreOutcomeTest, APurchaseIsGrantedOnceOrNotAtAllAndTheButtonComesBack) {
    const StoreCase& c = GetParam();
    Restart();
    std::vector<std::string> failed;
    // Added after Restart(), since the handler must sit on the processor that is now in use.
    Processor().PurchaseFailed().Add(
        [&](const std::string& id, IStoreService::Failure) { failed.push_back(id); });
    // The outcome has to be queued before the request that will use it up.
    Store().QueueOutcome(c.outcome);
    ASSERT_TRUE(Processor().Request("gems_100"));
    // Between the request and the next step the product is pending, and that is what blocks a
    // second request.
    EXPECT_TRUE(Processor().IsPending("gems_100"));
    EXPECT_FALSE(Processor().CanRequest("gems_100"));
    Step();
    EXPECT_FALSE(Processor().IsPending("gems_100"));
    // For "Twice" the store delivers one transaction two times, yet the gems must be 100 and not
    // 200.
    EXPECT_EQ(Gems(), c.gems);
    EXPECT_EQ(Receipts().size(), c.recorded ? 1u : 0u);
    EXPECT_EQ(granted.size(), c.recorded ? 1u : 0u);
    EXPECT_EQ(failed.size(), c.recorded ? 0u : 1u);
    // Nothing comes again at the next start, and nothing more is granted.
    Restart();
    EXPECT_EQ(Gems(), c.gems);
    EXPECT_TRUE(Processor().Reports().empty());
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, StoreOutcomeTest,
                         ::testing::Values(StoreCase{"Complete", LocalStore::Outcome::Complete, 100, true},
                                           StoreCase{"Fail", LocalStore::Outcome::Fail, 0, false},
                                           StoreCase{"Cancel", LocalStore::Outcome::Cancel, 0, false},
                                           StoreCase{"Twice", LocalStore::Outcome::Twice, 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchaseProcessorTest, AGrantedTransactionIsConfirmedAndItsRecordAndGrantLandInOneWrite) {
    Restart();
    ASSERT_TRUE(Buy("gems_550"));
    EXPECT_EQ(States(), (std::vector{LocalStore::TransactionState::Confirmed}));
    // Reads the file itself and not the services, so it sees what a new start would find. The
    // receipt "local-1" and the 550 gems under key "0" must both be there.
    const json onDisk = json::parse(TempFolder::Read(Save().FilePath()));
    EXPECT_EQ(onDisk["ShopReceipts"]["value"], json::array({"local-1"}));
    EXPECT_EQ(onDisk["Currencies"]["value"]["0"], 550);
}

TEST_F(PurchaseProcessorTest, ATransactionDeliveredAgainAfterItsGrantGrantsNothing) {
    Restart();
    ASSERT_TRUE(Buy("gems_100"));
    // As if the game had stopped between saving the grant and confirming it.
    TempFolder::Write(_folder.Path() / "store.json",
                      R"({"nextId": 2, "transactions": [{"id": "local-1", "productId": "gems_100", "time": 0,
                          "state": "completed"}]})");
    // The save already holds the receipt "local-1", so the processor knows the delivered
    // transaction by its id and confirms it without a second grant.
    Restart();
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(States(), (std::vector{LocalStore::TransactionState::Confirmed}));
}

TEST_F(PurchaseProcessorTest, ADeferredPurchaseIsGrantedOnceAtTheNextStart) {
    Restart();
    Store().QueueOutcome(LocalStore::Outcome::Defer);
    // Buy() succeeds although nothing is granted yet, so its result speaks for the request and not
    // for the grant.
    ASSERT_TRUE(Buy("starter_pack"));
    EXPECT_EQ(Gems(), 0);
    // A use is counted with the grant, not with the request, so the item stays on offer while the
    // purchase is deferred.
    EXPECT_TRUE(Items().CanShow("starter_pack"));
    Restart();
    EXPECT_EQ(Gems(), 500);
    EXPECT_EQ(granted, (std::vector<std::string>{"starter_pack"}));
    EXPECT_FALSE(Items().CanShow("starter_pack"));
    // A third start shows that the late grant was confirmed as well and is not delivered again.
    Restart();
    EXPECT_EQ(Gems(), 500);
    EXPECT_TRUE(granted.empty());
}

TEST_F(PurchaseProcessorTest, TwoButtonsOfOneProductAskOnceAndGrantOnce) {
    Restart();
    // No step runs between the two requests, so the second meets the first while it is still
    // pending.
    EXPECT_TRUE(Processor().Request("gems_100"));
    EXPECT_FALSE(Processor().Request("gems_100"));
    // Asked of the store directly as well: it declines the second while the first is being bought.
    Store().Purchase("gems_100");
    Step();
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(granted.size(), 1u);
}

TEST_F(PurchaseProcessorTest, AGrantThatFailsIsReportedLeftUnconfirmedAndGrantedWholeAtTheNextStart) {
    Restart();
    Currencies().failing = shop_test::TypeResource::Gold;  // premium: gems first, then the gold fails
    ASSERT_TRUE(Buy("premium_pack"));
    ASSERT_EQ(Processor().Reports().size(), 1u);
    EXPECT_NE(Processor().Reports()[0].find("premium_pack"), std::string::npos);
    EXPECT_TRUE(granted.empty());
    // Completed but not Confirmed is the state that makes the store deliver the transaction again.
    EXPECT_EQ(States(), (std::vector{LocalStore::TransactionState::Completed}));
    // Nothing of the grant reached the save.
    const engine::save::SaveStore reread(_folder.Path());
    EXPECT_FALSE(reread.HasKey("ShopReceipts"));
    EXPECT_FALSE(reread.HasKey("ShopItems"));
    EXPECT_FALSE(reread.HasKey("Currencies"));
    // The currency controller no longer fails after this. The gems must come to 1500 and not 3000,
    // which shows that the gems given before the gold failed were not kept.
    Restart();
    EXPECT_EQ(Gems(), 1500);
    EXPECT_EQ(Currencies().Get(shop_test::TypeResource::Gold), 10000);
    EXPECT_EQ(granted, (std::vector<std::string>{"premium_pack"}));
    EXPECT_EQ(Counts().GetCountUse("premium_pack"), 1);
}

TEST_F(PurchaseProcessorTest, AProductTheCatalogueLacksIsReportedAndKeptUnconfirmed) {
    Restart();
    // The store sells what an older catalogue had; this catalogue has no "gems_100".
    json catalogue = json::parse(
        TempFolder::Read(std::filesystem::path(RUNECLASH_SOURCE_DIR) / "assets/shop/catalogue.json"));
    Store().Purchase("gems_100");
    Step();
    ASSERT_EQ(Gems(), 100);  // this catalogue still sells it
    // Removes the sixth entry from both lists, so the test relies on "gems_100" standing at index
    // 5 in each.
    catalogue["AllItems"].erase(5);
    catalogue["ShopItems"].erase(5);
    const auto older = _catalogue;
    // Keeps the product on sale in the store although the catalogue about to be loaded lacks it.
    extraProducts = {"gems_100"};
    Restart(ShopCatalogueLoader::Parse(catalogue.dump()));
    Store().Purchase("gems_100");
    Step();
    ASSERT_EQ(Processor().Reports().size(), 1u);
    EXPECT_NE(Processor().Reports()[0].find("gems_100"), std::string::npos);
    EXPECT_EQ(Gems(), 100);
    // The last transaction is the one just bought; the first purchase was granted under the full
    // catalogue.
    EXPECT_EQ(States().back(), LocalStore::TransactionState::Completed);
    // Once the catalogue sells it again, the kept transaction is granted.
    extraProducts.clear();
    // The kept transaction adds its 100 gems to the 100 from the first purchase.
    Restart(older);
    EXPECT_EQ(Gems(), 200);
    EXPECT_EQ(granted, (std::vector<std::string>{"gems_100"}));
}

TEST_F(PurchaseProcessorTest, AnUnreadableReceiptsRecordReadsEmptyIsReportedAndKeptAside) {
    // Written before Restart(), so that the receipts service meets an object where it expects a
    // list when it loads.
    engine::save::SaveStore(_folder.Path()).Save("ShopReceipts", json{{"not", "a list"}});
    Restart();
    EXPECT_TRUE(Receipts().empty());
    EXPECT_FALSE(Service<ShopReceipts>().LoadError().empty());
    EXPECT_TRUE(std::filesystem::exists(Save().FilePath().string() + ".ShopReceipts.bak"));
    // An unreadable record must not block later purchases: the new receipt starts a fresh list.
    ASSERT_TRUE(Buy("gems_100"));
    EXPECT_EQ(Receipts(), (std::vector<std::string>{"local-1"}));
}

TEST_F(PurchaseProcessorTest, ARequestNeedsAReadyStoreThatSellsTheProduct) {
    // The false argument leaves the store unstarted, so the test can start it by hand further
    // down.
    Restart(nullptr, false);
    EXPECT_FALSE(Processor().CanRequest("gems_100"));
    EXPECT_FALSE(Processor().Request("gems_100"));
    Store().Start();
    Step();
    EXPECT_TRUE(Processor().CanRequest("gems_100"));
    // The store is ready by now, so this refusal is down to the product alone.
    EXPECT_FALSE(Processor().Request("gems_500_unsold"));
}

}  // namespace
