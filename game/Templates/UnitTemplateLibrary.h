#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/TemplateRef.h"
#include "game/Configs/Units/UnitStats.h"
#include "game/Configs/Units/UnitTemplateConfig.h"

class Bullet;
class Unit;

// Every unit template the dice faces and the enemy waves name, built from the balance's unit templates (with
// the bullets of the ranged ones).
//
//   UnitTemplateLibrary units(balance.UnitTemplates);
//   tower.SpawnUnit(units.Get(face.UnitPrefab), count, stats, holder);
//   auto stats = units.DefaultStats("EnemyCaveman");   // entry 0 of the template's statistics
class UnitTemplateLibrary {
public:
    explicit UnitTemplateLibrary(const std::vector<Velto::Runeclash::Data::UnitTemplateConfig>& configs);

    bool Contains(const std::string& name) const { return _units.contains(name); }
    // Throws std::out_of_range("Unknown unit template '<name>'") for a name not in the balance.
    const engine::TemplateRef<Unit>& Get(const std::string& name) const;
    // None for a name not in the balance.
    const engine::TemplateRef<Unit>* Find(const std::string& name) const;
    // Entry 0 of the template's statistics; throws like Get.
    const Velto::Runeclash::Data::UnitStats& DefaultStats(const std::string& name) const;
    const Velto::Runeclash::Data::UnitTemplateConfig& Config(const std::string& name) const;

private:
    struct Entry {
        Velto::Runeclash::Data::UnitTemplateConfig config;
        engine::TemplateRef<Unit> unit;
        engine::TemplateRef<Bullet> bullet;
    };
    const Entry& At(const std::string& name) const;

    std::map<std::string, Entry, std::less<>> _units;
};
