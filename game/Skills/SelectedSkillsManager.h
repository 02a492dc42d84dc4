#pragma once

#include <any>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Args.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SkillCategoryType.h"
#include "game/Skills/SkillType.h"
#include "game/Utils/GameEvent.h"

namespace Velto {
class GlobalGameEventBus;
class SkillUpgradeCardConfig;
}  // namespace Velto

namespace Velto::Velto_Runeclash::Skills {

// The round's selected skills, shared by both towers: at most one skill per type, kept in pick order and
// by category. From the first pick on it listens to RoundRequestRestart, which empties the selection (the
// skills themselves stay open and keep their levels; the selection owns nothing of them).
class SelectedSkillsManager {
public:
    // Throws an argument-null error naming "eventBus" when the bus is missing.
    explicit SelectedSkillsManager(std::shared_ptr<GlobalGameEventBus> eventBus);
    // The game scene's: the bus belongs to the project scope, which outlives the scene.
    using Inject = engine::di::Args<GlobalGameEventBus*>;
    explicit SelectedSkillsManager(GlobalGameEventBus* eventBus);
    ~SelectedSkillsManager();
    SelectedSkillsManager(const SelectedSkillsManager&) = delete;
    SelectedSkillsManager& operator=(const SelectedSkillsManager&) = delete;

    // The card's picked skill. Throws std::invalid_argument when the card holds none.
    void AddSkill(const SkillUpgradeCardConfig& cardConfig);
    // A skill of a type already selected is ignored: the offers never propose one, and a pick must not
    // stop half-way. Throws std::invalid_argument for no skill.
    void AddSkill(std::shared_ptr<ISkill> skill);
    bool IsSkillSelected(SkillType type) const;
    // None when no skill of that type is selected.
    std::shared_ptr<ISkill> GetSpellByType(SkillType type) const;
    // The selected skills of that category in pick order; empty when none.
    std::vector<std::shared_ptr<ISkill>> GetSpellByType(SkillCategoryType category) const;
    // The selected skills in pick order.
    const std::vector<std::shared_ptr<ISkill>>& GetAll() const { return _skills; }
    int GetCountActiveSkills() const { return static_cast<int>(_skills.size()); }

    // Raised with each skill added.
    engine::Event<ISkill&>& AddedNewSkill() { return _addedNewSkill; }

    // With the scene's container: the bus outlives the scene, so the restart handler goes.
    void Dispose();

private:
    void OnRoundRestart(Velto::GameEvent e, const std::any& payload);

    std::shared_ptr<GlobalGameEventBus> _eventBus;
    std::vector<std::shared_ptr<ISkill>> _skills;  // pick order
    std::map<SkillType, std::shared_ptr<ISkill>> _skillMap;
    std::map<SkillCategoryType, std::vector<std::shared_ptr<ISkill>>> _categoryMap;
    bool _isSub = false;
    engine::Event<ISkill&> _addedNewSkill;
};

}  // namespace Velto::Velto_Runeclash::Skills
