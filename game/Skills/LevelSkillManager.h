#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Args.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/Save/ISkillSaver.h"

namespace Velto::Velto_Runeclash::Skills {

// The levels of the opened skills, read from the saved entries on first use and saved at every gain.
class LevelSkillManager {
public:
    using Inject = engine::di::Args<ISkillSaver*>;

    // Throws ArgumentNullException("spellSaver") when the saver is missing.
    explicit LevelSkillManager(ISkillSaver* spellSaver);

    // Raises an open skill below the highest level by one and saves it; a closed skill, or one at the
    // highest level, is left as it is. Throws ArgumentNullException("spell") for none.
    void IncreaseLevel(ISkill* spell);
    // The saved level of that id, 0 when none is saved.
    int GetLevel(const std::string& id);

    // Raised after every gain, the gain to level 1 of an opening too.
    engine::Event<>& SpellLevelChangedEvent() { return _spellLevelChangedEvent; }

    // The saved entries as the skills use them: the first entry of each id (a repeated id would multiply at
    // every save), its level clamped to 1..5 (an opening cut off before its first level keeps 0).
    static std::vector<SkillSaveData> KeptEntries(std::vector<SkillSaveData> entries);

private:
    std::map<std::string, int>& Levels();

    ISkillSaver* _spellSaver;
    std::optional<std::map<std::string, int>> _spellLevel;
    engine::Event<> _spellLevelChangedEvent;
};

}  // namespace Velto::Velto_Runeclash::Skills
