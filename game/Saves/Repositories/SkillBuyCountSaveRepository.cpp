/*
 * Loads and saves the purchase count, accepting both the record object and the older bare number.
 * ReadRecord leaves the default at version 0 for a bare number, and Migrate then takes the count
 * from the raw text.
 */
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"

namespace Velto::Runeclash::Saves::Repositories {

using Data::SkillBuyCountSaveData;

SkillBuyCountSaveRepository::SkillBuyCountSaveRepository(SaveRepositoryManager* saveRepositoryManager)
    : SaveRepositoryBase(saveRepositoryManager) {}

SkillBuyCountSaveData SkillBuyCountSaveRepository::Load() {
    engine::save::MemberReader reader;
    SkillBuyCountSaveData record;
    if (ReadRecord(kKey, GetDefault(), record, reader) == ReadResult::Absent) {
        return record;
    }
    record = Migrate(record, reader);
    KeepAsideIfDamaged(kKey, reader);
    return record;
}

void SkillBuyCountSaveRepository::Save(const SkillBuyCountSaveData& record) {
    Manager().Save(kKey, record);
}

SkillBuyCountSaveData SkillBuyCountSaveRepository::GetDefault() const {
    return SkillBuyCountSaveData{};
}

SkillBuyCountSaveData SkillBuyCountSaveRepository::Migrate(SkillBuyCountSaveData record,
                                                           engine::save::MemberReader& reader) const {
    CheckVersion(record.CurrentVersion, SkillBuyCountSaveData::DataVersion);
    if (record.CurrentVersion == 0) {
        const nlohmann::json root = ParseRawText();
        // The first layout stored the count itself; a version-less record object keeps what it read.
        const nlohmann::json* value = FindValue(root, kKey);
        // A stored 7 is no object, so BuyCount becomes 7 and the version 1. With no value at all
        // the default count stays, and ReadRecord has already marked the damage.
        if (value != nullptr && !value->is_object()) {
            record.BuyCount = reader.Value(*value, record.BuyCount);
        }
        // Set for every version 0 record, whether or not a count was read, so the caller gets the
        // current layout.
        record.CurrentVersion = 1;
    }
    return record;
}

}  // namespace Velto::Runeclash::Saves::Repositories
