/*
 * Checks the store once at construction, so the forwarding methods in the header can dereference
 * it unchecked.
 */
#include "game/Saves/SaveRepositoryManager.h"

#include "engine/di/ArgumentNullException.h"

namespace Velto {

SaveRepositoryManager::SaveRepositoryManager(engine::save::SaveStore* saveStore) : _saveStore(saveStore) {
    if (saveStore == nullptr) {
        throw engine::di::ArgumentNullException("saveStore");
    }
}

}  // namespace Velto
