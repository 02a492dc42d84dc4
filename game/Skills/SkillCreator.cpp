/*
 * Walks the skill catalogue and hands each entry to the factory, collecting the results in the
 * same order. Both pointers are borrowed, so the factory and the catalogue must outlive this
 * object.
 */
#include "game/Skills/SkillCreator.h"

#include "engine/di/ArgumentNullException.h"

namespace Velto::Velto_Runeclash::Skills {

SkillCreator::SkillCreator(ISkillFactory* factories, SkillCollectionConfig* spellCollectionConfig)
    : _factory(factories), _spellCollectionConfig(spellCollectionConfig) {
    if (factories == nullptr) {
        throw engine::di::ArgumentNullException("factories");
    }
    if (spellCollectionConfig == nullptr) {
        throw engine::di::ArgumentNullException("spellCollectionConfig");
    }
}

std::vector<std::shared_ptr<ISkill>> SkillCreator::CreateAll() {
    std::vector<std::shared_ptr<ISkill>> skills;
    skills.reserve(_spellCollectionConfig->Spells().size());
    for (const auto& config : _spellCollectionConfig->Spells()) {
        // If one entry throws, the exception leaves CreateAll and the skills made so far are
        // released; no partial list is returned.
        skills.push_back(Create(*config));
    }
    return skills;
}

std::shared_ptr<ISkill> SkillCreator::Create(const ISkillConfig& config) {
    return _factory->Create(config);
}

}  // namespace Velto::Velto_Runeclash::Skills
