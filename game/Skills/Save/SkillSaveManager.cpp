#include "game/Skills/Save/SkillSaveManager.h"

#include "engine/di/ArgumentNullException.h"

namespace Velto::Velto_Runeclash::Skills {

SkillSaveManager::SkillSaveManager(Runeclash::Saves::Repositories::SkillsSaveRepository* skillsSaveRepository)
    : _skillsSaveRepository(skillsSaveRepository) {
    if (skillsSaveRepository == nullptr) {
        throw engine::di::ArgumentNullException("skillsSaveRepository");
    }
}

std::vector<SkillSaveData> SkillSaveManager::LoadSkills() {
    return _skillsSaveRepository->Load().Skills;
}

// A loaded record always stands at the current version, so the record is written at that version
// without loading it again: a second load would check the stored skills again and queue their
// refunds twice.
void SkillSaveManager::SaveSkills(const std::vector<SkillSaveData>& skills) {
    Runeclash::Data::SkillsSaveData record;
    record.CurrentVersion = Runeclash::Data::SkillsSaveData::DataVersion;
    record.Skills = skills;
    _skillsSaveRepository->Save(record);
}

}  // namespace Velto::Velto_Runeclash::Skills
