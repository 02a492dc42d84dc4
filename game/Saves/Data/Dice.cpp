#include "game/Saves/Data/Dice.h"

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"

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

}  // namespace Velto::Runeclash::Data
