/*
 * Converts the list of owned dice to and from JSON, using the conversions of Dice for the entries.
 * ReadMembers goes through them one by one, so a bad entry costs that die and not the list.
 */
#include "game/Saves/Data/DiceSet.h"

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"
#include "engine/save/MemberReader.h"

namespace Velto::Runeclash::Data {

using engine::save::ReadMemberOr;

void to_json(nlohmann::json& json, const DiceSet& set) {
    json = {{"CurrentVersion", set.CurrentVersion}, {"Available", set.Available}};
}

void from_json(const nlohmann::json& json, DiceSet& set) {
    // A record without a version was written before versions existed.
    set.CurrentVersion = ReadMemberOr(json, "CurrentVersion", 0);
    set.Available = ReadMemberOr(json, "Available", std::vector<Dice>{});
}

void ReadMembers(const nlohmann::json& json, DiceSet& set, engine::save::MemberReader& reader) {
    set.CurrentVersion = reader.Member(json, "CurrentVersion", 0);
    if (!json.is_object() || !json.contains("Available")) {
        return;
    }
    const nlohmann::json& available = json.at("Available");
    if (!available.is_array()) {
        reader.MarkDamaged();
        return;
    }
    // Cleared only once an array is certain; a missing or wrongly typed member leaves the caller's
    // dice in place.
    set.Available.clear();
    for (const nlohmann::json& entry : available) {
        // A new die per entry keeps one die's values from becoming the next one's fallbacks.
        Dice dice;
        if (ReadMembers(entry, dice, reader)) {
            set.Available.push_back(dice);
        }
    }
}

}  // namespace Velto::Runeclash::Data
