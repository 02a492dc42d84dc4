#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace scripted {

// Copies of the shipped assets with a balance changed for a check (`--assets` points the game at one).

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The assets copied whole to `to` (replacing what was there); false, said, when that fails.
inline bool CopyAssets(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::remove_all(to, error);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, error);
    if (error) {
        std::printf("cannot copy %s: %s\n", from.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

// A copy whose player's tower has 30 health at every level and whose level `levelIndex` (from 0) opens with
// 14 cavemen that wait a minute before the next wave: the tower falls to the first wave.
inline bool WeakTowerAssets(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::size_t levelIndex) {
    if (!CopyAssets(from, to)) {
        return false;
    }
    const std::filesystem::path tower = to / "balance" / "player_tower.json";
    const std::string weak =
        std::regex_replace(ReadText(tower), std::regex("\"Health\"\\s*:\\s*[0-9.]+"), "\"Health\": 30");
    std::ofstream(tower) << weak;

    const std::filesystem::path levels = to / "balance" / "levels.json";
    nlohmann::json data = nlohmann::json::parse(ReadText(levels), nullptr, false);
    if (!data.is_array() || data.size() <= levelIndex || !data[levelIndex].contains("EnemiesWaves") ||
        data[levelIndex]["EnemiesWaves"].size() < 2) {
        std::printf("%s does not hold a level %zu with two waves or more\n", levels.c_str(), levelIndex + 1);
        return false;
    }
    data[levelIndex]["EnemiesWaves"][0] = {{"DelayStart", 60.0},
                                           {"Propirties", {{{"UnitPrefab", "Caveman"}, {"Count", 14}}}}};
    std::ofstream(levels) << data.dump(1);
    return true;
}

// In the copy at `to`, every enemy (a template EnemyPrefabs names) falls to one blow and does no harm: at the
// shipped strength and numbers a new player's dice lose the levels past the first few before they reach the
// tower. False, said, when the files do not hold what is changed.
inline bool OneBlowEnemies(const std::filesystem::path& to) {
    const std::filesystem::path root = to / "balance" / "game_balance.json";
    const nlohmann::json balance = nlohmann::json::parse(ReadText(root), nullptr, false);
    if (!balance.is_object() || !balance.contains("EnemyPrefabs") || !balance["EnemyPrefabs"].is_array()) {
        std::printf("%s holds no enemy prefabs\n", root.c_str());
        return false;
    }
    std::set<std::string> enemies;
    for (const auto& enemy : balance["EnemyPrefabs"]) {
        enemies.insert(enemy.value("Prefab", std::string()));
    }
    const std::filesystem::path units = to / "balance" / "unit_templates.json";
    nlohmann::json templates = nlohmann::json::parse(ReadText(units), nullptr, false);
    if (!templates.is_array()) {
        std::printf("%s holds no unit templates\n", units.c_str());
        return false;
    }
    for (auto& unit : templates) {
        if (enemies.count(unit.value("Name", std::string())) != 0) {
            for (auto& stats : unit["Config"]["Stats"]) {
                stats["Health"] = 1;
                stats["Damage"] = 0;
            }
        }
    }
    std::ofstream(units) << templates.dump(1);
    return true;
}

}  // namespace scripted
