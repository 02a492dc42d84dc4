#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/Configs/Units/AssetUnitStats.h"
#include "game/Configs/Units/UnitKind.h"

namespace Velto::Runeclash::Data {

// The authored numbers of one unit template (the builder in game/Templates makes the object tree).
// Dice faces and enemy waves name templates by `Name`.
struct UnitTemplateConfig {
    std::string Name;
    UnitKind Kind = UnitKind::Melee;
    std::shared_ptr<Velto::AssetUnitStats> Config;  // entry 0 is the template's default statistics
    std::vector<int> SkillsType;                    // skill type numbers the unit can receive, in order
    std::string BulletPrefab;                       // ranged units: the bullet template's name
    glm::vec4 Color{1.0f};                          // body colour of the generated model
    float Scale = 1.0f;                             // size of the generated model
};

}  // namespace Velto::Runeclash::Data
