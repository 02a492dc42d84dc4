#pragma once

#include <string>

#include "game/Skills/SkillCategoryType.h"
#include "game/Skills/SkillTriggerType.h"
#include "game/Skills/SkillType.h"

namespace Velto::Velto_Runeclash::Skills {

// A skill's configuration: its identity, category, trigger and type. The catalogue's subclasses add their own
// fields.
class SkillConfigBase {
public:
    SkillConfigBase() = default;
    SkillConfigBase(std::string uniqueId, SkillTriggerType triggerType, SkillType spellType,
                    SkillCategoryType categoryType = SkillCategoryType::General)
        : _uniqueId(std::move(uniqueId)),
          _spellCategoryType(categoryType),
          _spellTriggerType(triggerType),
          _spellType(spellType) {}
    virtual ~SkillConfigBase() = default;

    const std::string& UId() const { return _uniqueId; }
    SkillCategoryType SpellCategoryType() const { return _spellCategoryType; }
    SkillTriggerType SpellTriggerType() const { return _spellTriggerType; }
    SkillType GetSkillType() const { return _spellType; }

protected:
    std::string _uniqueId;
    SkillCategoryType _spellCategoryType = SkillCategoryType::General;
    SkillTriggerType _spellTriggerType = SkillTriggerType::OnAttack;
    SkillType _spellType = SkillType::MidasTouch;
};

}  // namespace Velto::Velto_Runeclash::Skills
