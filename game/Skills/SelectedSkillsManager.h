#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Args.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SkillType.h"

namespace Velto {
class GlobalGameEventBus;
}

namespace Velto::Velto_Runeclash::Skills {

// The round's selected skills, shared by both towers: at most one skill per type, kept in pick order.
class SelectedSkillsManager {
public:
    // Throws an argument-null error naming "eventBus" when the bus is missing.
    explicit SelectedSkillsManager(std::shared_ptr<GlobalGameEventBus> eventBus);
    // The game scene's: the bus belongs to the project scope, which outlives the scene.
    using Inject = engine::di::Args<GlobalGameEventBus*>;
    explicit SelectedSkillsManager(GlobalGameEventBus* eventBus);

    // A second skill of a type already selected is ignored.
    void AddSkill(std::shared_ptr<ISkill> skill);
    bool IsSkillSelected(SkillType type) const;
    // None when no skill of that type is selected.
    std::shared_ptr<ISkill> GetSpellByType(SkillType type) const;
    // The selected skills in pick order.
    const std::vector<std::shared_ptr<ISkill>>& GetAll() const { return _skills; }
    int GetCountActiveSkills() const { return static_cast<int>(_skills.size()); }
    void Clear() { _skills.clear(); }

    // Raised with each skill added.
    engine::Event<ISkill&>& AddedNewSkill() { return _addedNewSkill; }

private:
    std::shared_ptr<GlobalGameEventBus> _eventBus;
    std::vector<std::shared_ptr<ISkill>> _skills;
    engine::Event<ISkill&> _addedNewSkill;
};

}  // namespace Velto::Velto_Runeclash::Skills
