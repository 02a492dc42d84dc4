/*
 * Converts the skill purchase counter to and from JSON, member by member; from_json falls back to
 * 0, while ReadMembers falls back to the BuyCount already in data.
 */
#include "game/Saves/Data/SkillBuyCountSaveData.h"

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"
#include "engine/save/MemberReader.h"

namespace Velto::Runeclash::Saves::Data {

using engine::save::ReadMemberOr;

void to_json(nlohmann::json& json, const SkillBuyCountSaveData& data) {
    json = {{"CurrentVersion", data.CurrentVersion}, {"BuyCount", data.BuyCount}};
}

void from_json(const nlohmann::json& json, SkillBuyCountSaveData& data) {
    // The fallback is 0, not DataVersion, which keeps a record without a version distinct from one
    // written at version 1.
    data.CurrentVersion = ReadMemberOr(json, "CurrentVersion", 0);
    data.BuyCount = ReadMemberOr(json, "BuyCount", 0);
}

void ReadMembers(const nlohmann::json& json, SkillBuyCountSaveData& data,
                 engine::save::MemberReader& reader) {
    data.CurrentVersion = reader.Member(json, "CurrentVersion", 0);
    data.BuyCount = reader.Member(json, "BuyCount", data.BuyCount);
}

}  // namespace Velto::Runeclash::Saves::Data
