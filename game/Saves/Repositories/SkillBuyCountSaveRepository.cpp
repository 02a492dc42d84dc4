#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"

#include "engine/save/JsonValue.h"

namespace Velto::Runeclash::Saves::Repositories {

using Data::SkillBuyCountSaveData;

SkillBuyCountSaveRepository::SkillBuyCountSaveRepository(SaveRepositoryManager* saveRepositoryManager)
    : SaveRepositoryBase(saveRepositoryManager) {}

SkillBuyCountSaveData SkillBuyCountSaveRepository::Load() {
    SkillBuyCountSaveData record;
    if (ReadRecord(kKey, GetDefault(), record) == ReadResult::Absent) {
        return record;
    }
    return Migrate(record);
}

void SkillBuyCountSaveRepository::Save(const SkillBuyCountSaveData& record) {
    Manager().Save(kKey, record);
}

SkillBuyCountSaveData SkillBuyCountSaveRepository::GetDefault() const {
    return SkillBuyCountSaveData{};
}

SkillBuyCountSaveData SkillBuyCountSaveRepository::Migrate(SkillBuyCountSaveData record) const {
    ThrowIfNewer(record.CurrentVersion, SkillBuyCountSaveData::DataVersion);
    if (record.CurrentVersion == 0) {
        const nlohmann::json root = ParseRawText();
        // The first layout stored the count itself; a version-less record object keeps what it read.
        if (const nlohmann::json* value = FindValue(root, kKey); value != nullptr && value->is_number()) {
            record.BuyCount = engine::save::ReadAs<int>(*value);
        }
        record.CurrentVersion = 1;
    }
    return record;
}

}  // namespace Velto::Runeclash::Saves::Repositories
