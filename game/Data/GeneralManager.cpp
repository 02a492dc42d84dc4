/*
 * Holds the level record in memory between Load and Save, so a level set before Load is compared
 * with a default record.
 */
#include "game/Data/GeneralManager.h"

#include "engine/di/ArgumentNullException.h"

namespace Velto::Runeclash::Data {

GeneralManager::GeneralManager(Saves::Repositories::GeneralSaveRepository* generalSaveRepository)
    : _generalSaveRepository(generalSaveRepository) {
    if (generalSaveRepository == nullptr) {
        throw engine::di::ArgumentNullException("generalSaveRepository");
    }
}

void GeneralManager::Load() {
    _general = _generalSaveRepository->Load();
}

void GeneralManager::Save() {
    _generalSaveRepository->Save(_general);
}

void GeneralManager::SetCurrentLevel(int lvl) {
    // Only equality is tested: any differing level, a lower one included, is stored.
    if (lvl == _general.CurrentLevel) {
        return;
    }
    _general.CurrentLevel = lvl;
    Save();
}

}  // namespace Velto::Runeclash::Data
