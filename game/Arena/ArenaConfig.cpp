/*
 * Turns the arena's JSON file into an ArenaConfig and refuses bad data while loading, before a
 * fight can start on it. Load reads the document, takes the optional switch and the two healths,
 * checks each skill against the balance's catalogue, and hands each side's wave list to one shared
 * helper. The helpers carry the file name and the path of the field down with them, so a refusal
 * can point at the exact entry. A missing top-level key keeps its default, while a key that is
 * present with a bad value is refused.
 */
#include "game/Arena/ArenaConfig.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/Configs/GameBalance.h"
#include "game/Skills/SkillConfigs/SkillConfigBase.h"
#include "game/Templates/AuthoredJsonFile.h"

namespace {

using Velto::Runeclash::Data::EnemiesWave;

// Accepts only JSON integers: 3 passes, while 3.0 and "3" are refused. The check comes before the
// conversion because get<int> would cut a fraction off without a word.
int Integer(const nlohmann::json& json, const std::string& file, const std::string& field) {
    if (!json.is_number_integer()) {
        AuthoredJsonFile::Fail(file, field, json, "is not a whole number");
    }
    return json.get<int>();
}

// Builds one side's waves in file order, which is the order they are sent in. A missing key gives
// an empty list, so that side sends nothing; a key holding something other than a list is refused.
std::vector<EnemiesWave> Waves(const nlohmann::json& json, const std::string& key, const std::string& file,
                               const Velto::Runeclash::Data::GameBalance& balance) {
    std::vector<EnemiesWave> waves;
    const auto it = json.find(key);
    if (it == json.end()) {
        return waves;
    }
    if (!it->is_array()) {
        AuthoredJsonFile::Fail(file, key, *it, "is not a list of waves");
    }
    for (std::size_t w = 0; w < it->size(); ++w) {
        // The path grows with the nesting, so the count of the second unit in the first enemy wave
        // is reported as EnemyWaves[0].Units[1].Count.
        const std::string at = key + "[" + std::to_string(w) + "].Units";
        const nlohmann::json& units = AuthoredJsonFile::Field((*it)[w], "Units", file, at);
        if (!units.is_array()) {
            AuthoredJsonFile::Fail(file, at, units, "is not a list of units");
        }
        EnemiesWave wave;
        for (std::size_t u = 0; u < units.size(); ++u) {
            const std::string entry = at + "[" + std::to_string(u) + "]";
            Velto::Runeclash::Data::EnemiesWavePropirty unit;
            const nlohmann::json& name =
                AuthoredJsonFile::Field(units[u], "UnitPrefab", file, entry + ".UnitPrefab");
            unit.UnitPrefab = AuthoredJsonFile::Text(name, file, entry + ".UnitPrefab");
            // The name must match a template of the balance exactly, including case, so a misspelt
            // unit is found here and not when its wave is due.
            const bool known = std::any_of(balance.UnitTemplates.begin(), balance.UnitTemplates.end(),
                                           [&](const auto& t) { return t.Name == unit.UnitPrefab; });
            if (!known) {
                AuthoredJsonFile::Fail(file, entry + ".UnitPrefab", name,
                                       "names no unit template of the balance");
            }
            const nlohmann::json& count = AuthoredJsonFile::Field(units[u], "Count", file, entry + ".Count");
            unit.Count = Integer(count, file, entry + ".Count");
            // Zero is accepted and stays in the wave as an entry; only counts below zero are
            // refused.
            if (unit.Count < 0) {
                AuthoredJsonFile::Fail(file, entry + ".Count", count, "is negative");
            }
            wave.Propirties.push_back(unit);
        }
        waves.push_back(std::move(wave));
    }
    return waves;
}

// Only a missing key falls back to the default of 500. A health of 0 or less that is written in
// the file is refused, not replaced.
int Health(const nlohmann::json& json, const std::string& key, const std::string& file) {
    const auto it = json.find(key);
    if (it == json.end()) {
        return ArenaConfig::kDefaultTowerHealth;
    }
    const int health = Integer(*it, file, key);
    if (health <= 0) {
        AuthoredJsonFile::Fail(file, key, *it, "is not above 0");
    }
    return health;
}

}  // namespace

ArenaConfig ArenaConfig::Load(const std::filesystem::path& path,
                              const Velto::Runeclash::Data::GameBalance& balance) {
    const std::string file = path.string();
    const nlohmann::json json = AuthoredJsonFile::Read(path);
    if (!json.is_object()) {
        AuthoredJsonFile::Fail(file, "", json, "is not an object");
    }
    ArenaConfig config;
    // When the key is missing the member keeps its initial value, true, so the sides send their
    // waves unless the file turns this off.
    if (const auto it = json.find("UseAutoSpawn"); it != json.end()) {
        if (!it->is_boolean()) {
            AuthoredJsonFile::Fail(file, "UseAutoSpawn", *it, "is not true or false");
        }
        config.UseAutoSpawn = it->get<bool>();
    }
    config.HealthEnemyTower = Health(json, "HealthEnemyTower", file);
    config.HealthPlayerTower = Health(json, "HealthPlayerTower", file);
    if (const auto it = json.find("Skills"); it != json.end()) {
        if (!it->is_array()) {
            AuthoredJsonFile::Fail(file, "Skills", *it, "is not a list of skills");
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const std::string at = "Skills[" + std::to_string(i) + "]";
            const nlohmann::json& type = AuthoredJsonFile::Field((*it)[i], "Type", file, at + ".Type");
            const int number = Integer(type, file, at + ".Type");
            // A balance without a catalogue is treated as one with no skills, so every listed
            // skill is then refused. The const reference keeps the temporary list alive for the
            // search below.
            const auto& spells =
                balance.SkillCollection != nullptr
                    ? balance.SkillCollection->Spells()
                    : std::vector<std::shared_ptr<Velto::Velto_Runeclash::Skills::SkillConfigBase>>{};
            // The file gives a skill as the number of its enum value. It is compared as an int and
            // cast to SkillType only once a configuration with that number is found; null
            // catalogue entries are passed over.
            const bool known = std::any_of(spells.begin(), spells.end(), [number](const auto& spell) {
                return spell != nullptr && static_cast<int>(spell->GetSkillType()) == number;
            });
            if (!known) {
                AuthoredJsonFile::Fail(file, at + ".Type", type, "names no skill of the balance's catalogue");
            }
            SkillParams params;
            params.Type = static_cast<Velto::Velto_Runeclash::Skills::SkillType>(number);
            // The level must be a whole number but its range is not checked here;
            // ArenaController::Start limits it to 1 to 5 when it opens the skill.
            params.Level =
                Integer(AuthoredJsonFile::Field((*it)[i], "Level", file, at + ".Level"), file, at + ".Level");
            config.UseSkillTypes.push_back(params);
        }
    }
    config.EnemiesWaves = Waves(json, "EnemyWaves", file, balance);
    config.PlayerWaves = Waves(json, "PlayerWaves", file, balance);
    return config;
}
