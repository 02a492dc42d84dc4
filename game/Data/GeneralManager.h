#pragma once

#include "engine/di/Args.h"
#include "game/Saves/Data/General.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"

namespace Velto::Runeclash::Data {

// The loaded "General" record: the player level.
class GeneralManager {
public:
    using Inject = engine::di::Args<Saves::Repositories::GeneralSaveRepository*>;

    // Throws ArgumentNullException("generalSaveRepository") when the repository is missing.
    explicit GeneralManager(Saves::Repositories::GeneralSaveRepository* generalSaveRepository);

    void Load();
    void Save();

    // The number of levels won, from 0.
    int GetCurrentLevel() const { return _general.CurrentLevel; }
    // Stores and saves a level that differs from the current one; the same level writes nothing.
    void SetCurrentLevel(int lvl);

    const General& Record() const { return _general; }

private:
    Saves::Repositories::GeneralSaveRepository* _generalSaveRepository;
    General _general;
};

}  // namespace Velto::Runeclash::Data
