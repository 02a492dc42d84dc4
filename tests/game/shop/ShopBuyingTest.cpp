/*
 * Checks which items the shop offers, how their uses are counted and what a purchase grants. The
 * factory turns an item's config into a buy controller, the controller grants the content, and the
 * item manager has the counted uses recorded in the save, from where they limit later offers. Most
 * tests buy through the fixture's store, while some run a controller or the counts directly. Saved
 * data must be written before Restart(), because the counts are read when the services start.
 */
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/di/ArgumentNullException.h"
#include "game/IAPShop/BuyControllerAttribute.h"
#include "game/IAPShop/ChestBuyController.h"
#include "game/IAPShop/ChestConfig.h"
#include "game/IAPShop/CurrencyBuyController.h"
#include "game/IAPShop/CurrencyConfig.h"
#include "game/IAPShop/IBuyController.h"
#include "game/IAPShop/SkillBuyController.h"
#include "game/IAPShop/SkillPackOpener.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

using nlohmann::json;
using namespace Velto::IAPShop;
using shop_test::ShopFixture;

// A small catalogue of its own: "chest" (2 uses) holds "pack" (3 uses, counted inside the chest), "loose" (2
// uses, not counted inside) and "box" (an unlimited chest holding "pack"); "once" (1 use), "never" (0 uses).
std::shared_ptr<ShopConfig> LimitedCatalogue() {
    // Makes a currency entry worth 10 gems, so the number of entries granted can be read from the
    // total.
    const auto gems = [](const char* id, int uses, bool mark) {
        return json{{"AndroidProductId", id},
                    {"Kind", "CurrencyConfig"},
                    {"BuyType", 0},
                    {"ContainerType", 3},
                    {"UseCount", uses},
                    {"MarkAsUsed", mark},
                    {"TypeResource", "Rubin"},
                    {"Count", 10}};
    };
    // In these braces a list made up only of name and value pairs becomes a JSON object, and other
    // lists become arrays. "pack" and "loose" stand in AllItems but not in ShopItems, so they are
    // reached through the chests that hold them.
    const json catalogue = {{"Sections", {0, 2, 3}},
                            {"RewardLines", 4},
                            {"AllItems",
                             {{{"AndroidProductId", "chest"},
                               {"Kind", "ChestConfig"},
                               {"BuyType", 1},
                               {"ContainerType", 0},
                               {"UseCount", 2},
                               {"Items", {"pack", "loose"}},
                               {"ContentLines", 2}},
                              {{"AndroidProductId", "box"},
                               {"Kind", "ChestConfig"},
                               {"BuyType", 1},
                               {"ContainerType", 0},
                               {"UseCount", -1},
                               {"Items", {"pack"}},
                               {"ContentLines", 1}},
                              gems("pack", 3, true),
                              gems("loose", 2, false),
                              gems("once", 1, false),
                              gems("never", 0, false)}},
                            {"ShopItems", {"chest", "box", "once", "never"}}};
    // Goes through text and the loader, so the test catalogue is parsed in the same way as the
    // shipped one.
    return ShopCatalogueLoader::Parse(catalogue.dump());
}

class ShopBuyingTest : public ShopFixture {};

TEST_F(ShopBuyingTest, AnItemOfOneUseIsOfferedUntilOneCountedPurchaseThenNeverAgainAcrossRestarts) {
    Restart();
    EXPECT_TRUE(Items().CanShow("starter_pack"));
    ASSERT_TRUE(Buy("starter_pack"));
    EXPECT_FALSE(Items().CanShow("starter_pack"));
    EXPECT_FALSE(Processor().Request("starter_pack"));  // not asked for again
    // The restart makes the count come from the save, not from memory.
    Restart();
    EXPECT_FALSE(Items().CanShow("starter_pack"));
    EXPECT_TRUE(Items().CanShow("premium_pack"));
    EXPECT_EQ(Counts().GetCountUse("starter_pack"), 1);
}

TEST_F(ShopBuyingTest, AnItemOfNoUsesIsOfferedUntilOneCountedGrant) {
    Restart(LimitedCatalogue());
    EXPECT_TRUE(Items().CanShow("never"));
    // Runs the controller directly, without the store; the true argument makes the grant count as
    // a use.
    Service<BuyControllerFactory>().Create(Catalogue().GetConfigById("never"))->Execute(true);
    // One counted use is now recorded against a limit of 0. Before it there was no record, which
    // is why the item could be shown.
    EXPECT_FALSE(Items().CanShow("never"));
}

TEST_F(ShopBuyingTest, ALimitedChestCountsItselfAndTheEntriesMarkedAsUsedOnly) {
    Restart(LimitedCatalogue());
    std::vector<std::string> used;
    Items().UsedItemEvent().Add([&](const std::string& id) { used.push_back(id); });
    ASSERT_TRUE(Buy("chest"));
    EXPECT_EQ(Counts().GetCountUse("chest"), 1);
    EXPECT_EQ(Counts().GetCountUse("pack"), 1);
    // -1 stands for an id with no record at all, which is different from a recorded count of 0.
    EXPECT_EQ(Counts().GetCountUse("loose"), -1);
    // The order matters here: the chest reports its own use before that of its content.
    EXPECT_EQ(used, (std::vector<std::string>{"chest", "pack"}));
    // Both entries are granted at 10 gems each. Being left out of the count does not keep "loose"
    // from being granted.
    EXPECT_EQ(Gems(), 20);
    // An unlimited chest records nothing for itself; its counted entry still counts.
    ASSERT_TRUE(Buy("box"));
    EXPECT_FALSE(Counts().HaveId("box"));
    // The uses of "pack" add up across different chests: one from "chest" and one from "box".
    EXPECT_EQ(Counts().GetCountUse("pack"), 2);
}

TEST_F(ShopBuyingTest, TwoCountedGrantsLeaveOneSavedEntryWithCountTwoAndTheLastUseHidesTheItem) {
    Restart(LimitedCatalogue());
    ASSERT_TRUE(Buy("chest"));
    EXPECT_TRUE(Items().CanShow("chest"));
    ASSERT_TRUE(Buy("chest"));
    // The second purchase reaches the limit of 2, so the chest is no longer offered.
    EXPECT_FALSE(Items().CanShow("chest"));
    const auto saved = Save().Load<std::vector<ShopItemsUseSaveData>>("ShopItems");
    // Comparing the whole list shows that a repeated purchase raises the existing entry instead of
    // adding another, and that "loose" has none.
    EXPECT_EQ(saved, (std::vector<ShopItemsUseSaveData>{{"chest", 2}, {"pack", 2}}));
}

TEST_F(ShopBuyingTest, AChestOfGemsAndAPackGrantsBothInOrderAndCountsTheChest) {
    Restart();
    ASSERT_TRUE(Buy("starter_pack"));
    EXPECT_EQ(Gems(), 500);
    EXPECT_EQ(_opener->opened, (std::vector<int>{3}));
    ASSERT_TRUE(Buy("premium_pack"));
    // The 500 gems of the starter pack plus 1500 from this one.
    EXPECT_EQ(Gems(), 2000);
    EXPECT_EQ(Currencies().Get(shop_test::TypeResource::Gold), 10000);
    // The opener notes the size of each pack it is asked for, so this shows which packs were
    // opened and in what order.
    EXPECT_EQ(_opener->opened, (std::vector<int>{3, 5}));
    EXPECT_EQ(granted, (std::vector<std::string>{"starter_pack", "premium_pack"}));
}

TEST_F(ShopBuyingTest, APackOrAChestHoldingOneIsNotOfferedWhenItWouldOpenNothing) {
    Restart();
    // With one skill left, a pack of 3 would open none, so both the pack and the chest holding it
    // are withheld. Gems do not depend on the pool.
    _opener->pool = 1;
    EXPECT_FALSE(Items().CanShow("skill_pack_3"));
    EXPECT_FALSE(Items().CanShow("starter_pack"));
    EXPECT_TRUE(Items().CanShow("gems_100"));
    EXPECT_FALSE(Processor().Request("skill_pack_10"));
    // With two skills left a pack of 3 opens one, which is enough to offer it. No restart is
    // needed, so the pool is asked at each check.
    _opener->pool = 2;
    EXPECT_TRUE(Items().CanShow("skill_pack_3"));
}

struct SavedCountsCase {
    const char* name;
    std::vector<ShopItemsUseSaveData> saved;
    std::vector<ShopItemsUseSaveData> read;
    // Whether "once", whose limit is 1, may still be shown with the counts as read.
    bool onceOffered;
};

void PrintTo(const SavedCountsCase& c, std::ostream* out) {
    *out << c.name;
}

class SavedCountsTest : public ShopFixture, public ::testing::WithParamInterface<SavedCountsCase> {};

TEST_P(SavedCountsTest, SavedCountsAreReadSafely) {
    const SavedCountsCase& c = GetParam();
    // Stored before the services start, so the counts go through the normal loading path.
    engine::save::SaveStore(_folder.Path()).Save("ShopItems", c.saved);
    Restart(LimitedCatalogue());
    // The order is compared as well, so entries must keep the place where their id first appeared.
    EXPECT_EQ(Counts().Items(), c.read);
    EXPECT_EQ(Items().CanShow("once"), c.onceOffered);
}

constexpr int kMax = std::numeric_limits<int>::max();

// The repeated id shows the rule best: "once" is saved as 0, 3 and 1 and is read as a single 3 in
// its first position. A count of -5 is read as 0, which leaves the single use available. An id
// that is not in the catalogue is kept and does not affect the others.
INSTANTIATE_TEST_SUITE_P(
    Saved, SavedCountsTest,
    ::testing::Values(SavedCountsCase{"BelowZeroReadsZero", {{"once", -5}}, {{"once", 0}}, true},
                      SavedCountsCase{"ARepeatedIdKeepsItsLargestCount",
                                      {{"once", 0}, {"chest", 1}, {"once", 3}, {"once", 1}},
                                      {{"once", 3}, {"chest", 1}},
                                      false},
                      SavedCountsCase{"TheIntMaximumStays", {{"once", kMax}}, {{"once", kMax}}, false},
                      SavedCountsCase{"AnIdTheCatalogueLacksIsKept", {{"gone", 4}}, {{"gone", 4}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopBuyingTest, ACountStopsAtTheIntMaximumAndAnUnknownIdIsKeptButNeverOffered) {
    engine::save::SaveStore(_folder.Path())
        .Save("ShopItems", std::vector<ShopItemsUseSaveData>{{"pack", kMax}, {"gone", 4}});
    Restart(LimitedCatalogue());
    // Adding one to the largest int would overflow, so the count has to stay where it is.
    Counts().Add("pack");
    EXPECT_EQ(Counts().GetCountUse("pack"), kMax);
    EXPECT_FALSE(Items().CanShow("gone"));
    // Written back with the rest.
    EXPECT_EQ(Save().Load<std::vector<ShopItemsUseSaveData>>("ShopItems"),
              (std::vector<ShopItemsUseSaveData>{{"pack", kMax}, {"gone", 4}}));
    // Having a saved count is not enough: a purchase needs the item's config, and the catalogue
    // has none for this id.
    EXPECT_THROW(Items().OnPurchaseSuccessForProduct("gone"), std::out_of_range);
}

TEST_F(ShopBuyingTest, EachCallGivesANewControllerAndAnUnknownBuyTypeIsNamed) {
    Restart();
    auto& factory = Service<BuyControllerFactory>();
    const auto gems = Catalogue().GetConfigById("gems_100");
    const auto first = factory.Create(gems);
    const auto second = factory.Create(gems);
    // Both controllers are alive at this point, so different addresses prove they are different
    // objects.
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(dynamic_cast<CurrencyBuyController*>(first.get()), nullptr);
    EXPECT_NE(
        dynamic_cast<ChestBuyController*>(factory.Create(Catalogue().GetConfigById("starter_pack")).get()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<SkillBuyController*>(factory.Create(Catalogue().GetConfigById("skill_pack_5")).get()),
        nullptr);

    auto odd = std::make_shared<CurrencyConfig>();
    // 7 has no name in BuyType, so the error message has to give the number itself.
    odd->SetBuyType(static_cast<BuyType>(7));
    try {
        factory.Create(odd);
        FAIL() << "made a controller";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "no controller found with the given BuyType 7");
    }
    // The type is a known one now, but the config is not a ChestConfig, so the factory must refuse
    // the pair.
    odd->SetBuyType(BuyType::Chest);  // a currency pack is no chest
    try {
        factory.Create(odd);
        FAIL() << "made a controller";
    } catch (const std::invalid_argument& error) {
        // Searching backwards from position 0 tests only for a prefix, so the message may go on
        // after the type name.
        EXPECT_EQ(std::string(error.what()).rfind("no controller found with the given BuyType Chest", 0), 0u);
    }
    // A null config gets a different exception from a config that fits no controller.
    EXPECT_THROW(factory.Create(nullptr), engine::di::ArgumentNullException);
}

// Only buy controllers can be marked; the mark refuses anything else when the program is built.
static_assert(IsBuyControllerClass<CurrencyBuyController>);
static_assert(IsBuyControllerClass<ChestBuyController>);
static_assert(IsBuyControllerClass<SkillBuyController>);
// The counterexample shows that the check can say no and does not accept every class.
static_assert(!IsBuyControllerClass<ShopConfig>);

TEST_F(ShopBuyingTest, MissingCollaboratorsAreNamed) {
    Restart();
    auto& manager = Items();
    auto& factory = Service<BuyControllerFactory>();
    auto& counts = Counts();
    // The catalogue keeps the configs alive, so the tests only borrow these raw pointers.
    auto* config = Catalogue().GetConfigById("gems_100").get();
    auto* currency = dynamic_cast<CurrencyConfig*>(config);
    // Runs one constructor call and checks which parameter the exception names. A missing
    // exception is recorded with ADD_FAILURE, so the remaining calls are still checked.
    const auto expectNamed = [](const char* name, const std::function<void()>& build) {
        try {
            build();
            ADD_FAILURE() << "no error for " << name;
        } catch (const engine::di::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), name);
        }
    };
    expectNamed("container", [] { BuyControllerFactory(nullptr); });
    expectNamed("shopItemUseSaver", [] { PurchasedItemsManager(nullptr); });
    // Where a constructor takes several collaborators, one is null and the others are real, so the
    // name in the error can only be that of the null one.
    expectNamed("shopConfig", [&] { ShopItemManager(nullptr, &counts, &factory, _opener.get()); });
    expectNamed("purchasedItemsManager",
                [&] { ShopItemManager(&Catalogue(), nullptr, &factory, _opener.get()); });
    expectNamed("buyControllerFactory",
                [&] { ShopItemManager(&Catalogue(), &counts, nullptr, _opener.get()); });
    expectNamed("resourceController", [&] { CurrencyBuyController(nullptr, currency, &manager); });
    expectNamed("shopItemConfig", [&] { CurrencyBuyController(&Currencies(), nullptr, &manager); });
    expectNamed("shopItemManager", [&] { CurrencyBuyController(&Currencies(), currency, nullptr); });
    auto* chest = dynamic_cast<ChestConfig*>(Catalogue().GetConfigById("starter_pack").get());
    expectNamed("buyControllerFactory", [&] { ChestBuyController(chest, nullptr, &manager); });
    expectNamed("shopItemConfig", [&] { SkillBuyController(nullptr, _opener.get(), &manager); });
}

// `pool` is the number of skills left to draw from, `count` the size of the pack and `opened` the
// number it should open.
struct PackCase {
    int pool;
    int count;
    int opened;
};

class PackOpeningTest : public ::testing::TestWithParam<PackCase> {};

// A pool at least as large as the pack opens the full pack. Otherwise it opens the pool less one,
// and never fewer than none: 3 for a pack of 5 gives 2, and 1 for a pack of 3 gives 0.
TEST_P(PackOpeningTest, APoolSmallerThanThePackOpensOneFewerThanThePool) {
    EXPECT_EQ(SkillPackOpener::OpenedCount(GetParam().pool, GetParam().count), GetParam().opened);
}

// The pair 3 and 3 marks the border: an equal pool still opens the whole pack. An empty pool must
// give 0 and not -1.
INSTANTIATE_TEST_SUITE_P(Pools, PackOpeningTest,
                         ::testing::Values(PackCase{10, 3, 3}, PackCase{3, 3, 3}, PackCase{3, 5, 2},
                                           PackCase{2, 3, 1}, PackCase{1, 3, 0}, PackCase{0, 5, 0}));

}  // namespace

namespace {

TEST_F(ShopBuyingTest, ASavedCountBeyondTheIntMaximumReadsTheMaximum) {
    // Written as raw text because the save entries hold an int, which has no room for these
    // values.
    TempFolder::Write(_folder.Path() / engine::save::SaveStore::DefaultFileName,
                      R"({"ShopItems": {"value": [{"Id": "once", "UseCount": 3000000000},
                                                  {"Id": "chest", "UseCount": -3000000000}]}})");
    Restart(LimitedCatalogue());
    // The number must be held at the limit and not wrapped. Cut to 32 bits, 3000000000 would turn
    // negative, be read as 0 and put the used item on offer again.
    EXPECT_EQ(Counts().GetCountUse("once"), kMax);
    EXPECT_FALSE(Items().CanShow("once"));
    // The opposite case: wrapped, -3000000000 would become a large positive count and hide a chest
    // that was never bought.
    EXPECT_EQ(Counts().GetCountUse("chest"), 0);
}

}  // namespace
