#pragma once

#include "engine/di/Args.h"
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Skills/Save/ISkillBuyCountSaver.h"

namespace Velto::Velto_Runeclash::Skills {

// The purchase count over the "SpellBuyCount" record.
class SkillBuyCountSaveManager : public ISkillBuyCountSaver {
public:
    using Inject = engine::di::Args<Runeclash::Saves::Repositories::SkillBuyCountSaveRepository*>;

    // Throws ArgumentNullException("skillBuyCountSaveRepository") when the repository is missing.
    explicit SkillBuyCountSaveManager(
        Runeclash::Saves::Repositories::SkillBuyCountSaveRepository* skillBuyCountSaveRepository);

    int LoadSkillBuyCount() override;
    // Loads the record, sets the count and saves it (its version kept).
    void SaveSkillBuyCount(int countBuy) override;

private:
    Runeclash::Saves::Repositories::SkillBuyCountSaveRepository* _skillBuyCountSaveRepository;
};

}  // namespace Velto::Velto_Runeclash::Skills
