#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine::save {
class MemberReader;
}

namespace Velto::Runeclash::Data {

// The "General" record.
struct General {
    static constexpr int DataVersion = 1;

    int CurrentVersion = DataVersion;
    int CurrentLevel = 0;  // the player level: the number of levels won, from 0
    int Seed = 100;        // kept in the record; nothing else reads it

    friend bool operator==(const General&, const General&) = default;
};

void to_json(nlohmann::json& json, const General& general);
void from_json(const nlohmann::json& json, General& general);
// Reads what it can of a stored record over general: an absent member keeps its value, an unreadable one
// keeps it too and marks the read damaged. The version reads as 0 when absent or unreadable.
void ReadMembers(const nlohmann::json& json, General& general, engine::save::MemberReader& reader);

}  // namespace Velto::Runeclash::Data
