#include "game/Saves/Data/SkillSaveData.h"

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"

namespace Velto::Velto_Runeclash::Skills {

using engine::save::ReadMemberOr;

void to_json(nlohmann::json& json, const SkillSaveData& data) {
    json = {{"ID", data.ID}, {"IsOpen", data.IsOpen}, {"Level", data.Level}};
}

void from_json(const nlohmann::json& json, SkillSaveData& data) {
    data.ID = ReadMemberOr(json, "ID", std::string());
    data.IsOpen = ReadMemberOr(json, "IsOpen", false);
    data.Level = ReadMemberOr(json, "Level", 0);
}

}  // namespace Velto::Velto_Runeclash::Skills
