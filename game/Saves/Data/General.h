#pragma once

#include <nlohmann/json_fwd.hpp>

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

}  // namespace Velto::Runeclash::Data
