/*
 * Loads the settings record and repairs it when part of it could not be read. Load reads the
 * stored value over the defaults and migrates it. On damage it keeps the old entry aside first,
 * then either removes the key or writes the migrated record back.
 */
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"

#include "engine/di/ArgumentNullException.h"

namespace Velto::Runeclash::Saves::Repositories {

using Runeclash::Data::GameSettingsData;

GameSettingsSaveRepository::GameSettingsSaveRepository(SaveRepositoryManager* saveRepositoryManager,
                                                       SaveKeyRemover* saveKeyRemover)
    : SaveRepositoryBase(saveRepositoryManager), _saveKeyRemover(saveKeyRemover) {
    if (saveKeyRemover == nullptr) {
        throw engine::di::ArgumentNullException("saveKeyRemover");
    }
}

GameSettingsData GameSettingsSaveRepository::Load() {
    engine::save::MemberReader reader;
    GameSettingsData record;
    const ReadResult result = ReadRecord(kKey, GetDefault(), record, reader);
    if (result == ReadResult::Absent) {
        return record;
    }
    if (result == ReadResult::NotAnObject) {
        reader.MarkDamaged();  // no layout stored the settings as anything but an object
    }
    // Noted before Migrate, which turns version 0 into 1; the test below could otherwise never see
    // 0.
    const int storedVersion = record.CurrentVersion;
    record = Migrate(record);
    if (reader.Damaged()) {
        Manager().KeepAside(kKey);
        // A record stored at version 1 fails this test even when nothing else in it could be read,
        // so it is written back with defaults in place of the unreadable members.
        if (storedVersion == 0 && reader.ReadCount() == 0) {
            _saveKeyRemover->RemoveKey(kKey);
        } else {
            Save(record);
        }
    }
    return record;
}

void GameSettingsSaveRepository::Save(const GameSettingsData& record) {
    Manager().Save(kKey, record);
}

GameSettingsData GameSettingsSaveRepository::GetDefault() const {
    return GameSettingsData{};
}

GameSettingsData GameSettingsSaveRepository::Migrate(GameSettingsData record) const {
    CheckVersion(record.CurrentVersion, GameSettingsData::DataVersion);
    if (record.CurrentVersion == 0) {
        record.CurrentVersion = 1;  // the layout did not change
    }
    return record;
}

}  // namespace Velto::Runeclash::Saves::Repositories
