#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine::save {
class MemberReader;
}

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
// Reads what it can of a stored skill over data (an unreadable member keeps its value and marks the read
// damaged). False, marking the read damaged, when the entry has no object or no readable ID.
bool ReadMembers(const nlohmann::json& json, SkillSaveData& data, engine::save::MemberReader& reader);
// The readable skills of a stored array, in order; a non-array is damage and gives none.
std::vector<SkillSaveData> ReadSkillList(const nlohmann::json& json, engine::save::MemberReader& reader);

}  // namespace Velto::Velto_Runeclash::Skills
