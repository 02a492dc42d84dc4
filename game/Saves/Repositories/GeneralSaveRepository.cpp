/*
 * Loads and saves the general record. Load passes one reader through the first read and the
 * migration, so damage met in either gets the stored entry kept aside. Load itself writes no
 * migrated record back.
 */
#include "game/Saves/Repositories/GeneralSaveRepository.h"

namespace Velto::Runeclash::Saves::Repositories {

using Runeclash::Data::General;

GeneralSaveRepository::GeneralSaveRepository(SaveRepositoryManager* saveRepositoryManager)
    : SaveRepositoryBase(saveRepositoryManager) {}

General GeneralSaveRepository::Load() {
    engine::save::MemberReader reader;
    General record;
    if (ReadRecord(kKey, GetDefault(), record, reader) == ReadResult::Absent) {
        return record;
    }
    record = Migrate(record, reader);
    KeepAsideIfDamaged(kKey, reader);
    return record;
}

void GeneralSaveRepository::Save(const General& record) {
    Manager().Save(kKey, record);
}

General GeneralSaveRepository::GetDefault() const {
    return General{};
}

General GeneralSaveRepository::Migrate(General record, engine::save::MemberReader& reader) const {
    CheckVersion(record.CurrentVersion, General::DataVersion);
    if (record.CurrentVersion == 0) {
        // The version is set after this call because ReadAgain restores the one the record had
        // before it, here 0.
        ReadAgain(ParseRawText(), kKey, record, reader);  // CurrentLevel and Seed
        record.CurrentVersion = 1;
    }
    return record;
}

}  // namespace Velto::Runeclash::Saves::Repositories
