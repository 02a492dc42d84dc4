#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/Saves/Data/SkillSaveData.h"

namespace engine::save {
class MemberReader;
}

namespace Velto::Runeclash::Data {

// The "Spells_key" record: one entry per opened skill, in the order the skills were opened.
struct SkillsSaveData {
    static constexpr int DataVersion = 1;

    int CurrentVersion = DataVersion;
    std::vector<Velto_Runeclash::Skills::SkillSaveData> Skills;

    friend bool operator==(const SkillsSaveData&, const SkillsSaveData&) = default;
};

void to_json(nlohmann::json& json, const SkillsSaveData& data);
void from_json(const nlohmann::json& json, SkillsSaveData& data);
// Reads what it can of a stored record over data (see ReadMembers of General and ReadSkillList).
void ReadMembers(const nlohmann::json& json, SkillsSaveData& data, engine::save::MemberReader& reader);

}  // namespace Velto::Runeclash::Data
