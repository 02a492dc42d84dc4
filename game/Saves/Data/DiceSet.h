#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/Saves/Data/Dice.h"

namespace Velto::Runeclash::Data {

// The "Dice" record: the dice the player owns, in the order they were gained.
struct DiceSet {
    static constexpr int DataVersion = 1;

    int CurrentVersion = DataVersion;
    std::vector<Dice> Available;

    friend bool operator==(const DiceSet&, const DiceSet&) = default;
};

void to_json(nlohmann::json& json, const DiceSet& set);
void from_json(const nlohmann::json& json, DiceSet& set);

}  // namespace Velto::Runeclash::Data
