#pragma once

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto {

// The configuration of Cooldown (40), a board skill; builds CooldownSkill.
class CooldownSkillConfig final : public Velto::Velto_Runeclash::Skills::SkillConfigBase {
public:
    using SkillConfigBase::SkillConfigBase;

    std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill> GetImplementation(
        engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;
};

}  // namespace Velto
