#pragma once

#include <memory>

#include "game/Configs/Upgrades/DiceUpgradeConfigBase.h"

namespace Velto::Velto_Runeclash::Skills {
class ISkill;
}

namespace Velto {

// A card that selects a skill for the round.
class SkillUpgradeCardConfig : public DiceUpgradeConfigBase {
public:
    SkillUpgradeCardConfig() { UpgradeType = Velto::UpgradeType::Skill; }

    std::shared_ptr<DiceUpgradeConfigBase> Clone() const override {
        return std::make_shared<SkillUpgradeCardConfig>(*this);
    }

    std::shared_ptr<Velto_Runeclash::Skills::ISkill> PickedSkill;  // shared with the open skills
};

}  // namespace Velto
