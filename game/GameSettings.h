#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/di/Args.h"
#include "game/Saves/Data/GameSettingsData.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"

// The player's settings by parameter name: "SoundVolume" and "MusicVolume" (float 0 to 1), "OnSounds",
// "OnMusic", "OnVibration", "Tutorial", "OnHealthbars", "OnDamageText" (bool) and
// "DifficultyModifier" (int), kept in the "GameSettingsValues" record. Names match exactly.
class GameSettings {
public:
    using Value = std::variant<float, bool, int>;

    using Inject = engine::di::Args<Velto::Runeclash::Saves::Repositories::GameSettingsSaveRepository*>;

    // Throws ArgumentNullException("gameSettingsSaveRepository") when the repository is missing; loads
    // the settings at once (the defaults on a new save).
    explicit GameSettings(
        Velto::Runeclash::Saves::Repositories::GameSettingsSaveRepository* gameSettingsSaveRepository);

    // The parameter's value in its own type; none for a name that is no parameter.
    std::optional<Value> TryGetParam(const std::string& key) const;
    // Stores the value and saves the whole record. A name that is no parameter stores nothing but the
    // record is still saved. A value of another type than the parameter's, or a number that is not finite,
    // throws std::invalid_argument naming the parameter and neither stores nor saves.
    void SetParam(const std::string& key, Value value);
    void SaveSettings();

    const Velto::Runeclash::Data::GameSettingsData& Data() const { return _data; }

private:
    Velto::Runeclash::Saves::Repositories::GameSettingsSaveRepository* _gameSettingsSaveRepository;
    Velto::Runeclash::Data::GameSettingsData _data;
};
