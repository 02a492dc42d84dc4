#include "game/Saves/Data/SkillBuyCountSaveData.h"

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"

namespace Velto::Runeclash::Saves::Data {

using engine::save::ReadMemberOr;

void to_json(nlohmann::json& json, const SkillBuyCountSaveData& data) {
    json = {{"CurrentVersion", data.CurrentVersion}, {"BuyCount", data.BuyCount}};
}

void from_json(const nlohmann::json& json, SkillBuyCountSaveData& data) {
    data.CurrentVersion = ReadMemberOr(json, "CurrentVersion", 0);
    data.BuyCount = ReadMemberOr(json, "BuyCount", 0);
}

}  // namespace Velto::Runeclash::Saves::Data
