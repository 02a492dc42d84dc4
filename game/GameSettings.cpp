/*
 * Gives access by name to the fields of one settings record held in memory. A single table links
 * each name to a pointer to member, and both reading and writing visit that pointer, so the
 * field's own type decides which type is returned or accepted. The record is loaded once in the
 * constructor, and each successful SetParam writes it back whole.
 */
#include "game/GameSettings.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <type_traits>

#include "engine/di/ArgumentNullException.h"

namespace {

using Velto::Runeclash::Data::GameSettingsData;

// A parameter's field in the record; the field's type is the parameter's type.
using Field = std::variant<float GameSettingsData::*, bool GameSettingsData::*, int GameSettingsData::*>;

// Built on the first call and shared afterwards. A new setting needs an entry here, or TryGetParam
// finds nothing and SetParam stores nothing under its name.
const std::map<std::string, Field>& Fields() {
    static const std::map<std::string, Field> fields = {
        {"SoundVolume", &GameSettingsData::SoundVolume},
        {"MusicVolume", &GameSettingsData::MusicVolume},
        {"OnSounds", &GameSettingsData::OnSounds},
        {"OnMusic", &GameSettingsData::OnMusic},
        {"OnVibration", &GameSettingsData::OnVibration},
        {"Tutorial", &GameSettingsData::Tutorial},
        {"OnHealthbars", &GameSettingsData::OnHealthbars},
        {"OnDamageText", &GameSettingsData::OnDamageText},
        {"DifficultyModifier", &GameSettingsData::DifficultyModifier},
    };
    return fields;
}

// Used for the error text of SetParam. The last branch takes whatever is neither float nor bool,
// so a new alternative in Field needs its own branch here.
template <typename T>
const char* TypeName() {
    if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "bool";
    } else {
        return "int";
    }
}

}  // namespace

GameSettings::GameSettings(
    Velto::Runeclash::Saves::Repositories::GameSettingsSaveRepository* gameSettingsSaveRepository)
    : _gameSettingsSaveRepository(gameSettingsSaveRepository) {
    if (gameSettingsSaveRepository == nullptr) {
        throw engine::di::ArgumentNullException("gameSettingsSaveRepository");
    }
    _data = _gameSettingsSaveRepository->Load();
}

std::optional<GameSettings::Value> GameSettings::TryGetParam(const std::string& key) const {
    const auto found = Fields().find(key);
    if (found == Fields().end()) {
        return std::nullopt;
    }
    // The visitor is compiled once for each field type, so "OnMusic" comes back as a bool and
    // "DifficultyModifier" as an int within the same variant.
    return std::visit([this](auto member) { return Value(_data.*member); }, found->second);
}

void GameSettings::SetParam(const std::string& key, Value value) {
    if (const auto found = Fields().find(key); found != Fields().end()) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(_data.*member)>;
                // The match is exact and nothing is converted: an int 1 for "SoundVolume" throws,
                // while 1.0f is accepted.
                const T* typed = std::get_if<T>(&value);
                if (typed == nullptr) {
                    throw std::invalid_argument("The setting \"" + key + "\" takes a value of type " +
                                                TypeName<T>());
                }
                if constexpr (std::is_floating_point_v<T>) {
                    // The file cannot hold it: writing it would lose the setting at the next start.
                    if (!std::isfinite(*typed)) {
                        throw std::invalid_argument("The setting \"" + key + "\" takes a finite number");
                    }
                }
                // Reached only after both checks, so a rejected value leaves the record in memory
                // unchanged, and the exception also skips the save below.
                _data.*member = *typed;
            },
            found->second);
    }
    // Stands outside the lookup, which is why an unknown name still causes a save.
    SaveSettings();
}

void GameSettings::SaveSettings() {
    _gameSettingsSaveRepository->Save(_data);
}
