/*
 * Links the Hand of Midas configuration to HandOfMidasSkill through the container.
 */
#include "game/Skills/SkillConfigs/HandOfMidasSkillConfig.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillImplementation/HandOfMidasSkill.h"

namespace Velto {

std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill> HandOfMidasSkillConfig::GetImplementation(
    engine::di::Container& container) const {
    // HandOfMidasSkill is a different class from MidasTouchSkill, which MidasTouchSkillConfig
    // builds; the two are easily confused.
    return container.Instantiate<HandOfMidasSkill>();
}

void HandOfMidasSkillConfig::BindTo(engine::di::ContainerBuilder& builder) const {
    builder.RegisterInstance(*this);
}

}  // namespace Velto
