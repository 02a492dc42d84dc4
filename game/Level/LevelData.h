#pragma once

#include "engine/di/Args.h"
#include "game/Saves/SaveRepositoryManager.h"

// The level number under "CurrentLevelSave". The round flow does not use it: it keeps the level in the
// profile (PlayerSave::GetCurrentLevel, the count of won levels).
class LevelData {
public:
    static constexpr const char* kCurrentLevelSave = "CurrentLevelSave";

    using Inject = engine::di::Args<Velto::SaveRepositoryManager*>;

    explicit LevelData(Velto::SaveRepositoryManager* saveRepositoryManager);

    // 1 when nothing is saved.
    int Load() const;
    void Save(int level);

private:
    Velto::SaveRepositoryManager* _saveRepositoryManager;
};
