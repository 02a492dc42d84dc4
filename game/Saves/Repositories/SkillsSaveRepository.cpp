/*
 * Loads and saves the owned skills, and settles skills the catalogue no longer has. Load reads the
 * record, migrates it and validates it within Migrate, then keeps a damaged entry aside. Refunds
 * are not paid during the load but queued as deferred actions.
 */
#include "game/Saves/Repositories/SkillsSaveRepository.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/di/ArgumentNullException.h"

namespace Velto::Runeclash::Saves::Repositories {

using Runeclash::Data::SkillsSaveData;
using Velto_Runeclash::Skills::SkillSaveData;
using Velto_Runeclash::Skills::TypeResource;

SkillsSaveRepository::SkillsSaveRepository(SaveRepositoryManager* saveRepositoryManager,
                                           Velto_Runeclash::Skills::ResourceController* resourceController,
                                           DeferredActionManager* deferredActionManager)
    : SaveRepositoryBase(saveRepositoryManager),
      _resourceController(resourceController),
      _deferredActionManager(deferredActionManager) {
    if (resourceController == nullptr) {
        throw engine::di::ArgumentNullException("resourceController");
    }
    if (deferredActionManager == nullptr) {
        throw engine::di::ArgumentNullException("deferredActionManager");
    }
}

SkillsSaveData SkillsSaveRepository::Load() {
    engine::save::MemberReader reader;
    SkillsSaveData record;
    if (ReadRecord(kKey, GetDefault(), record, reader) == ReadResult::Absent) {
        return record;
    }
    record = Migrate(record, reader);
    KeepAsideIfDamaged(kKey, reader);
    return record;
}

void SkillsSaveRepository::Save(const SkillsSaveData& record) {
    Manager().Save(kKey, record);
}

SkillsSaveData SkillsSaveRepository::GetDefault() const {
    return SkillsSaveData{};
}

SkillsSaveData SkillsSaveRepository::Migrate(SkillsSaveData record,
                                             engine::save::MemberReader& reader) const {
    CheckVersion(record.CurrentVersion, SkillsSaveData::DataVersion);
    if (record.CurrentVersion == 0) {
        const nlohmann::json root = ParseRawText();
        // The first layout stored the array itself; a version-less record object keeps what it read.
        const nlohmann::json* value = FindValue(root, kKey);
        // For a bare array ReadRecord left the default record, so the whole list is taken from the
        // raw text here.
        if (value != nullptr && !value->is_object()) {
            record.Skills = Velto_Runeclash::Skills::ReadSkillList(*value, reader);
        }
        record.CurrentVersion = 1;
    }
    // Outside the version test, so current records are checked as well, and after it, so a list
    // just read from the first layout is checked too.
    Validate(record);
    return record;
}

void SkillsSaveRepository::Validate(SkillsSaveData& record) const {
    if (_skillCatalogueCheck == nullptr) {
        return;
    }
    // Collected first: the refunds are looked up while the list is still whole, in saved order.
    std::vector<std::string> dropped;
    for (const SkillSaveData& skill : record.Skills) {
        // Only the first entry of an unknown id is refunded, though all its entries are erased
        // below. If X is unknown, a list of A, X at level 3 and X at level 2 queues GetRefund(3)
        // once and leaves only A.
        if (_skillCatalogueCheck->HasSkill(skill.ID) ||
            std::find(dropped.begin(), dropped.end(), skill.ID) != dropped.end()) {
            continue;
        }
        const int refund = _skillCatalogueCheck->GetRefund(skill.Level);
        // The local copy lets the lambda capture the controller pointer instead of this, so the
        // queued action does not need the repository to be alive, only the controller. The refund
        // amount is fixed now, not when the action runs.
        auto* controller = _resourceController;
        _deferredActionManager->Add([controller, refund] { controller->Add(TypeResource::Rubin, refund); });
        dropped.push_back(skill.ID);
    }
    std::erase_if(record.Skills, [&](const SkillSaveData& skill) {
        return std::find(dropped.begin(), dropped.end(), skill.ID) != dropped.end();
    });
}

}  // namespace Velto::Runeclash::Saves::Repositories
