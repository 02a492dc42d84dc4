#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/Skills/ISkillConfig.h"
#include "game/Skills/SkillCategoryType.h"
#include "game/Skills/SkillTriggerType.h"
#include "game/Skills/SkillType.h"
#include "game/Skills/StatDescriptionData.h"

namespace Velto::Velto_Runeclash::Skills {

// A skill's configuration: its identity, category, trigger and type. The catalogue holds one subclass per
// type (with that type's own fields), each building its own skill class. The base builds no skill; it stays
// concrete so that a plain configuration can describe a skill made by hand.
class SkillConfigBase : public ISkillConfig {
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
    // Sprite names: spell-book slots and pack cards; the info window and skill cards; the battle screen's
    // icons of selected skills.
    const std::string& RectangleIcon() const { return _rectangleIcon; }
    const std::string& CircleIcon() const { return _circleIcon; }
    const std::string& CircleBattleStatusIcon() const { return _circleBattleStatusIcon; }
    const std::string& SpellName() const { return _spellName; }
    const std::string& Description() const { return _description; }
    const std::vector<StatDescriptionData>& Stats() const { return _stats; }
    virtual const std::vector<StatDescriptionData>& GetStats() const { return _stats; }
    // Nothing reads a skill's cooldown from its configuration: always throws std::logic_error.
    virtual float GetCooldown() const { throw std::logic_error("GetCooldown is not implemented"); }
    // The base has no skill class: both throw std::logic_error naming the id.
    std::shared_ptr<ISkill> GetImplementation(engine::di::Container& container) const override;
    void BindTo(engine::di::ContainerBuilder& builder) const override;

    // The number every effect reads: the first stat's value at this level (index level - 1). A level
    // outside the values takes the nearest one; a skill without values gives 0.
    float GetValue(int level) const {
        const std::vector<StatDescriptionData>& stats = GetStats();
        if (stats.empty() || stats.front().ValuesForLevel.empty())
            return 0.0f;
        const std::vector<float>& values = stats.front().ValuesForLevel;
        const int last = static_cast<int>(values.size()) - 1;
        const int index = level - 1 < 0 ? 0 : (level - 1 > last ? last : level - 1);
        return values[static_cast<size_t>(index)];
    }

    void SetTexts(std::string spellName, std::string description) {
        _spellName = std::move(spellName);
        _description = std::move(description);
    }
    void SetIcons(std::string rectangleIcon, std::string circleIcon, std::string circleBattleStatusIcon) {
        _rectangleIcon = std::move(rectangleIcon);
        _circleIcon = std::move(circleIcon);
        _circleBattleStatusIcon = std::move(circleBattleStatusIcon);
    }
    void SetStats(std::vector<StatDescriptionData> stats) { _stats = std::move(stats); }

protected:
    std::string _uniqueId;
    SkillCategoryType _spellCategoryType = SkillCategoryType::General;
    SkillTriggerType _spellTriggerType = SkillTriggerType::OnAttack;
    SkillType _spellType = SkillType::MidasTouch;
    std::string _rectangleIcon;
    std::string _circleIcon;
    std::string _circleBattleStatusIcon;
    std::string _spellName;
    std::string _description;
    std::vector<StatDescriptionData> _stats;
};

}  // namespace Velto::Velto_Runeclash::Skills
