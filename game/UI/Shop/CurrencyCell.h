#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Shop/ShopCell.h"

namespace Velto::IAPShop {

class CurrencyConfig;

// A currency pack's cell: its amount beside the picture.
class CurrencyCell final : public ShopCell {
public:
    // Authored.
    engine::Ref<engine::ui::Text> _textCount;

    void InjectFrom(engine::di::Container& container) override;
    // Throws ArgumentNullException("config").
    void Construct(CurrencyConfig* config);

private:
    CurrencyConfig* _currencyConfig = nullptr;
};

}  // namespace Velto::IAPShop
