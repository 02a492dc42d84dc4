/*
 * Registers skills and finds them again. Each skill sits in a map by id and in a list in order of
 * registration, and both share its ownership, so they must be filled together. Lookup by id uses
 * the map; searches by type or level walk the list.
 */
#include "game/Skills/SkillManager.h"

#include <stdexcept>

#include "engine/di/ArgumentNullException.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

void SkillManager::AddSpell(const std::vector<std::shared_ptr<ISkill>>& spells) {
    for (const auto& spell : spells) {
        // A null or duplicate entry throws here, and the entries before it stay registered.
        AddSpell(spell);
    }
}

void SkillManager::AddSpell(std::shared_ptr<ISkill> spell) {
    if (spell == nullptr) {
        throw engine::di::ArgumentNullException("spell");
    }
    if (_spellsMap.count(spell->UId()) != 0) {
        throw std::invalid_argument("A skill with the id \"" + spell->UId() + "\" is registered already");
    }
    _spellsMap.emplace(spell->UId(), spell);
    // The move comes last because the map entry above still needs spell for its key and value.
    _spells.push_back(std::move(spell));
}

std::shared_ptr<ISkill> SkillManager::GetSkillById(const std::string& id) const {
    const auto found = _spellsMap.find(id);
    if (found == _spellsMap.end()) {
        throw std::out_of_range("No skill has the id \"" + id + "\"");
    }
    return found->second;
}

std::shared_ptr<ISkill> SkillManager::GetSpellByType(SkillType type) const {
    // If several skills share a type, the one registered first is returned.
    for (const auto& spell : _spells) {
        if (spell->SkillConfig().GetSkillType() == type) {
            return spell;
        }
    }
    throw std::out_of_range("No skill is of the type " + std::to_string(static_cast<int>(type)));
}

std::vector<std::shared_ptr<ISkill>> SkillManager::GetAllSpellWithoutLevelMax() const {
    std::vector<std::shared_ptr<ISkill>> below;
    for (const auto& spell : _spells) {
        // Closed skills are not left out. With a highest level of 5, a skill at 4 is returned and
        // one at 5 is not.
        if (spell->Level() < SkillBase::kMaxLevel) {
            below.push_back(spell);
        }
    }
    return below;
}

}  // namespace Velto::Velto_Runeclash::Skills
