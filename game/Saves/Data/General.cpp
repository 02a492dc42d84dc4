/*
 * Converts the General record to and from JSON, one member at a time, so a gap in one member
 * leaves the others readable. from_json falls back to the struct's defaults, ReadMembers to what
 * general already holds.
 */
#include "game/Saves/Data/General.h"

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"
#include "engine/save/MemberReader.h"

namespace Velto::Runeclash::Data {

using engine::save::ReadMemberOr;

void to_json(nlohmann::json& json, const General& general) {
    json = {{"CurrentVersion", general.CurrentVersion},
            {"CurrentLevel", general.CurrentLevel},
            {"Seed", general.Seed}};
}

void from_json(const nlohmann::json& json, General& general) {
    const General defaults;
    // Falls back to 0 and not to DataVersion, so a record without a version is not taken for a
    // current one.
    general.CurrentVersion = ReadMemberOr(json, "CurrentVersion", 0);
    general.CurrentLevel = ReadMemberOr(json, "CurrentLevel", defaults.CurrentLevel);
    general.Seed = ReadMemberOr(json, "Seed", defaults.Seed);
}

void ReadMembers(const nlohmann::json& json, General& general, engine::save::MemberReader& reader) {
    general.CurrentVersion = reader.Member(json, "CurrentVersion", 0);
    general.CurrentLevel = reader.Member(json, "CurrentLevel", general.CurrentLevel);
    general.Seed = reader.Member(json, "Seed", general.Seed);
}

}  // namespace Velto::Runeclash::Data
