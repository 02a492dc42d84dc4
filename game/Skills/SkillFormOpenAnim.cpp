/*
 * Wraps a skill and reports a level derived from it, chosen by the type given at construction,
 * while the action and damage wraps return their argument untouched.
 */
#include "game/Skills/SkillFormOpenAnim.h"

#include <utility>

#include "engine/di/ArgumentNullException.h"

namespace Velto::Velto_Runeclash::Skills {

SkillFormOpenAnim::SkillFormOpenAnim(std::shared_ptr<ISkill> spell, SkillForAnimType type)
    : _spell(std::move(spell)), _spellForAnimType(type) {
    // Tests the member, because the parameter is empty once moved from.
    if (_spell == nullptr) {
        throw engine::di::ArgumentNullException("spell");
    }
}

int SkillFormOpenAnim::Level() const {
    // Read afresh on each call: at skill level 3, Previous gives 2 and Current 3, and after a gain
    // they give 3 and 4.
    switch (_spellForAnimType) {
        case SkillForAnimType::Default:
            return 1;
        case SkillForAnimType::Previous:
            return _spell->Level() - 1;
        case SkillForAnimType::Current:
            return _spell->Level();
    }
    // Covers a value outside the three enumerators, treating it like Default.
    return 1;
}

std::shared_ptr<UnitSystem::IAction> SkillFormOpenAnim::WrapAction(
    std::shared_ptr<UnitSystem::IAction> currentAction, ComponentContainer) {
    return currentAction;
}

std::shared_ptr<IDamagable> SkillFormOpenAnim::WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                                             ComponentContainer) {
    return currentAction;
}

void SkillFormOpenAnim::WrapPassiveBuff(ComponentContainer) {}

}  // namespace Velto::Velto_Runeclash::Skills
