#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine::save {
class MemberReader;
}

namespace Velto::Runeclash::Data {

// One owned die in the "Dice" record.
struct Dice {
    static constexpr int DataVersion = 1;

    int CurrentVersion = 0;  // nothing reads or migrates a single die, so every entry is written with 0
    int Id = -1;             // the die id of the balance; always set before the die is stored
    int UpgradeLevel = 1;    // the idle upgrade level, from 1

    friend bool operator==(const Dice&, const Dice&) = default;
};

void to_json(nlohmann::json& json, const Dice& dice);
// Members that are missing keep their defaults; members of the wrong type fail the read.
void from_json(const nlohmann::json& json, Dice& dice);
// Reads what it can of a stored die over dice (see ReadMembers of General). False, marking the read
// damaged, when the entry names no die (no object, or no readable Id): it is then no die at all.
bool ReadMembers(const nlohmann::json& json, Dice& dice, engine::save::MemberReader& reader);

}  // namespace Velto::Runeclash::Data
