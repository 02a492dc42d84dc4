/*
 * Builds a bullet and a unit template for each config up front and keeps them by name with a copy
 * of the config. Lookups then only read the map, so the references and pointers they return last
 * as long as the library.
 */
#include "game/Templates/UnitTemplateLibrary.h"

#include <stdexcept>

#include "game/Templates/BulletTemplateBuilder.h"
#include "game/Templates/UnitTemplateBuilder.h"
#include "game/Unit/Component/Bullet.h"
#include "game/Unit/Unit.h"

using Velto::Runeclash::Data::UnitKind;
using Velto::Runeclash::Data::UnitTemplateConfig;

UnitTemplateLibrary::UnitTemplateLibrary(const std::vector<UnitTemplateConfig>& configs) {
    for (const UnitTemplateConfig& config : configs) {
        Entry entry;
        entry.config = config;
        if (config.Kind == UnitKind::Range) {
            const std::string bulletName =
                config.BulletPrefab.empty() ? "Bullet" + config.Name : config.BulletPrefab;
            // Must come before the unit, whose template takes the bullet. Without a configured
            // name, a unit "Archer" gets "BulletArcher".
            entry.bullet = BulletTemplateBuilder::Build(bulletName, config.Color);
        }
        entry.unit = UnitTemplateBuilder::Build(config, entry.bullet);
        // A repeated name replaces the earlier entry, so the last config wins.
        _units[config.Name] = std::move(entry);
    }
}

const UnitTemplateLibrary::Entry& UnitTemplateLibrary::At(const std::string& name) const {
    const auto it = _units.find(name);
    if (it == _units.end()) {
        throw std::out_of_range("Unknown unit template '" + name + "'");
    }
    return it->second;
}

const engine::TemplateRef<Unit>& UnitTemplateLibrary::Get(const std::string& name) const {
    return At(name).unit;
}

const engine::TemplateRef<Unit>* UnitTemplateLibrary::Find(const std::string& name) const {
    const auto it = _units.find(name);
    return it == _units.end() ? nullptr : &it->second.unit;
}

const Velto::Runeclash::Data::UnitStats& UnitTemplateLibrary::DefaultStats(const std::string& name) const {
    const Entry& entry = At(name);
    if (!entry.config.Config || entry.config.Config->Stats.empty()) {
        // A known unit without statistics yields this shared default entry; being static, it
        // outlives the call and can be returned by reference.
        static const Velto::Runeclash::Data::UnitStats none;
        return none;
    }
    return (*entry.config.Config)[0];
}

const UnitTemplateConfig& UnitTemplateLibrary::Config(const std::string& name) const {
    return At(name).config;
}
