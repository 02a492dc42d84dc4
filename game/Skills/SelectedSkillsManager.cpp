#include "game/Skills/SelectedSkillsManager.h"

#include "engine/di/ArgumentNullException.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto::Velto_Runeclash::Skills {

SelectedSkillsManager::SelectedSkillsManager(std::shared_ptr<GlobalGameEventBus> eventBus)
    : _eventBus(std::move(eventBus)) {
    if (!_eventBus) {
        throw engine::di::ArgumentNullException("eventBus");
    }
}

SelectedSkillsManager::SelectedSkillsManager(GlobalGameEventBus* eventBus)
    : SelectedSkillsManager(std::shared_ptr<GlobalGameEventBus>(eventBus, [](GlobalGameEventBus*) {})) {}

void SelectedSkillsManager::AddSkill(std::shared_ptr<ISkill> skill) {
    if (!skill || IsSkillSelected(skill->SkillConfig().GetSkillType())) {
        return;
    }
    _skills.push_back(skill);
    _addedNewSkill.Invoke(*skill);
}

bool SelectedSkillsManager::IsSkillSelected(SkillType type) const {
    return GetSpellByType(type) != nullptr;
}

std::shared_ptr<ISkill> SelectedSkillsManager::GetSpellByType(SkillType type) const {
    for (const auto& skill : _skills) {
        if (skill->SkillConfig().GetSkillType() == type) {
            return skill;
        }
    }
    return nullptr;
}

}  // namespace Velto::Velto_Runeclash::Skills
