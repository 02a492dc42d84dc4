#pragma once

#include "game/Skills/SkillConfigs/SkillConfigBase.h"

namespace Velto {

// The configuration of XpBoost (41), a board skill; builds XpBoostSkill.
class XpBoostSkillConfig final : public Velto::Velto_Runeclash::Skills::SkillConfigBase {
public:
    using SkillConfigBase::SkillConfigBase;

    std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill> GetImplementation(
        engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;
};

}  // namespace Velto
