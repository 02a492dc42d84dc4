#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/Skills/ISkill.h"

namespace Velto::Velto_Runeclash::Skills {

// A skill seen at a fixed level, for the spell book's open animation: Default shows level 1, Previous the
// level before the last gain, Current the skill's level. It changes nothing: gains and opening do nothing,
// the wraps hand back what they are given, and its own events are never raised.
class SkillFormOpenAnim final : public ISkill {
public:
    enum class SkillForAnimType { Default = 0, Previous = 1, Current = 2 };

    // Throws ArgumentNullException("spell") for none.
    SkillFormOpenAnim(std::shared_ptr<ISkill> spell, SkillForAnimType type);

    const std::string& UId() const override { return _uId; }
    const SkillConfigBase& SkillConfig() const override { return _spell->SkillConfig(); }
    int Level() const override;
    void IncreaseLevel() override {}
    engine::Event<>& LevelIncreasedEvent() override { return _levelIncreased; }
    bool IsOpen() const override { return _spell->IsOpen(); }
    engine::Event<>& OpenedEvent() override { return _opened; }
    void Open() override {}

    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> currentAction,
                                                    ComponentContainer container) override;
    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                              ComponentContainer container) override;
    void WrapPassiveBuff(ComponentContainer container) override;

    SkillForAnimType Type() const { return _spellForAnimType; }

private:
    std::shared_ptr<ISkill> _spell;
    SkillForAnimType _spellForAnimType;
    std::string _uId;
    engine::Event<> _levelIncreased;
    engine::Event<> _opened;
};

}  // namespace Velto::Velto_Runeclash::Skills
