#pragma once

#include <string>

#include "engine/di/Args.h"
#include "game/Saves/SaveRepositoryManager.h"

namespace Velto {

// Removes one key's entry from the save file. It goes through the store, which rewrites the whole
// object, so the file stays valid JSON whichever member is removed (a cut made in the text itself
// could leave a comma before the closing brace and make the whole file unreadable).
class SaveKeyRemover {
public:
    using Inject = engine::di::Args<SaveRepositoryManager*>;

    // Throws ArgumentNullException("saveRepositoryManager") when the manager is missing.
    explicit SaveKeyRemover(SaveRepositoryManager* saveRepositoryManager);

    // An absent key changes nothing. A failed write is reported (engine::save::SaveWriteError) and
    // leaves the file as it was.
    void RemoveKey(const std::string& key);

private:
    SaveRepositoryManager* _saveRepositoryManager;
};

}  // namespace Velto
