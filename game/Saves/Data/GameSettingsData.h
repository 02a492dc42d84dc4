#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine::save {
class MemberReader;
}

namespace Velto::Runeclash::Data {

// The "GameSettingsValues" record: the player's settings.
struct GameSettingsData {
    static constexpr int DataVersion = 1;

    int CurrentVersion = DataVersion;
    bool OnSounds = true;
    bool OnMusic = true;
    bool OnVibration = true;
    bool Tutorial = true;
    bool OnHealthbars = true;
    bool OnDamageText = true;
    int DifficultyModifier = 0;
    float SoundVolume = 1.0f;  // 0 to 1
    float MusicVolume = 1.0f;  // 0 to 1

    friend bool operator==(const GameSettingsData&, const GameSettingsData&) = default;
};

void to_json(nlohmann::json& json, const GameSettingsData& data);
void from_json(const nlohmann::json& json, GameSettingsData& data);
// Reads what it can of a stored record over data (see ReadMembers of General).
void ReadMembers(const nlohmann::json& json, GameSettingsData& data, engine::save::MemberReader& reader);

}  // namespace Velto::Runeclash::Data
