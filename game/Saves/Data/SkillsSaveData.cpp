/*
 * Converts the record of opened skills to and from JSON, leaving the entries to the SkillSaveData
 * functions. ReadMembers reads the list through ReadSkillList, which drops unreadable entries and
 * keeps the rest.
 */
#include "game/Saves/Data/SkillsSaveData.h"

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"
#include "engine/save/MemberReader.h"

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

void ReadMembers(const nlohmann::json& json, SkillsSaveData& data, engine::save::MemberReader& reader) {
    data.CurrentVersion = reader.Member(json, "CurrentVersion", 0);
    // An absent "Skills" leaves the list untouched without marking damage here; a present one
    // replaces it whole.
    if (json.is_object() && json.contains("Skills")) {
        data.Skills = Velto_Runeclash::Skills::ReadSkillList(json.at("Skills"), reader);
    }
}

}  // namespace Velto::Runeclash::Data
