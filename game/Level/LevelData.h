#pragma once

#include "engine/di/Args.h"
#include "game/Saves/SaveRepositoryManager.h"

// The level number kept under "CurrentLevelSave". The round flow keeps the level in the profile instead
// (PlayerSave::GetCurrentLevel); this key is kept for the tools that still read it.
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
