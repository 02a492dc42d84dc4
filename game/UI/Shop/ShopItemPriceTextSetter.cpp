/*
 * Turns an offer's numeric price, currency code and discount into display strings and writes each
 * one to its text widget, skipping any widget that is absent.
 */
#include "game/UI/Shop/ShopItemPriceTextSetter.h"

#include <array>
#include <charconv>

#include "engine/ui/Text.h"

namespace Velto::IAPShop {

ShopItemPriceTextSetter::ShopItemPriceTextSetter(engine::ui::Text* price, engine::ui::Text* percentSale,
                                                 engine::ui::Text* sale)
    : _price(price), _percentSale(percentSale), _sale(sale) {}

std::string ShopItemPriceTextSetter::FormatNumber(float value) {
    // to_chars writes no terminator, so the string is cut at result.ptr. The shortest form of a
    // float is far below 64 characters, so the buffer is large enough.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

float ShopItemPriceTextSetter::OldPrice(float price, int percentSale) {
    // A price of 4.99 at 50 percent off: rest is 50, part is 0.0998 and the result is 9.98.
    // Swapping the division and the multiplication can round differently, and FormatNumber would
    // print the changed digits.
    const float rest = static_cast<float>(100 - percentSale);
    const float part = price / rest;
    return part * 100.0f;
}

void ShopItemPriceTextSetter::UpdateInfo(float price, const std::string& currencyCode, int percentSale) {
    if (engine::ui::Text* text = _price.Get()) {
        text->SetText(FormatNumber(price) + " " + currencyCode);
    }
    if (percentSale <= 0) {
        return;
    }
    if (engine::ui::Text* text = _percentSale.Get()) {
        text->SetText("-" + std::to_string(percentSale) + "%");
    }
    if (engine::ui::Text* text = _sale.Get()) {
        text->SetText(FormatNumber(OldPrice(price, percentSale)) + " " + currencyCode);
    }
}

void ShopItemPriceTextSetter::ShowUnavailable() {
    if (engine::ui::Text* text = _price.Get()) {
        text->SetText(kNoPrice);
    }
}

}  // namespace Velto::IAPShop
