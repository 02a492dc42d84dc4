/*
 * Takes the currency config from the container after the base cell's own injection and writes its
 * count as plain digits into the amount text.
 */
#include "game/UI/Shop/CurrencyCell.h"

#include <string>

#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "game/IAPShop/CurrencyConfig.h"

namespace Velto::IAPShop {

void CurrencyCell::InjectFrom(engine::di::Container& container) {
    ShopCell::InjectFrom(container);
    Construct(container.TryResolve<CurrencyConfig>());
}

void CurrencyCell::Construct(CurrencyConfig* config) {
    if (config == nullptr) {
        throw engine::di::ArgumentNullException("config");
    }
    _currencyConfig = config;
    // A cell without this text still keeps its config.
    if (engine::ui::Text* text = _textCount.Get()) {
        text->SetText(std::to_string(config->Count()));
    }
}

}  // namespace Velto::IAPShop
