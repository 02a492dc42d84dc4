/*
 * Exercises a local store that answers purchases on later frames and keeps its transactions in a
 * JSON file. A test starts the store, steps the world until it is ready, asks for a purchase and
 * steps again to receive the notices. Unconfirmed transactions must outlive the store object:
 * replacing it with a new one over the same file plays the part of restarting the game, and they
 * are then delivered again. The remaining tests cover the option text and the reading of the
 * products file, where bad input must be refused.
 */
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ManualWallClock.h"
#include "engine/services/LocalStore.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using engine::services::IStoreService;
using engine::services::LocalStore;
using Outcome = LocalStore::Outcome;

std::vector<IStoreService::Product> TwoProducts() {
    return {{"gems_100", 0.99f, "USD"}, {"premium_pack", 4.99f, "USD"}};
}

// A store over a transactions file in a temporary folder; every notice written as one line, in order.
class LocalStoreTest : public testing_support::WorldFixture {
protected:
    std::filesystem::path TransactionsFile() const { return _folder.Path() / "store.json"; }

    // A new store over the same file, as at the next start of the game.
    LocalStore& Restart() {
        // The new store is built before the old one is destroyed, and references returned by
        // earlier calls end here. Handlers belong to the store object, so they have to be added
        // again for each new one.
        _store = std::make_unique<LocalStore>(TwoProducts(), TransactionsFile(), &_clock);
        _store->ProductFetched().Add(
            [this](const IStoreService::Product& p) { notices.push_back("fetched " + p.id); });
        _store->ProductsRetrieved().Add([this] { notices.push_back("retrieved"); });
        _store->PurchaseSucceeded().Add(
            [this](const IStoreService::Product& p, const IStoreService::Receipt& r) {
                notices.push_back("succeeded " + p.id + " " + r.transactionId);
                // Kept apart from the notices so that tests can look at the id, product and time
                // of a purchase, and can clear the two lists separately.
                receipts.push_back(r);
            });
        _store->PurchaseFailed().Add([this](IStoreService::Failure failure, const IStoreService::Product& p) {
            notices.push_back(std::string("failed ") + engine::services::FailureName(failure) + " " + p.id);
        });
        return *_store;
    }

    // Gives a store that is past its start. The one frame is enough for the default delay of 1.
    // Start-up notices are cleared, but receipts are not: transactions delivered again during the
    // start stay visible there, and tests rely on that.
    LocalStore& StartedStore() {
        LocalStore& store = Restart();
        store.Start();
        Step();
        notices.clear();
        return store;
    }

    TempFolder _folder;
    // A fixed time makes the receipt times exact. The clock is declared before the store that
    // points to it, so it is destroyed after the store.
    engine::ManualWallClock _clock{engine::ManualWallClock::TimePoint{std::chrono::seconds(1'700'000'000)}};
    std::unique_ptr<LocalStore> _store;
    std::vector<std::string> notices;
    std::vector<IStoreService::Receipt> receipts;
};

TEST_F(LocalStoreTest, StartsOnALaterFrameWithItsProductsThenTheRetrievedNotice) {
    LocalStore& store = Restart();
    store.Start();
    // Start itself only schedules the work. Until the frame has run, the store has no products and
    // a lookup gives null.
    EXPECT_FALSE(store.Initialized());
    EXPECT_TRUE(store.Products().empty());
    EXPECT_EQ(store.FindProduct("gems_100"), nullptr);
    Step();
    EXPECT_TRUE(store.Initialized());
    EXPECT_EQ(notices, (std::vector<std::string>{"fetched gems_100", "fetched premium_pack", "retrieved"}));
    ASSERT_NE(store.FindProduct("premium_pack"), nullptr);
    EXPECT_FLOAT_EQ(store.FindProduct("premium_pack")->price, 4.99f);
    EXPECT_EQ(store.FindProduct("premium_pack")->currencyCode, "USD");
}

TEST_F(LocalStoreTest, NeverReadyAndFrameDelayAreHonoured) {
    LocalStore& store = Restart();
    store.ApplyOption("never-ready");
    store.Start();
    // Twenty frames are far beyond the default delay of one, so this is not merely a slow start.
    Step(20);
    EXPECT_FALSE(store.Initialized());
    // A purchase on a store that is not ready is still answered by a notice, not by an exception
    // or silence.
    store.Purchase("gems_100");
    Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"failed NotReady gems_100"}));

    // From here on the first store is gone and its reference must not be used.
    LocalStore& delayed = Restart();
    delayed.ApplyOption("delay=3");
    delayed.Start();
    // With delay=3 the store is not ready after two frames, and the third completes the start.
    Step(2);
    EXPECT_FALSE(delayed.Initialized());
    Step();
    EXPECT_TRUE(delayed.Initialized());
}

struct OutcomeCase {
    const char* name;
    Outcome outcome;
    std::vector<std::string> notices;
    // Defer has 1 although it reports a failure, since the purchase is still held. Twice also has
    // 1, since two notices about one transaction do not make two.
    std::size_t unconfirmedAfterRestart;  // delivered again at the next start, when not confirmed
};

class LocalStoreOutcomeTest : public LocalStoreTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(LocalStoreOutcomeTest, APurchaseIsAnsweredAsItsOutcomeSays) {
    const OutcomeCase& c = GetParam();
    LocalStore& store = StartedStore();
    store.QueueOutcome(c.outcome);
    // Ids count up from local-1 in the new file, which is why the expected texts can name the id.
    store.Purchase("gems_100");
    EXPECT_TRUE(notices.empty());  // never inside the call
    Step();
    EXPECT_EQ(notices, c.notices);
    // Unconfirmed: what the store holds comes again at the next start.
    const std::size_t before = receipts.size();
    // Replaces the store without any Confirm, so the reference held above is no longer valid after
    // this call.
    StartedStore();
    EXPECT_EQ(receipts.size() - before, c.unconfirmedAfterRestart);
}

// The last argument names each test after its row. GoogleTest requires such names to be unique and
// made of letters and digits, so a new row needs a plain single word.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LocalStoreOutcomeTest,
    ::testing::Values(OutcomeCase{"complete", Outcome::Complete, {"succeeded gems_100 local-1"}, 1},
                      OutcomeCase{"fail", Outcome::Fail, {"failed Declined gems_100"}, 0},
                      OutcomeCase{"cancel", Outcome::Cancel, {"failed Cancelled gems_100"}, 0},
                      OutcomeCase{"defer", Outcome::Defer, {"failed Pending gems_100"}, 1},
                      OutcomeCase{"twice",
                                  Outcome::Twice,
                                  {"succeeded gems_100 local-1", "succeeded gems_100 local-1"},
                                  1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalStoreTest, AConfirmedTransactionIsNotDeliveredAgain) {
    LocalStore& store = StartedStore();
    store.Purchase("gems_100");
    // A second purchase may be asked for while the first is waiting, as long as it is for another
    // product. Both are answered in the same frame.
    store.Purchase("premium_pack");
    Step();
    ASSERT_EQ(receipts.size(), 2u);
    // Only the first transaction, local-1 for gems_100, is confirmed. After the restart just
    // local-2 may come again.
    store.Confirm(receipts[0].transactionId);
    store.Confirm("no-such-transaction");  // changes nothing
    receipts.clear();
    notices.clear();
    StartedStore();
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0].productId, "premium_pack");
    EXPECT_EQ(receipts[0].transactionId, "local-2");
    // The delivered copy carries the purchase time read back from the file.
    EXPECT_EQ(receipts[0].time, 1'700'000'000);
    // Goes through _store because the restart above replaced the object that the local reference
    // named.
    _store->Confirm("local-2");
    receipts.clear();
    StartedStore();
    EXPECT_TRUE(receipts.empty());
    // Ids go on across restarts.
    _store->Purchase("gems_100");
    Step();
    ASSERT_EQ(receipts.size(), 1u);
    // No unconfirmed transaction is left at this point, yet the id is local-3 and not local-1. The
    // counter must be stored on its own, or a new purchase could take the id of an old one.
    EXPECT_EQ(receipts[0].transactionId, "local-3");
}

TEST_F(LocalStoreTest, ADeferredPurchaseCompletesAtTheNextStartWithThatStartsTime) {
    LocalStore& store = StartedStore();
    store.QueueOutcome(Outcome::Defer);
    store.Purchase("premium_pack");
    Step();
    // The deferred purchase gave a failure notice with Pending and no receipt, so nothing may be
    // granted yet.
    EXPECT_TRUE(receipts.empty());
    // Moved on between the two starts, to tell the time of completion from the time of the
    // request.
    _clock.Advance(std::chrono::hours(1));
    StartedStore();
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0].productId, "premium_pack");
    // 1'700'003'600, the time of the second start. Had the request's time been kept, it would be
    // 3600 less.
    EXPECT_EQ(receipts[0].time, 1'700'000'000 + 3600);
}

TEST_F(LocalStoreTest, TwoRequestsOfOneProductInFlightDeclineTheSecond) {
    LocalStore& store = StartedStore();
    store.Purchase("gems_100");
    store.Purchase("gems_100");
    // An unknown id is answered with a failure notice like the others, and the answers keep the
    // order of the requests.
    store.Purchase("unknown_product");
    Step();
    // The declined request used up no delivery of its own: one receipt exists for the two requests
    // of gems_100.
    EXPECT_EQ(notices, (std::vector<std::string>{"succeeded gems_100 local-1", "failed Declined gems_100",
                                                 "failed Unknown unknown_product"}));
    // Once answered, the product can be bought again.
    store.Purchase("gems_100");
    Step();
    EXPECT_EQ(receipts.size(), 2u);
}

TEST_F(LocalStoreTest, QueuedOutcomesComeFirstThenTheDefault) {
    LocalStore& store = StartedStore();
    store.ApplyOption("cancel");
    // The default is already cancel, but one queued outcome takes precedence. It is used up by the
    // first purchase, so the second falls back to the default.
    store.QueueOutcome(Outcome::Complete);
    store.Purchase("gems_100");
    Step();
    store.Purchase("gems_100");
    Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"succeeded gems_100 local-1", "failed Cancelled gems_100"}));
}

TEST_F(LocalStoreTest, AnUnreadableTransactionsFileIsKeptAsideAndTheStoreStartsEmpty) {
    TempFolder::Write(TransactionsFile(), "{not json");
    StartedStore();
    EXPECT_TRUE(receipts.empty());
    // The broken text must survive under the .bak name, because starting empty would otherwise
    // lose whatever the file held.
    EXPECT_TRUE(std::filesystem::exists(TransactionsFile().string() + ".bak"));
    EXPECT_EQ(TempFolder::Read(TransactionsFile().string() + ".bak"), "{not json");
}

TEST_F(LocalStoreTest, UnknownOptionWordsAreRefusedAndChangeNothing) {
    LocalStore& store = Restart();
    // The first word is valid and the second is not. The default checked below is still Complete,
    // so no part of a refused text may take effect.
    EXPECT_THROW(store.ApplyOption("twice,sometimes"), std::invalid_argument);
    // A delay of 0 is refused, which fits the rule that answers do not come inside the call.
    EXPECT_THROW(store.ApplyOption("delay=0"), std::invalid_argument);
    EXPECT_THROW(store.ApplyOption("delay=x"), std::invalid_argument);
    EXPECT_EQ(store.DefaultOutcome(), Outcome::Complete);
    EXPECT_EQ(store.FrameDelay(), 1);
    store.ApplyOption("defer,delay=5");
    EXPECT_EQ(store.DefaultOutcome(), Outcome::Defer);
    EXPECT_EQ(store.FrameDelay(), 5);
}

// A faulty products file and the place its error must point to. Entries are counted from zero, so
// the second product is products[1].
struct ProductsFileCase {
    const char* name;
    const char* text;
    const char* field;  // named in the error
};

class LocalStoreProductsFileTest : public ::testing::TestWithParam<ProductsFileCase> {};

TEST_P(LocalStoreProductsFileTest, ABadProductsFileIsRefusedNamingTheField) {
    TempFolder folder;
    const auto file = folder.Path() / "store_products.json";
    TempFolder::Write(file, GetParam().text);
    try {
        LocalStore::ReadProducts(file);
        // Reached only if the read did not throw. An exception that is not a runtime_error passes
        // the catch and fails the test as well.
        FAIL() << "accepted " << GetParam().text;
    } catch (const std::runtime_error& error) {
        // Only the field path is searched for, so the rest of the message can be reworded freely.
        EXPECT_NE(std::string(error.what()).find(GetParam().field), std::string::npos) << error.what();
    }
}

// RepeatedId has to blame the second entry, as the first use of "a" is fine. "(file)" is used when
// the text is not JSON at all and no field can be named.
INSTANTIATE_TEST_SUITE_P(
    Refused, LocalStoreProductsFileTest,
    ::testing::Values(ProductsFileCase{"NotJson", "{", "(file)"},
                      ProductsFileCase{"NoList", "{}", "products"},
                      ProductsFileCase{"EmptyId",
                                       R"({"products": [{"id": "", "price": 1, "currencyCode": "USD"}]})",
                                       "products[0].id"},
                      ProductsFileCase{"RepeatedId",
                                       R"({"products": [{"id": "a", "price": 1, "currencyCode": "USD"},
                                          {"id": "a", "price": 2, "currencyCode": "USD"}]})",
                                       "products[1].id"},
                      ProductsFileCase{"NegativePrice",
                                       R"({"products": [{"id": "a", "price": -1, "currencyCode": "USD"}]})",
                                       "products[0].price"},
                      ProductsFileCase{"NoCurrency", R"({"products": [{"id": "a", "price": 1}]})",
                                       "products[0].currencyCode"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalStoreFileTest, TheAuthoredProductsFileReads) {
    const auto products = LocalStore::ReadProducts(std::filesystem::path(RUNECLASH_SOURCE_DIR) /
                                                   "assets/shop/store_products.json");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(products.empty());
    for (const auto& product : products) {
        EXPECT_EQ(product.currencyCode, "USD") << product.id;
    }
}

}  // namespace
