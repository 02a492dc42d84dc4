/*
 * Rejects building or binding a configuration that has no skill class of its own, so a subclass
 * must override both methods.
 */
#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {

std::shared_ptr<ISkill> SkillConfigBase::GetImplementation(engine::di::Container& /*container*/) const {
    // For the id `abc` the text reads: The configuration of skill "abc" has no skill class.
    throw std::logic_error("The configuration of skill \"" + _uniqueId + "\" has no skill class");
}

void SkillConfigBase::BindTo(engine::di::ContainerBuilder& /*builder*/) const {
    throw std::logic_error("The configuration of skill \"" + _uniqueId + "\" has no skill class");
}

}  // namespace Velto::Velto_Runeclash::Skills
