/*
 * Converts single skills and lists of them to and from JSON. ReadSkillList passes each array entry
 * to ReadMembers, whose result decides whether the entry joins the list.
 */
#include "game/Saves/Data/SkillSaveData.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"
#include "engine/save/MemberReader.h"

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

bool ReadMembers(const nlohmann::json& json, SkillSaveData& data, engine::save::MemberReader& reader) {
    // These two tests keep at("ID") below from throwing, so a malformed entry ends as damage and
    // false.
    if (!json.is_object() || !json.contains("ID")) {
        reader.MarkDamaged();
        return false;
    }
    const std::optional<std::string> id = reader.TryValue<std::string>(json.at("ID"));
    if (!id) {
        return false;
    }
    // The first write to data: a false return leaves it as the caller passed it.
    data.ID = *id;
    data.IsOpen = reader.Member(json, "IsOpen", data.IsOpen);
    data.Level = reader.Member(json, "Level", data.Level);
    return true;
}

std::vector<SkillSaveData> ReadSkillList(const nlohmann::json& json, engine::save::MemberReader& reader) {
    std::vector<SkillSaveData> skills;
    if (!json.is_array()) {
        reader.MarkDamaged();
        return skills;
    }
    for (const nlohmann::json& entry : json) {
        // A fresh skill per entry, so missing members fall back to false and 0, not to the
        // previous entry's values.
        SkillSaveData skill;
        if (ReadMembers(entry, skill, reader)) {
            skills.push_back(std::move(skill));
        }
    }
    return skills;
}

}  // namespace Velto::Velto_Runeclash::Skills
