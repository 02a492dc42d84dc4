/*
 * Checks that the shop catalogue shipped in the assets loads into the expected products, and that
 * damaged catalogues are refused with an error naming the exact field. Tests that need a variation
 * read the real file as a JSON tree, change one or two places in it and send it through the loader
 * again, so each failure comes from that change alone. The expected indexes, ids and counts
 * therefore follow the authored file and must be updated along with it.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/services/LocalStore.h"
#include "game/Configs/BalanceLoadError.h"
#include "game/IAPShop/ChestConfig.h"
#include "game/IAPShop/CurrencyConfig.h"
#include "game/IAPShop/ShopCatalogueLoader.h"
#include "game/IAPShop/ShopConfig.h"
#include "game/IAPShop/SkillPackConfig.h"

namespace {

using nlohmann::json;
using namespace Velto::IAPShop;
using Velto::Runeclash::Data::BalanceLoadError;
using Velto::Velto_Runeclash::Skills::TypeResource;

// Built on a source path given by a macro rather than the current directory, so the tests find the
// assets wherever they are started from.
std::filesystem::path Assets() {
    return std::filesystem::path(RUNECLASH_SOURCE_DIR) / "assets";
}

// A file that cannot be opened leaves the text empty, and json::parse throws on empty text, so the
// test fails instead of going on with an empty catalogue.
json AuthoredCatalogue() {
    std::ifstream in(Assets() / ShopCatalogueLoader::kFile);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

// The tree is dumped back to text because the loader takes text; its own parsing and type checks
// therefore run on the edited values too.
std::shared_ptr<ShopConfig> Parse(const json& catalogue) {
    return ShopCatalogueLoader::Parse(catalogue.dump());
}

// Keeps order and repeats, so comparing the result with a list checks the sequence and the number
// of items as well as the ids.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<ShopItemConfig>>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        ids.push_back(item->CurrentStoreProductId());
    }
    return ids;
}

TEST(ShopCatalogueTest, TheAuthoredCatalogueSellsGemsPacksAndTheTwoOffers) {
    const auto shop = Parse(AuthoredCatalogue());
    EXPECT_EQ(shop->Sections(), (std::vector<ContainerType>{ContainerType::ChestPack,
                                                            ContainerType::SkillPack, ContainerType::Gems}));
    EXPECT_EQ(Ids(shop->ShopItems()),
              (std::vector<std::string>{"starter_pack", "premium_pack", "skill_pack_3", "skill_pack_5",
                                        "skill_pack_10", "gems_100", "gems_550", "gems_1200"}));
    EXPECT_EQ(Ids(shop->LobbyItems()), (std::vector<std::string>{"starter_pack", "premium_pack"}));
    // The first element spells out std::pair so that the list's type can be deduced; the braces
    // after it convert to that type.
    for (const auto& [id, count] : {std::pair{"gems_100", 100}, {"gems_550", 550}, {"gems_1200", 1200}}) {
        const auto gems = std::dynamic_pointer_cast<CurrencyConfig>(shop->GetConfigById(id));
        ASSERT_NE(gems, nullptr) << id;
        EXPECT_EQ(gems->Count(), count);
        EXPECT_EQ(gems->TypeResource(), TypeResource::Rubin);
        EXPECT_EQ(gems->UseCount(), ShopConfig::INFINITY_USE);
    }
    for (const auto& [id, count] :
         {std::pair{"skill_pack_3", 3}, {"skill_pack_5", 5}, {"skill_pack_10", 10}}) {
        const auto pack = std::dynamic_pointer_cast<SkillPackConfig>(shop->GetConfigById(id));
        ASSERT_NE(pack, nullptr) << id;
        EXPECT_EQ(pack->Count(), count);
    }
    const auto starter = std::dynamic_pointer_cast<ChestConfig>(shop->GetConfigById("starter_pack"));
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(starter->UseCount(), 1);
    EXPECT_EQ(starter->PercentSale(), 50);
    // The size is asserted before the entries are indexed, since an index past the end of a vector
    // is undefined. Entry order matters: gems first, then the skill pack.
    ASSERT_EQ(starter->Items().size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<CurrencyConfig>(starter->Items()[0])->Count(), 500);
    EXPECT_EQ(std::dynamic_pointer_cast<SkillPackConfig>(starter->Items()[1])->Count(), 3);
    const auto premium = std::dynamic_pointer_cast<ChestConfig>(shop->GetConfigById("premium_pack"));
    ASSERT_NE(premium, nullptr);
    EXPECT_EQ(premium->UseCount(), 1);
    ASSERT_EQ(premium->Items().size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<CurrencyConfig>(premium->Items()[0])->Count(), 1500);
    const auto gold = std::dynamic_pointer_cast<CurrencyConfig>(premium->Items()[1]);
    EXPECT_EQ(gold->Count(), 10000);
    EXPECT_EQ(gold->TypeResource(), TypeResource::Gold);
    EXPECT_EQ(std::dynamic_pointer_cast<SkillPackConfig>(premium->Items()[2])->Count(), 5);
}

TEST(ShopCatalogueTest, EveryShopItemIsAStoreProductPricedInUsd) {
    const auto shop = Parse(AuthoredCatalogue());
    const auto products = engine::services::LocalStore::ReadProducts(Assets() / "shop/store_products.json");
    // Only what the shop lists is looked up. Chest contents such as gems_500 are handed out with
    // the chest and are not in this list, so this test asks for no store product for them.
    for (const auto& item : shop->ShopItems()) {
        const auto found = std::find_if(products.begin(), products.end(),
                                        [&](const auto& p) { return p.id == item->CurrentStoreProductId(); });
        // Has to be an ASSERT: the lines below dereference the iterator, which must not happen at
        // end().
        ASSERT_NE(found, products.end()) << item->CurrentStoreProductId();
        EXPECT_EQ(found->currencyCode, "USD");
        EXPECT_GT(found->price, 0.0f);
    }
}

// Covers both lookups on a miss: FindConfigById answers null, while GetConfigById throws
// std::out_of_range. The missing ids are near misses, one differing only in case and the other,
// gems_1, being a prefix of gems_100.
TEST(ShopCatalogueTest, LookUpIsExactAndAMissingIdFailsNamingIt) {
    const auto shop = Parse(AuthoredCatalogue());
    EXPECT_EQ(shop->GetConfigById("gems_100")->CurrentStoreProductId(), "gems_100");
    EXPECT_EQ(shop->FindConfigById("GEMS_100"), nullptr);
    try {
        shop->GetConfigById("gems_1");
        FAIL() << "found gems_1";
    } catch (const std::out_of_range& error) {
        // The quotes are part of the searched text, so a message that merely mentions "gems_100"
        // would not pass for one naming gems_1.
        EXPECT_NE(std::string(error.what()).find("\"gems_1\""), std::string::npos);
    }
}

TEST(ShopCatalogueTest, AChestListingItselfLosesOnlyThoseEntriesInOrder) {
    json catalogue = AuthoredCatalogue();
    // Puts the chest's own id first and third. Both go and the other two keep their order, whereas
    // a cycle through a second chest is refused, as the ChestReachingItselfThroughAnother case
    // shows.
    catalogue["AllItems"][0]["Items"] = {"starter_pack", "gems_500", "starter_pack", "skill_pack_3"};
    const auto shop = Parse(catalogue);
    const auto starter = std::dynamic_pointer_cast<ChestConfig>(shop->GetConfigById("starter_pack"));
    EXPECT_EQ(Ids(starter->Items()), (std::vector<std::string>{"gems_500", "skill_pack_3"}));

    // The editing check itself.
    auto chest = std::make_shared<ChestConfig>();
    auto gems = std::make_shared<CurrencyConfig>();
    // Until Validate drops the entry, the chest holds a shared_ptr to itself. The gems appear
    // twice to show that an ordinary repeat stays.
    chest->SetItems({gems, chest, gems});
    chest->Validate();
    // An EXPECT rather than an ASSERT, so the clearing below still runs when the comparison fails;
    // a chest still owning itself would never be freed.
    EXPECT_EQ(chest->Items(), (std::vector<std::shared_ptr<ShopItemConfig>>{gems, gems}));
    chest->SetItems({});  // no cycle left behind
}

// One way to spoil the catalogue. Changing a single value can break several rules at once, so the
// field also pins which error is reported: giving item 6 the id gems_100 leaves gems_550 missing
// for the shop list, yet the repeated id at AllItems[6] is what gets named.
struct Refusal {
    const char* name;
    const char* pointer;  // into the authored catalogue
    json value;
    const char* field;                   // the error names it
    // Needed for a cycle between two chests: premium_pack is made to hold starter_pack, and
    // starter_pack to hold premium_pack. Null means that one change is enough.
    const char* otherPointer = nullptr;  // a second change, when one is needed
    json otherValue = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Refusal.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class ShopCatalogueRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(ShopCatalogueRefusalTest, IsRefusedAtLoadNamingTheFileAndTheField) {
    const Refusal& refusal = GetParam();
    json catalogue = AuthoredCatalogue();
    // Indexing a JSON tree with a pointer replaces the value there: "/AllItems/0/Items/1" swaps
    // the starter chest's second entry and leaves the first alone.
    catalogue[json::json_pointer(refusal.pointer)] = refusal.value;
    if (refusal.otherPointer != nullptr) {
        catalogue[json::json_pointer(refusal.otherPointer)] = refusal.otherValue;
    }
    try {
        Parse(catalogue);
        FAIL() << "loaded";
    } catch (const BalanceLoadError& error) {
        EXPECT_EQ(error.File(), ShopCatalogueLoader::kFile);
        EXPECT_EQ(error.Field(), refusal.field) << error.what();
    }
}

// Indexes of the authored catalogue: 0 starter_pack, 1 premium_pack, 2 skill_pack_3, 5 gems_100, 6 gems_550.
INSTANTIATE_TEST_SUITE_P(
    Refused, ShopCatalogueRefusalTest,
    ::testing::Values(
        Refusal{"EmptyProductId", "/AllItems/5/AndroidProductId", "", "AllItems[5].AndroidProductId"},
        Refusal{"RepeatedProductId", "/AllItems/6/AndroidProductId", "gems_100",
                "AllItems[6].AndroidProductId"},
        Refusal{"ShopItemNotInAllItems", "/ShopItems/0", "gems_7", "ShopItems[0]"},
        Refusal{"ChestEntryNotInAllItems", "/AllItems/0/Items/1", "skill_pack_4", "AllItems[0].Items[1]"},
        Refusal{"LobbyOfferNotInAllItems", "/LobbyItems/1", "premium", "LobbyItems[1]"},
        Refusal{"KindUnlikeBuyType", "/AllItems/5/BuyType", 2, "AllItems[5].Kind"},
        Refusal{"UnknownBuyType", "/AllItems/5/BuyType", 7, "AllItems[5].BuyType"},
        Refusal{"ChestReachingItselfThroughAnother", "/AllItems/1/Items",
                json::array({"gems_1500", "starter_pack"}), "AllItems[0].Items", "/AllItems/0/Items",
                json::array({"gems_500", "premium_pack"})},
        Refusal{"SaleOf100", "/AllItems/0/PercentSale", 100, "AllItems[0].PercentSale"},
        Refusal{"UseCountBelowMinusOne", "/AllItems/0/UseCount", -2, "AllItems[0].UseCount"},
        Refusal{"CurrencyCountBelowOne", "/AllItems/5/Count", 0, "AllItems[5].Count"},
        Refusal{"PackCountBelowOne", "/AllItems/2/Count", -3, "AllItems[2].Count"},
        Refusal{"NoSectionForAUsedType", "/Sections", json::array({0, 2}), "ShopItems[5]"},
        Refusal{"UnknownSectionType", "/AllItems/2/ContainerType", 1, "AllItems[2].ContainerType"},
        Refusal{"TooFewContentLines", "/AllItems/1/ContentLines", 2, "AllItems[1].ContentLines"},
        Refusal{"TooFewRewardLines", "/RewardLines", 2, "RewardLines"},
        Refusal{"CountNotANumber", "/AllItems/5/Count", "100", "AllItems[5].Count"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first text is valid JSON of the wrong shape, the second is broken JSON. Both must surface as
// BalanceLoadError, so a caller needs no separate handling for the JSON library's own exceptions.
TEST(ShopCatalogueRefusalOfTheFileTest, ATextThatIsNotAnObjectIsRefused) {
    EXPECT_THROW(ShopCatalogueLoader::Parse("[1, 2]"), BalanceLoadError);
    EXPECT_THROW(ShopCatalogueLoader::Parse("{"), BalanceLoadError);
}

}  // namespace
