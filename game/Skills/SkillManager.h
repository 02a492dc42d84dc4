#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SkillType.h"

namespace Velto::Velto_Runeclash::Skills {

// The game scene's registry of skill objects, in registration (catalogue) order and by id.
class SkillManager {
public:
    // Registers each in order.
    void AddSpell(const std::vector<std::shared_ptr<ISkill>>& spells);
    // Throws ArgumentNullException("spell") for none and std::invalid_argument naming the id when a skill
    // with that id is registered already.
    void AddSpell(std::shared_ptr<ISkill> spell);

    // A copy of the list, in registration order.
    std::vector<std::shared_ptr<ISkill>> GetAllSpell() const { return _spells; }
    bool HasSkill(const std::string& id) const { return _spellsMap.count(id) != 0; }
    bool HasSkill(const SkillConfigBase& config) const { return HasSkill(config.UId()); }
    // Throws std::out_of_range naming the id when it is not registered.
    std::shared_ptr<ISkill> GetSkillById(const std::string& id) const;
    // The first registered skill of that type; throws std::out_of_range naming the type when there is none.
    std::shared_ptr<ISkill> GetSpellByType(SkillType type) const;
    // The registered skills below the highest level, in registration order.
    std::vector<std::shared_ptr<ISkill>> GetAllSpellWithoutLevelMax() const;

    // Declared for the spell book; nothing raises it yet.
    engine::Event<>& SelectedSpellChangedEvent() { return _selectedSpellChangedEvent; }

private:
    std::vector<std::shared_ptr<ISkill>> _spells;
    std::map<std::string, std::shared_ptr<ISkill>, std::less<>> _spellsMap;
    engine::Event<> _selectedSpellChangedEvent;
};

}  // namespace Velto::Velto_Runeclash::Skills
