#include "game/Saves/Data/DiceSet.h"

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"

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

}  // namespace Velto::Runeclash::Data
