#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/Skills/ISkill.h"

namespace skills_test {

using Velto::Velto_Runeclash::Skills::ISkill;
using Velto::Velto_Runeclash::Skills::SkillCategoryType;
using Velto::Velto_Runeclash::Skills::SkillConfigBase;
using Velto::Velto_Runeclash::Skills::SkillTriggerType;
using Velto::Velto_Runeclash::Skills::SkillType;
using Velto::Velto_Runeclash::Skills::StatDescriptionData;

// A skill of any type with one stat whose value at level 1 is the given v; it does nothing to units.
class ValueSkill final : public ISkill {
public:
    ValueSkill(SkillType type, float value, SkillCategoryType category = SkillCategoryType::General)
        : _config(std::to_string(static_cast<int>(type)), SkillTriggerType::PassiveBuff, type, category) {
        StatDescriptionData stat;
        stat.ValuesForLevel = {value, value + 1.0f, value + 2.0f, value + 3.0f, value + 4.0f};
        _config.SetStats({stat});
    }

    const std::string& UId() const override { return _config.UId(); }
    const SkillConfigBase& SkillConfig() const override { return _config; }
    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> action,
                                                    ComponentContainer) override {
        return action;
    }
    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> damagable,
                                              ComponentContainer) override {
        return damagable;
    }
    void WrapPassiveBuff(ComponentContainer) override {}

    int Level() const override { return 1; }
    void IncreaseLevel() override {}
    engine::Event<>& LevelIncreasedEvent() override { return _levelIncreased; }
    bool IsOpen() const override { return true; }
    engine::Event<>& OpenedEvent() override { return _opened; }
    void Open() override {}

private:
    SkillConfigBase _config;
    engine::Event<> _levelIncreased;
    engine::Event<> _opened;
};

}  // namespace skills_test
