#include "game/Saves/Repositories/GeneralSaveRepository.h"

#include "engine/save/JsonValue.h"

namespace Velto::Runeclash::Saves::Repositories {

using Runeclash::Data::General;

GeneralSaveRepository::GeneralSaveRepository(SaveRepositoryManager* saveRepositoryManager)
    : SaveRepositoryBase(saveRepositoryManager) {}

General GeneralSaveRepository::Load() {
    General record;
    if (ReadRecord(kKey, GetDefault(), record) == ReadResult::Absent) {
        return record;
    }
    return Migrate(record);
}

void GeneralSaveRepository::Save(const General& record) {
    Manager().Save(kKey, record);
}

General GeneralSaveRepository::GetDefault() const {
    return General{};
}

General GeneralSaveRepository::Migrate(General record) const {
    ThrowIfNewer(record.CurrentVersion, General::DataVersion);
    if (record.CurrentVersion == 0) {
        const nlohmann::json root = ParseRawText();
        if (const nlohmann::json* value = FindValue(root, kKey)) {
            record.CurrentLevel = engine::save::ReadMemberOr(*value, "CurrentLevel", record.CurrentLevel);
            record.Seed = engine::save::ReadMemberOr(*value, "Seed", record.Seed);
        }
        record.CurrentVersion = 1;
    }
    return record;
}

}  // namespace Velto::Runeclash::Saves::Repositories
