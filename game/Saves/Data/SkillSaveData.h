#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Velto::Velto_Runeclash::Skills {

// One opened skill in the "Spells_key" record.
struct SkillSaveData {
    std::string ID;  // the skill's unique id
    bool IsOpen = false;
    int Level = 0;

    friend bool operator==(const SkillSaveData&, const SkillSaveData&) = default;
};

void to_json(nlohmann::json& json, const SkillSaveData& data);
void from_json(const nlohmann::json& json, SkillSaveData& data);

}  // namespace Velto::Velto_Runeclash::Skills
