/*
 * Converts the player's settings to and from JSON, one member per setting under the same name. The
 * two readers differ in their fallbacks: from_json uses a newly built settings object, ReadMembers
 * the values already in data. A new setting therefore needs a line in to_json and in both readers,
 * or it is lost on one of the paths.
 */
#include "game/Saves/Data/GameSettingsData.h"

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"
#include "engine/save/MemberReader.h"

namespace Velto::Runeclash::Data {

using engine::save::FloatToJson;
using engine::save::ReadMemberOr;

void to_json(nlohmann::json& json, const GameSettingsData& data) {
    // The JSON library stores floating-point numbers as double, where a plain 0.1f would be
    // written as 0.10000000149011612; the volumes go through FloatToJson instead of being assigned
    // directly.
    json = {{"CurrentVersion", data.CurrentVersion},
            {"OnSounds", data.OnSounds},
            {"OnMusic", data.OnMusic},
            {"OnVibration", data.OnVibration},
            {"Tutorial", data.Tutorial},
            {"OnHealthbars", data.OnHealthbars},
            {"OnDamageText", data.OnDamageText},
            {"DifficultyModifier", data.DifficultyModifier},
            {"SoundVolume", FloatToJson(data.SoundVolume)},
            {"MusicVolume", FloatToJson(data.MusicVolume)}};
}

void from_json(const nlohmann::json& json, GameSettingsData& data) {
    const GameSettingsData defaults;
    // Falls back to 0 and not to the member's default, so a record without a version does not pass
    // for a current one.
    data.CurrentVersion = ReadMemberOr(json, "CurrentVersion", 0);
    data.OnSounds = ReadMemberOr(json, "OnSounds", defaults.OnSounds);
    data.OnMusic = ReadMemberOr(json, "OnMusic", defaults.OnMusic);
    data.OnVibration = ReadMemberOr(json, "OnVibration", defaults.OnVibration);
    data.Tutorial = ReadMemberOr(json, "Tutorial", defaults.Tutorial);
    data.OnHealthbars = ReadMemberOr(json, "OnHealthbars", defaults.OnHealthbars);
    data.OnDamageText = ReadMemberOr(json, "OnDamageText", defaults.OnDamageText);
    data.DifficultyModifier = ReadMemberOr(json, "DifficultyModifier", defaults.DifficultyModifier);
    data.SoundVolume = ReadMemberOr(json, "SoundVolume", defaults.SoundVolume);
    data.MusicVolume = ReadMemberOr(json, "MusicVolume", defaults.MusicVolume);
}

// Pass in a newly built object to get the defaults for missing members: if OnMusic is false
// beforehand and absent from the JSON, it stays false.
void ReadMembers(const nlohmann::json& json, GameSettingsData& data, engine::save::MemberReader& reader) {
    data.CurrentVersion = reader.Member(json, "CurrentVersion", 0);
    data.OnSounds = reader.Member(json, "OnSounds", data.OnSounds);
    data.OnMusic = reader.Member(json, "OnMusic", data.OnMusic);
    data.OnVibration = reader.Member(json, "OnVibration", data.OnVibration);
    data.Tutorial = reader.Member(json, "Tutorial", data.Tutorial);
    data.OnHealthbars = reader.Member(json, "OnHealthbars", data.OnHealthbars);
    data.OnDamageText = reader.Member(json, "OnDamageText", data.OnDamageText);
    data.DifficultyModifier = reader.Member(json, "DifficultyModifier", data.DifficultyModifier);
    data.SoundVolume = reader.Member(json, "SoundVolume", data.SoundVolume);
    data.MusicVolume = reader.Member(json, "MusicVolume", data.MusicVolume);
}

}  // namespace Velto::Runeclash::Data
