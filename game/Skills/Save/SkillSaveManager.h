#pragma once

#include <vector>

#include "engine/di/Args.h"
#include "game/Saves/Repositories/SkillsSaveRepository.h"
#include "game/Skills/Save/ISkillSaver.h"

namespace Velto::Velto_Runeclash::Skills {

// The opened skills over the "Spells_key" record.
class SkillSaveManager : public ISkillSaver {
public:
    using Inject = engine::di::Args<Runeclash::Saves::Repositories::SkillsSaveRepository*>;

    // Throws ArgumentNullException("skillsSaveRepository") when the repository is missing.
    explicit SkillSaveManager(Runeclash::Saves::Repositories::SkillsSaveRepository* skillsSaveRepository);

    // A copy of the loaded record's skills.
    std::vector<SkillSaveData> LoadSkills() override;
    // Writes the record with these skills at the current version.
    void SaveSkills(const std::vector<SkillSaveData>& skills) override;

private:
    Runeclash::Saves::Repositories::SkillsSaveRepository* _skillsSaveRepository;
};

}  // namespace Velto::Velto_Runeclash::Skills
