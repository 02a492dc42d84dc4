#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/Saves/Data/Dice.h"

namespace engine::save {
class MemberReader;
}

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
// Reads what it can of a stored record over set (see ReadMembers of General): a die that names no die
// is left out, an unreadable member of a die takes the default of a new die.
void ReadMembers(const nlohmann::json& json, DiceSet& set, engine::save::MemberReader& reader);

}  // namespace Velto::Runeclash::Data
