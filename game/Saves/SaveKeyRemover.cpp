/*
 * Removes a save entry by handing the key to the repository manager, which must be non-null and
 * outlive this object.
 */
#include "game/Saves/SaveKeyRemover.h"

#include "engine/di/ArgumentNullException.h"

namespace Velto {

SaveKeyRemover::SaveKeyRemover(SaveRepositoryManager* saveRepositoryManager)
    : _saveRepositoryManager(saveRepositoryManager) {
    if (saveRepositoryManager == nullptr) {
        throw engine::di::ArgumentNullException("saveRepositoryManager");
    }
}

void SaveKeyRemover::RemoveKey(const std::string& key) {
    _saveRepositoryManager->DeleteKey(key);
}

}  // namespace Velto
