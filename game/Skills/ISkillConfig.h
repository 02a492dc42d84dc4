#pragma once

#include <memory>

namespace engine::di {
class Container;
class ContainerBuilder;
}  // namespace engine::di

namespace Velto::Velto_Runeclash::Skills {

class ISkill;

// A skill's configuration as the skill factory sees it: it builds its own skill class.
class ISkillConfig {
public:
    virtual ~ISkillConfig() = default;

    // Builds the skill from a container that holds its collaborators and this configuration (see BindTo).
    virtual std::shared_ptr<ISkill> GetImplementation(engine::di::Container& container) const = 0;
    // Registers this configuration under its own type, so that its skill's constructor finds it.
    virtual void BindTo(engine::di::ContainerBuilder& builder) const = 0;
};

}  // namespace Velto::Velto_Runeclash::Skills
