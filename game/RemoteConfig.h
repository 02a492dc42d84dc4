#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/RemoteVariable.h"

// The remote configuration: named variables with built-in defaults. Here the values come from an
// optional local JSON file ({"F_SPEED_MULTIPLIER": 1.5, "S_DIFFICULTY_MULTPLIER_STRING": "0:1.0"}); a
// publisher's service can later feed the same variables through Apply.
class RemoteConfig {
public:
    // The name of the local file, looked for in the data folder.
    static constexpr const char* kLocalFileName = "remote_config.json";

    // The variable of that name, created with defaultValue when the service does not know it yet (or
    // with the value the service holds for it). The reference stays valid as long as the service.
    RemoteVariable<double>& GetDouble(const std::string& name, double defaultValue);
    RemoteVariable<std::string>& GetString(const std::string& name, const std::string& defaultValue);

    // Takes the values of a JSON object, member name to value (a number or a string), and updates the
    // variables already made. Throws std::invalid_argument naming the member for any other value, or
    // for a value whose kind differs from the variable's; nothing is applied then.
    void Apply(const nlohmann::json& values);
    // Applies a local file; false when there is no file. Throws std::runtime_error naming the file when
    // it cannot be read or parsed, or holds a value Apply refuses.
    bool LoadFile(const std::filesystem::path& path);

private:
    std::map<std::string, nlohmann::json> _values;
    std::map<std::string, std::unique_ptr<RemoteVariable<double>>> _doubles;
    std::map<std::string, std::unique_ptr<RemoteVariable<std::string>>> _strings;
};
