#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/Configs/Level/EnemiesWave.h"
#include "game/Skills/SkillType.h"

namespace Velto::Runeclash::Data {
class GameBalance;
}

// The test arena's authored fight (assets/arena/arena.json): the skills both towers share at their levels,
// each tower's health, and each side's waves, sent one after another when UseAutoSpawn is on.
//
//   {"UseAutoSpawn": true, "HealthEnemyTower": 500, "HealthPlayerTower": 500,
//    "Skills": [{"Type": 12, "Level": 3}],
//    "EnemyWaves": [{"Units": [{"UnitPrefab": "EnemyCaveman", "Count": 4}]}],
//    "PlayerWaves": [{"Units": [{"UnitPrefab": "BlueUnit1", "Count": 3}]}]}
struct ArenaConfig {
    struct SkillParams {
        Velto::Velto_Runeclash::Skills::SkillType Type =
            Velto::Velto_Runeclash::Skills::SkillType::MidasTouch;
        int Level = 1;  // opened at this level, limited to 1 .. 5
    };

    static constexpr const char* kFile = "arena/arena.json";
    static constexpr int kDefaultTowerHealth = 500;

    std::vector<SkillParams> UseSkillTypes;
    bool UseAutoSpawn = true;
    int HealthEnemyTower = kDefaultTowerHealth;
    int HealthPlayerTower = kDefaultTowerHealth;
    std::vector<Velto::Runeclash::Data::EnemiesWave> EnemiesWaves;
    std::vector<Velto::Runeclash::Data::EnemiesWave> PlayerWaves;

    // Reads and checks a file against the balance: a skill type without a configuration in the balance's
    // catalogue, a unit template the balance lacks, a negative count or a tower health at or below 0 is
    // refused with std::invalid_argument naming the file, the field and the value (as is a file that cannot
    // be read or is not of this form).
    static ArenaConfig Load(const std::filesystem::path& file,
                            const Velto::Runeclash::Data::GameBalance& balance);
};
