#pragma once

#include <memory>
#include <vector>

#include "engine/di/Args.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/ISkillFactory.h"
#include "game/Skills/SkillCollectionConfig.h"

namespace Velto::Velto_Runeclash::Skills {

// Makes the skill object of every catalogue entry, once per game scene.
class SkillCreator {
public:
    using Inject = engine::di::Args<ISkillFactory*, SkillCollectionConfig*>;

    // Throws ArgumentNullException naming "factories" or "spellCollectionConfig".
    SkillCreator(ISkillFactory* factories, SkillCollectionConfig* spellCollectionConfig);

    // One skill per catalogue entry, in catalogue order.
    std::vector<std::shared_ptr<ISkill>> CreateAll();
    std::shared_ptr<ISkill> Create(const ISkillConfig& config);

private:
    ISkillFactory* _factory;
    SkillCollectionConfig* _spellCollectionConfig;
};

}  // namespace Velto::Velto_Runeclash::Skills
