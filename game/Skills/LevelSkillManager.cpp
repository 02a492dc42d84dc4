/*
 * Keeps a lazily loaded map from skill id to level and writes it back into the stored entries at
 * each gain. Skill object, map and save are brought to the same level in that order, and listeners
 * are told last.
 */
#include "game/Skills/LevelSkillManager.h"

#include <algorithm>
#include <set>

#include "engine/di/ArgumentNullException.h"
#include "game/Skills/SkillImplementation/SkillBase.h"

namespace Velto::Velto_Runeclash::Skills {

LevelSkillManager::LevelSkillManager(ISkillSaver* spellSaver) : _spellSaver(spellSaver) {
    if (spellSaver == nullptr) {
        throw engine::di::ArgumentNullException("spellSaver");
    }
}

// Keeps the order of first appearance. With levels up to 5, entries A:7, B:0, A:2 come back as
// A:5, B:1.
std::vector<SkillSaveData> LevelSkillManager::KeptEntries(std::vector<SkillSaveData> entries) {
    std::vector<SkillSaveData> kept;
    std::set<std::string> seen;
    for (SkillSaveData& entry : entries) {
        if (!seen.insert(entry.ID).second) {
            continue;
        }
        entry.Level = std::clamp(entry.Level, 1, SkillBase::kMaxLevel);
        kept.push_back(std::move(entry));
    }
    return kept;
}

// The optional tells "not read yet" from "read and empty", so an empty save is loaded only once.
// Later changes made to the save elsewhere don't reach this map.
std::map<std::string, int>& LevelSkillManager::Levels() {
    if (!_spellLevel) {
        _spellLevel.emplace();
        for (const SkillSaveData& entry : KeptEntries(_spellSaver->LoadSkills())) {
            _spellLevel->emplace(entry.ID, entry.Level);
        }
    }
    return *_spellLevel;
}

int LevelSkillManager::GetLevel(const std::string& id) {
    const auto& levels = Levels();
    const auto found = levels.find(id);
    return found == levels.end() ? 0 : found->second;
}

void LevelSkillManager::IncreaseLevel(ISkill* spell) {
    if (spell == nullptr) {
        throw engine::di::ArgumentNullException("spell");
    }
    if (!spell->IsOpen() || spell->Level() >= SkillBase::kMaxLevel) {
        return;
    }
    auto& levels = Levels();
    levels.try_emplace(spell->UId(), spell->Level());
    spell->IncreaseLevel();
    levels[spell->UId()] = spell->Level();

    // Only levels of entries already stored are updated; an id missing from the save is not added.
    // A newly opened skill must therefore be saved before its first gain, as OpenSkillManager
    // does.
    std::vector<SkillSaveData> entries = KeptEntries(_spellSaver->LoadSkills());
    for (SkillSaveData& entry : entries) {
        const auto found = levels.find(entry.ID);
        if (found != levels.end()) {
            entry.Level = found->second;
        }
    }
    _spellSaver->SaveSkills(entries);
    _spellLevelChangedEvent.Invoke();
}

}  // namespace Velto::Velto_Runeclash::Skills
