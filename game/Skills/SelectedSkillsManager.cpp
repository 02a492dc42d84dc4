/*
 * Keeps the round's picks in three views that are filled together by AddSkill and emptied together
 * by OnRoundRestart: a list, a map by type and lists by category. The type map decides first
 * whether a skill is new, so the other two never receive a second skill of one type. The first
 * pick puts the restart handler on the bus, and Dispose, which the destructor also runs, takes it
 * off.
 */
#include "game/Skills/SelectedSkillsManager.h"

#include <stdexcept>

#include "engine/di/ArgumentNullException.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto::Velto_Runeclash::Skills {

SelectedSkillsManager::SelectedSkillsManager(std::shared_ptr<GlobalGameEventBus> eventBus)
    : _eventBus(std::move(eventBus)) {
    if (!_eventBus) {
        throw engine::di::ArgumentNullException("eventBus");
    }
}

// The empty deleter makes this shared pointer a plain reference: destroying the manager leaves the
// bus alive. The bus must still exist when the destructor runs, because Dispose calls it.
SelectedSkillsManager::SelectedSkillsManager(GlobalGameEventBus* eventBus)
    : SelectedSkillsManager(std::shared_ptr<GlobalGameEventBus>(eventBus, [](GlobalGameEventBus*) {})) {}

SelectedSkillsManager::~SelectedSkillsManager() {
    Dispose();
}

void SelectedSkillsManager::Dispose() {
    // Also after a restart cleared _isSub: the handler stays on the bus until here.
    _eventBus->UnsubscribeFrom(Velto::GameEvent::RoundRequestRestart, this,
                               &SelectedSkillsManager::OnRoundRestart);
    _isSub = false;
}

void SelectedSkillsManager::AddSkill(const SkillUpgradeCardConfig& cardConfig) {
    if (!cardConfig.PickedSkill) {
        throw std::invalid_argument("a skill card holds no skill");
    }
    AddSkill(cardConfig.PickedSkill);
}

void SelectedSkillsManager::AddSkill(std::shared_ptr<ISkill> skill) {
    if (!skill) {
        throw std::invalid_argument("SelectedSkillsManager::AddSkill was given no skill");
    }
    const SkillType type = skill->SkillConfig().GetSkillType();
    // try_emplace keeps the existing entry and reports false, so a second skill of the type leaves
    // before the lists and the event are touched.
    if (!_skillMap.try_emplace(type, skill).second) {
        return;
    }
    _skills.push_back(skill);
    _categoryMap[skill->SkillConfig().SpellCategoryType()].push_back(skill);
    // Raised once all three containers hold the skill, so a listener that queries the manager
    // already finds it.
    _addedNewSkill.Invoke(*skill);
    if (!_isSub) {
        // The bus holds a handler once, so subscribing again in a later round adds nothing.
        _eventBus->SubscribeTo(Velto::GameEvent::RoundRequestRestart, this,
                               &SelectedSkillsManager::OnRoundRestart);
        _isSub = true;
    }
}

bool SelectedSkillsManager::IsSkillSelected(SkillType type) const {
    return _skillMap.contains(type);
}

std::shared_ptr<ISkill> SelectedSkillsManager::GetSpellByType(SkillType type) const {
    const auto found = _skillMap.find(type);
    return found != _skillMap.end() ? found->second : nullptr;
}

// Returns a copy, which a later restart does not empty, unlike the reference from GetAll.
std::vector<std::shared_ptr<ISkill>> SelectedSkillsManager::GetSpellByType(SkillCategoryType category) const {
    const auto found = _categoryMap.find(category);
    return found != _categoryMap.end() ? found->second : std::vector<std::shared_ptr<ISkill>>{};
}

void SelectedSkillsManager::OnRoundRestart(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    _skills.clear();
    _skillMap.clear();
    _categoryMap.clear();
    _isSub = false;
}

}  // namespace Velto::Velto_Runeclash::Skills
