#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/Skills/RarityDropChance.h"
#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// How purchases and free rewards draw skills: a scripted order for the first ones, then a weight per level.
class RandomSkillOrderConfig {
public:
    RandomSkillOrderConfig() = default;
    RandomSkillOrderConfig(std::vector<std::shared_ptr<SkillConfigBase>> skills,
                           std::vector<RarityDropChance> rarityDropChancesList)
        : _skills(std::move(skills)), _rarityDropChancesList(std::move(rarityDropChancesList)) {}

    const std::vector<std::shared_ptr<SkillConfigBase>>& Skills() const { return _skills; }
    const std::vector<RarityDropChance>& RarityDropChancesList() const { return _rarityDropChancesList; }

private:
    std::vector<std::shared_ptr<SkillConfigBase>> _skills;
    std::vector<RarityDropChance> _rarityDropChancesList;
};

}  // namespace Velto::Velto_Runeclash::Skills
