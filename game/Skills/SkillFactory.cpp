/*
 * Builds a skill inside a short-lived container that is filled anew on every call, so one skill's
 * configuration never shows up in the scope of another.
 */
#include "game/Skills/SkillFactory.h"

#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"

namespace Velto::Velto_Runeclash::Skills {

SkillFactory::SkillFactory(OpenSkillManager* openSpellManager, LevelSkillManager* levelSpellManager)
    : _openSpellManager(openSpellManager), _levelSpellManager(levelSpellManager) {
    if (openSpellManager == nullptr) {
        throw engine::di::ArgumentNullException("openSpellManager");
    }
    if (levelSpellManager == nullptr) {
        throw engine::di::ArgumentNullException("levelSpellManager");
    }
}

std::shared_ptr<ISkill> SkillFactory::Create(const ISkillConfig& config) {
    engine::di::ContainerBuilder builder;
    // The managers are registered for skills that take them as constructor arguments, as
    // AdrenalineRushSkill does. These registrations and BindTo have to come before Build.
    builder.RegisterInstance(*_openSpellManager);
    builder.RegisterInstance(*_levelSpellManager);
    config.BindTo(builder);
    const std::unique_ptr<engine::di::Container> container = builder.Build();
    // The skill is made before the local container is destroyed, and the returned shared_ptr keeps
    // it alive afterwards.
    return config.GetImplementation(*container);
}

}  // namespace Velto::Velto_Runeclash::Skills
