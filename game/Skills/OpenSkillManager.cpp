/*
 * Owns the ordered list of opened ids and runs each gain through opening, saving, levelling and
 * reporting. Ids come from the same saved entries LevelSkillManager uses: this class decides which
 * entries exist and in what order, while that one fills in their levels. The list is cached after
 * its first read, so gains have to go through AddOpenSkill to be seen.
 */
#include "game/Skills/OpenSkillManager.h"

#include <algorithm>

#include "engine/di/ArgumentNullException.h"
#include "engine/services/IAnalyticsService.h"
#include "game/Data/PlayerSave.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/SkillImplementation/SkillBase.h"
#include "game/Skills/SkillManager.h"

namespace Velto::Velto_Runeclash::Skills {

OpenSkillManager::OpenSkillManager(ISkillSaver* openSpellSaver, LevelSkillManager* levelSpellManager,
                                   SkillManager* spellManager, Runeclash::Data::PlayerSave* playerSave,
                                   engine::services::IAnalyticsService* analyticsService)
    : _spellSaver(openSpellSaver),
      _levelSkillManager(levelSpellManager),
      _spellManager(spellManager),
      _playerSave(playerSave),
      _analyticsService(analyticsService) {
    if (openSpellSaver == nullptr) {
        throw engine::di::ArgumentNullException("openSpellSaver");
    }
    if (levelSpellManager == nullptr) {
        throw engine::di::ArgumentNullException("levelSpellManager");
    }
    if (spellManager == nullptr) {
        throw engine::di::ArgumentNullException("spellManager");
    }
    if (playerSave == nullptr) {
        throw engine::di::ArgumentNullException("playerSave");
    }
    if (analyticsService == nullptr) {
        throw engine::di::ArgumentNullException("analyticsService");
    }
}

std::vector<std::string>& OpenSkillManager::OpenSkills() {
    if (!_openSkills) {
        _openSkills.emplace();
        for (const SkillSaveData& entry : LevelSkillManager::KeptEntries(_spellSaver->LoadSkills())) {
            _openSkills->push_back(entry.ID);
        }
    }
    return *_openSkills;
}

// Answers from the cached id list, not from the skill object's own IsOpen.
bool OpenSkillManager::HasOpenSkill(const std::string& id) {
    const auto& open = OpenSkills();
    return std::find(open.begin(), open.end(), id) != open.end();
}

std::vector<std::shared_ptr<ISkill>> OpenSkillManager::GetOpenSkills() {
    if (_givenOpenSkills) {
        return *_givenOpenSkills;
    }
    std::vector<std::shared_ptr<ISkill>> skills;
    for (const std::string& id : OpenSkills()) {
        // Tested first so that a saved id the registry doesn't know is skipped here yet stays in
        // the list, and so in the save.
        if (_spellManager->HasSkill(id)) {
            skills.push_back(_spellManager->GetSkillById(id));
        }
    }
    return skills;
}

void OpenSkillManager::AddOpenSkill(ISkill* skill) {
    if (skill == nullptr) {
        throw engine::di::ArgumentNullException("skill");
    }
    if (HasOpenSkill(skill->UId())) {
        if (skill->Level() >= SkillBase::kMaxLevel) {
            return;
        }
        _levelSkillManager->IncreaseLevel(skill);
    } else {
        // The order matters: IncreaseLevel ignores a closed skill and updates only stored entries,
        // so opening and saving both come first. A new skill is stored at level 0 and then raised
        // to 1, and listeners of the change event already find it at its first level.
        skill->Open();
        OpenSkills().push_back(skill->UId());
        SaveOpenSkills();
        _levelSkillManager->IncreaseLevel(skill);
        _openSkillChangedEvent.Invoke();
    }
    // Sent after the gain, so it carries the new level. The player's level is reported one higher
    // than the save gives it: 4 becomes "Level_Num_5".
    _analyticsService->DesignEvent(
        "SkillBuyBook", {"Name_" + skill->SkillConfig().SpellName(), std::to_string(skill->Level()),
                         "Level_Num_" + std::to_string(_playerSave->GetCurrentLevel() + 1)});
}

// Rebuilds the stored entries from the id list, which sets their order and drops entries not in
// it. Known ids keep their stored data: with A saved at level 3 and B just opened, A:3 and B:0 are
// written.
void OpenSkillManager::SaveOpenSkills() {
    const std::vector<SkillSaveData> loaded = LevelSkillManager::KeptEntries(_spellSaver->LoadSkills());
    std::vector<SkillSaveData> entries;
    entries.reserve(OpenSkills().size());
    for (const std::string& id : OpenSkills()) {
        const auto found = std::find_if(loaded.begin(), loaded.end(),
                                        [&](const SkillSaveData& entry) { return entry.ID == id; });
        SkillSaveData entry = found != loaded.end() ? *found : SkillSaveData{id, true, 0};
        entry.IsOpen = true;
        entries.push_back(std::move(entry));
    }
    _spellSaver->SaveSkills(entries);
}

}  // namespace Velto::Velto_Runeclash::Skills
