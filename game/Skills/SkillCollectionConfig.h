#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

// The skill catalogue: one configuration per skill, in catalogue order (the order skills are made in, and
// the spell book's order before sorting). Loaded with the balance.
class SkillCollectionConfig {
public:
    SkillCollectionConfig() = default;
    explicit SkillCollectionConfig(std::vector<std::shared_ptr<SkillConfigBase>> spells)
        : _spells(std::move(spells)) {}

    const std::vector<std::shared_ptr<SkillConfigBase>>& Spells() const { return _spells; }

private:
    std::vector<std::shared_ptr<SkillConfigBase>> _spells;
};

}  // namespace Velto::Velto_Runeclash::Skills
