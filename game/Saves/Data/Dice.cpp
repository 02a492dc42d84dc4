/*
 * Converts one owned die to and from JSON. from_json fills gaps from a new die's defaults;
 * ReadMembers insists on an Id and lets the other members fall back to what the given die already
 * holds.
 */
#include "game/Saves/Data/Dice.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"
#include "engine/save/MemberReader.h"

namespace Velto::Runeclash::Data {

using engine::save::ReadMemberOr;

void to_json(nlohmann::json& json, const Dice& dice) {
    json = {{"CurrentVersion", dice.CurrentVersion}, {"Id", dice.Id}, {"UpgradeLevel", dice.UpgradeLevel}};
}

void from_json(const nlohmann::json& json, Dice& dice) {
    const Dice defaults;
    dice.CurrentVersion = ReadMemberOr(json, "CurrentVersion", defaults.CurrentVersion);
    dice.Id = ReadMemberOr(json, "Id", defaults.Id);
    dice.UpgradeLevel = ReadMemberOr(json, "UpgradeLevel", defaults.UpgradeLevel);
}

bool ReadMembers(const nlohmann::json& json, Dice& dice, engine::save::MemberReader& reader) {
    if (!json.is_object() || !json.contains("Id")) {
        reader.MarkDamaged();
        return false;
    }
    // The Id is read into a local first, so a rejected entry leaves dice untouched and the caller
    // can simply discard it.
    const std::optional<int> id = reader.TryValue<int>(json.at("Id"));
    if (!id) {
        return false;
    }
    dice.Id = *id;
    dice.CurrentVersion = reader.Member(json, "CurrentVersion", dice.CurrentVersion);
    dice.UpgradeLevel = reader.Member(json, "UpgradeLevel", dice.UpgradeLevel);
    return true;
}

}  // namespace Velto::Runeclash::Data
