#include "game/Saves/Data/General.h"

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"

namespace Velto::Runeclash::Data {

using engine::save::ReadMemberOr;

void to_json(nlohmann::json& json, const General& general) {
    json = {{"CurrentVersion", general.CurrentVersion},
            {"CurrentLevel", general.CurrentLevel},
            {"Seed", general.Seed}};
}

void from_json(const nlohmann::json& json, General& general) {
    const General defaults;
    general.CurrentVersion = ReadMemberOr(json, "CurrentVersion", 0);
    general.CurrentLevel = ReadMemberOr(json, "CurrentLevel", defaults.CurrentLevel);
    general.Seed = ReadMemberOr(json, "Seed", defaults.Seed);
}

}  // namespace Velto::Runeclash::Data
