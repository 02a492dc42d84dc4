#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "game/Configs/Upgrades/UpgradeType.h"

namespace Velto {

// One upgrade card. Offers are fresh copies (Clone) of the templates in the balance.
class DiceUpgradeConfigBase {
public:
    virtual ~DiceUpgradeConfigBase() = default;

    virtual std::shared_ptr<DiceUpgradeConfigBase> Clone() const = 0;

    const std::string& Tittle() const { return _tittle; }
    void SetTittle(std::string tittle) { _tittle = std::move(tittle); }

    Velto::UpgradeType UpgradeType = Velto::UpgradeType::Dice;
    float Chance = 100.0f;           // lottery chance of the card kind this template stands for
    double Weight = 0.0;             // not used
    std::string Description;         // written by the side filler
    std::vector<std::string> Icons;  // face icons, written by the side filler
    int DiceId = INT_MIN;            // INT_MIN: no die

private:
    std::string _tittle;
};

}  // namespace Velto
