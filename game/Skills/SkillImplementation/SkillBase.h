#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/Skills/ISkill.h"

namespace Velto::Velto_Runeclash::Skills {

class LevelSkillManager;
class OpenSkillManager;

// What every skill object shares: its configuration, its opened flag and its level, read from the ownership
// services once, when the skill is made. The wraps pass the unit's parts through; a skill with a unit effect
// overrides one of them.
class SkillBase : public ISkill {
public:
    // The highest level a skill reaches.
    static constexpr int kMaxLevel = 5;

    // Throws ArgumentNullException naming "openSpellManager" or "levelSpellManager" when a manager is
    // missing. The configuration must outlive the skill (the catalogue does).
    SkillBase(const SkillConfigBase& spellConfig, OpenSkillManager* openSpellManager,
              LevelSkillManager* levelSpellManager);

    const std::string& UId() const override { return _uId; }
    const SkillConfigBase& SkillConfig() const override { return _spellConfig; }

    int Level() const override { return _level; }
    // Only an open skill below the highest level gains one, then raises LevelIncreasedEvent.
    void IncreaseLevel() override;
    engine::Event<>& LevelIncreasedEvent() override { return _levelIncreasedEvent; }

    bool IsOpen() const override { return _isOpen; }
    engine::Event<>& OpenedEvent() override { return _openedEvent; }
    // A closed skill becomes open (still at level 0) and raises OpenedEvent; an open one is left as it is.
    void Open() override;

    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> currentAction,
                                                    ComponentContainer container) override;
    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                              ComponentContainer container) override;
    void WrapPassiveBuff(ComponentContainer container) override;

private:
    const SkillConfigBase& _spellConfig;
    std::string _uId;
    int _level = 0;
    bool _isOpen = false;
    engine::Event<> _levelIncreasedEvent;
    engine::Event<> _openedEvent;
};

}  // namespace Velto::Velto_Runeclash::Skills
