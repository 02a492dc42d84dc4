/*
 * Holds no copy of the level: loading and saving both go straight to the repository manager.
 */
#include "game/Level/LevelData.h"

LevelData::LevelData(Velto::SaveRepositoryManager* saveRepositoryManager)
    : _saveRepositoryManager(saveRepositoryManager) {}

int LevelData::Load() const {
    return _saveRepositoryManager->Load<int>(kCurrentLevelSave, 1);
}

void LevelData::Save(int level) {
    _saveRepositoryManager->Save(kCurrentLevelSave, level);
}
