/*
 * Declares a repository whose Load returns the record already migrated, with the shared reading
 * and version checks inherited from the base.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Saves/Data/General.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"

namespace Velto::Runeclash::Saves::Repositories {

// The "General" record.
class GeneralSaveRepository : public SaveRepositoryBase {
public:
    static constexpr const char* kKey = "General";

    using Inject = engine::di::Args<SaveRepositoryManager*>;

    explicit GeneralSaveRepository(SaveRepositoryManager* saveRepositoryManager);

    Runeclash::Data::General Load();
    void Save(const Runeclash::Data::General& record);

protected:
    Runeclash::Data::General GetDefault() const;
    // Takes the record by value and returns the migrated copy; the reader is a reference so that
    // Load sees damage found here.
    Runeclash::Data::General Migrate(Runeclash::Data::General record,
                                     engine::save::MemberReader& reader) const;
};

}  // namespace Velto::Runeclash::Saves::Repositories
