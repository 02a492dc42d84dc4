/*
 * Holds which currency a pack gives and how much of it, as plain values without checks;
 * ShopCatalogueLoader is where a count below 1 is refused.
 */
#pragma once

#include "game/IAPShop/ShopItemConfig.h"
#include "game/Skills/Currency/TypeResource.h"

namespace Velto::IAPShop {

// A currency pack: _count of one currency.
class CurrencyConfig : public ShopItemConfig {
public:
    Velto_Runeclash::Skills::TypeResource TypeResource() const { return _typeResource; }
    int Count() const { return _count; }

    void SetTypeResource(Velto_Runeclash::Skills::TypeResource type) { _typeResource = type; }
    void SetCount(int count) { _count = count; }

private:
    Velto_Runeclash::Skills::TypeResource _typeResource = Velto_Runeclash::Skills::TypeResource::Rubin;
    // Stays 0 until SetCount is called, a value the loader would not accept.
    int _count = 0;
};

}  // namespace Velto::IAPShop
