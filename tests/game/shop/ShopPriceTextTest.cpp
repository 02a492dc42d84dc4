/*
 * Checks the three texts of a shop cell: the current price, the sale percentage and the price
 * before the sale. Each case creates real text components, runs the setter once and compares what
 * they read. The second test covers absent texts and a product with no price to show.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Shop/ShopItemPriceTextSetter.h"
#include "support/WorldFixture.h"

namespace {

using Velto::IAPShop::ShopItemPriceTextSetter;

struct PriceCase {
    float price;
    int percentSale;
    const char* shown;
    const char* sale;  // as authored ("old") when there is none
    const char* oldPrice;
};

// Names the case in GoogleTest's messages, for example "4.99 at 50%".
void PrintTo(const PriceCase& c, std::ostream* out) {
    *out << c.price << " at " << c.percentSale << "%";
}

class ShopPriceTextTest : public testing_support::WorldFixture,
                          public ::testing::WithParamInterface<PriceCase> {};

TEST_P(ShopPriceTextTest, ThePriceSaleAndOldPriceReadAsThePlayerSeesThem) {
    const PriceCase& c = GetParam();
    engine::GameObject& root = engine::GameObject::Create("Cell");
    engine::ui::Text& price =
        engine::ui::UiFactory::CreateText(root.transform(), "Price", "", 40, {1, 1, 1, 1}, {});
    // Starts as "old" so that a text left alone can be told from one that was set to empty.
    engine::ui::Text& percent =
        engine::ui::UiFactory::CreateText(root.transform(), "Percent", "old", 40, {1, 1, 1, 1}, {});
    engine::ui::Text& sale =
        engine::ui::UiFactory::CreateText(root.transform(), "Sale", "old", 40, {1, 1, 1, 1}, {});
    ShopItemPriceTextSetter setter(&price, &percent, &sale);
    setter.UpdateInfo(c.price, "USD", c.percentSale);
    EXPECT_EQ(price.text(), c.shown);
    EXPECT_EQ(percent.text(), c.sale);
    EXPECT_EQ(sale.text(), c.oldPrice);
}

// The given price already includes the sale, so the old price is price / (1 - percent / 100): 3 /
// 0.75 = 4 and 4.99 / 0.5 = 9.98. Zero or a negative percentage means no sale, and both sale texts
// stay untouched.
INSTANTIATE_TEST_SUITE_P(Prices, ShopPriceTextTest,
                         ::testing::Values(PriceCase{3.0f, 25, "3 USD", "-25%", "4 USD"},
                                           PriceCase{4.99f, 50, "4.99 USD", "-50%", "9.98 USD"},
                                           PriceCase{4.99f, 0, "4.99 USD", "old", "old"},
                                           PriceCase{0.99f, -5, "0.99 USD", "old", "old"}));

// Runs without a parameter, so GetParam must not be called here.
TEST_F(ShopPriceTextTest, MissingTextsAreSkippedAndAnUnsoldProductReadsADash) {
    engine::GameObject& root = engine::GameObject::Create("Cell");
    engine::ui::Text& price =
        engine::ui::UiFactory::CreateText(root.transform(), "Price", "", 40, {1, 1, 1, 1}, {});
    ShopItemPriceTextSetter setter(&price, nullptr, nullptr);
    setter.UpdateInfo(1.99f, "EUR", 30);
    EXPECT_EQ(price.text(), "1.99 EUR");
    setter.ShowUnavailable();
    EXPECT_EQ(price.text(), "\xE2\x80\x94");
}

}  // namespace
