/*
 * Holds the state and default behaviour behind each skill. The constructor takes the open flag and
 * level from the two managers; after that Open and IncreaseLevel change only the skill's own
 * copies and raise events, and nothing is written back to the managers here.
 */
#include "game/Skills/SkillImplementation/SkillBase.h"

#include "engine/di/ArgumentNullException.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"

namespace Velto::Velto_Runeclash::Skills {

SkillBase::SkillBase(const SkillConfigBase& spellConfig, OpenSkillManager* openSpellManager,
                     LevelSkillManager* levelSpellManager)
    : _spellConfig(spellConfig), _uId(spellConfig.UId()) {
    if (openSpellManager == nullptr) {
        throw engine::di::ArgumentNullException("openSpellManager");
    }
    if (levelSpellManager == nullptr) {
        throw engine::di::ArgumentNullException("levelSpellManager");
    }
    // Both pointers are checked by now, so neither manager is asked anything if the other is
    // missing.
    _isOpen = openSpellManager->HasOpenSkill(_uId);
    _level = levelSpellManager->GetLevel(_uId);
}

void SkillBase::IncreaseLevel() {
    if (!_isOpen || _level >= kMaxLevel) {
        return;
    }
    ++_level;
    // Raised after the increment, so a listener reads the new level: from 4 it sees 5, and a
    // further call returns without an event.
    _levelIncreasedEvent.Invoke();
}

void SkillBase::Open() {
    if (_isOpen) {
        return;
    }
    _isOpen = true;
    // The flag is set first, so a listener sees an open skill and can already call IncreaseLevel.
    _openedEvent.Invoke();
}

std::shared_ptr<UnitSystem::IAction> SkillBase::WrapAction(std::shared_ptr<UnitSystem::IAction> currentAction,
                                                           ComponentContainer /*container*/) {
    return currentAction;
}

std::shared_ptr<IDamagable> SkillBase::WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                                     ComponentContainer /*container*/) {
    return currentAction;
}

void SkillBase::WrapPassiveBuff(ComponentContainer /*container*/) {}

}  // namespace Velto::Velto_Runeclash::Skills
