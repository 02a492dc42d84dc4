#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace Velto::IAPShop {

// Fills an offer's price texts (each may be absent): "4.99 USD"; with a sale, "-50%" and the old price
// price / (100 - sale) x 100 in single precision. Numbers take their shortest form ("4", "4.99").
class ShopItemPriceTextSetter {
public:
    // Shown instead of the price while the store does not sell the product.
    static constexpr const char* kNoPrice = "\xE2\x80\x94";

    ShopItemPriceTextSetter(engine::ui::Text* price, engine::ui::Text* percentSale, engine::ui::Text* sale);

    // A sale of 0 or less leaves the sale and old-price texts as authored.
    void UpdateInfo(float price, const std::string& currencyCode, int percentSale);
    // The store does not sell the product: the price reads kNoPrice, the rest stays as authored.
    void ShowUnavailable();

    // The shortest text that reads back as the same single-precision number.
    static std::string FormatNumber(float value);
    static float OldPrice(float price, int percentSale);

private:
    engine::Ref<engine::ui::Text> _price;
    engine::Ref<engine::ui::Text> _percentSale;
    engine::Ref<engine::ui::Text> _sale;
};

}  // namespace Velto::IAPShop
