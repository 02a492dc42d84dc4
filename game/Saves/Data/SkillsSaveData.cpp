#include "game/Saves/Data/SkillsSaveData.h"

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"

namespace Velto::Runeclash::Data {

using engine::save::ReadMemberOr;
using Velto_Runeclash::Skills::SkillSaveData;

void to_json(nlohmann::json& json, const SkillsSaveData& data) {
    json = {{"CurrentVersion", data.CurrentVersion}, {"Skills", data.Skills}};
}

void from_json(const nlohmann::json& json, SkillsSaveData& data) {
    data.CurrentVersion = ReadMemberOr(json, "CurrentVersion", 0);
    data.Skills = ReadMemberOr(json, "Skills", std::vector<SkillSaveData>{});
}

}  // namespace Velto::Runeclash::Data
