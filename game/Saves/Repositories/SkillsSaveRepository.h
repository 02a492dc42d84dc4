#pragma once

#include "engine/di/Args.h"
#include "game/Saves/Data/SkillsSaveData.h"
#include "game/Saves/DeferredActionManager.h"
#include "game/Saves/Repositories/ISkillCatalogueCheck.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"
#include "game/Skills/Currency/ResourceController.h"

namespace Velto::Runeclash::Saves::Repositories {

// The "Spells_key" record. Its first layout was the bare array of skills. A stored record is checked
// against the skill catalogue: a skill that no longer exists is dropped and its price is given back in
// gems once the whole save has loaded (queued on the deferred actions).
class SkillsSaveRepository : public SaveRepositoryBase {
public:
    static constexpr const char* kKey = "Spells_key";

    using Inject = engine::di::Args<SaveRepositoryManager*, Velto_Runeclash::Skills::ResourceController*,
                                    DeferredActionManager*>;

    // Throws ArgumentNullException naming "saveRepositoryManager", "resourceController" or
    // "deferredActionManager".
    SkillsSaveRepository(SaveRepositoryManager* saveRepositoryManager,
                         Velto_Runeclash::Skills::ResourceController* resourceController,
                         DeferredActionManager* deferredActionManager);

    // The catalogue check; none (the start) loads the record unchecked.
    void SetSkillCatalogueCheck(ISkillCatalogueCheck* skillCatalogueCheck) {
        _skillCatalogueCheck = skillCatalogueCheck;
    }

    Runeclash::Data::SkillsSaveData Load();
    void Save(const Runeclash::Data::SkillsSaveData& record);

protected:
    Runeclash::Data::SkillsSaveData GetDefault() const;
    Runeclash::Data::SkillsSaveData Migrate(Runeclash::Data::SkillsSaveData record,
                                            engine::save::MemberReader& reader) const;
    void Validate(Runeclash::Data::SkillsSaveData& record) const;

private:
    Velto_Runeclash::Skills::ResourceController* _resourceController;
    DeferredActionManager* _deferredActionManager;
    ISkillCatalogueCheck* _skillCatalogueCheck = nullptr;
};

}  // namespace Velto::Runeclash::Saves::Repositories
