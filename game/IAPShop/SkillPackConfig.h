#pragma once

#include <string>

#include "game/IAPShop/ShopItemConfig.h"

namespace Velto::IAPShop {

// A skill pack: _count skill cards, revealed with the card template _cardPackPrefab.
class SkillPackConfig : public ShopItemConfig {
public:
    const std::string& CardPackPrefab() const { return _cardPackPrefab; }
    int Count() const { return _count; }

    void SetCardPackPrefab(std::string name) { _cardPackPrefab = std::move(name); }
    void SetCount(int count) { _count = count; }

private:
    std::string _cardPackPrefab;
    int _count = 0;
};

}  // namespace Velto::IAPShop
