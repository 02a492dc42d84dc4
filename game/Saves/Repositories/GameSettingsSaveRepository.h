#pragma once

#include "engine/di/Args.h"
#include "game/Saves/Data/GameSettingsData.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"
#include "game/Saves/SaveKeyRemover.h"

namespace Velto::Runeclash::Saves::Repositories {

// The "GameSettingsValues" record. Nothing else writes it back at start-up, so a record that could not be
// read whole is repaired here once it is kept aside: what could be read is written back in the current
// layout; a first-layout record of which nothing could be read is removed from the file, so the defaults
// stand.
class GameSettingsSaveRepository : public SaveRepositoryBase {
public:
    static constexpr const char* kKey = "GameSettingsValues";

    using Inject = engine::di::Args<SaveRepositoryManager*, SaveKeyRemover*>;

    // Throws ArgumentNullException naming "saveRepositoryManager" or "saveKeyRemover".
    GameSettingsSaveRepository(SaveRepositoryManager* saveRepositoryManager, SaveKeyRemover* saveKeyRemover);

    Runeclash::Data::GameSettingsData Load();
    void Save(const Runeclash::Data::GameSettingsData& record);

protected:
    Runeclash::Data::GameSettingsData GetDefault() const;
    Runeclash::Data::GameSettingsData Migrate(Runeclash::Data::GameSettingsData record) const;

private:
    SaveKeyRemover* _saveKeyRemover;
};

}  // namespace Velto::Runeclash::Saves::Repositories
