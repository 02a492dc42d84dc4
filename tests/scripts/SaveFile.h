#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace scripted {

// The game's save in a data folder, for checks that prepare a save before the game starts or read it after:
// the JSON file of the folder that holds the dice record.

// The record's value as the save keeps it ({"value": ...}); null when absent.
inline nlohmann::json Record(const nlohmann::json& save, const std::string& key) {
    const auto it = save.find(key);
    return it != save.end() && it->is_object() && it->contains("value") ? (*it)["value"] : nlohmann::json();
}

inline std::optional<std::filesystem::path> SavePath(const std::filesystem::path& data) {
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "remote_config.json") {
            continue;
        }
        std::ifstream in(entry.path());
        const auto json = nlohmann::json::parse(in, nullptr, false);
        if (!json.is_discarded() && json.contains("Dice")) {
            return entry.path();
        }
    }
    return std::nullopt;
}

inline std::optional<nlohmann::json> ReadSave(const std::filesystem::path& data) {
    const auto path = SavePath(data);
    if (!path) {
        return std::nullopt;
    }
    std::ifstream in(*path);
    return nlohmann::json::parse(in, nullptr, false);
}

inline void WriteSave(const std::filesystem::path& data, const nlohmann::json& save) {
    if (const auto path = SavePath(data)) {
        std::ofstream(*path) << save.dump(2);
    }
}

}  // namespace scripted
