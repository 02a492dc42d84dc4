#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine::save {
class MemberReader;
}

namespace Velto::Runeclash::Saves::Data {

// The "SpellBuyCount" record: how many skills were bought with gems.
struct SkillBuyCountSaveData {
    static constexpr int DataVersion = 1;

    int CurrentVersion = DataVersion;
    int BuyCount = 0;

    friend bool operator==(const SkillBuyCountSaveData&, const SkillBuyCountSaveData&) = default;
};

void to_json(nlohmann::json& json, const SkillBuyCountSaveData& data);
void from_json(const nlohmann::json& json, SkillBuyCountSaveData& data);
// Reads what it can of a stored record over data (see ReadMembers of General).
void ReadMembers(const nlohmann::json& json, SkillBuyCountSaveData& data, engine::save::MemberReader& reader);

}  // namespace Velto::Runeclash::Saves::Data
