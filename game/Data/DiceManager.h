#pragma once

#include "engine/di/Args.h"
#include "game/Saves/Data/DiceSet.h"
#include "game/Saves/Repositories/DiceSetSaveRepository.h"

namespace Velto::Runeclash::Data {

// The loaded "Dice" record: the dice the player owns and their idle upgrade levels.
class DiceManager {
public:
    using Inject = engine::di::Args<Saves::Repositories::DiceSetSaveRepository*>;

    // Throws ArgumentNullException("diceSetSaveRepository") when the repository is missing.
    explicit DiceManager(Saves::Repositories::DiceSetSaveRepository* diceSetSaveRepository);

    void Load();
    void Save();

    bool HasDice(int id) const;
    // Appends an unowned die at upgrade level 1 and saves; an owned die changes nothing.
    void AddDice(int id);
    // The owned die's level; 1 for a die the player does not own.
    int GetDiceUpgradeLvl(int id) const;
    // Stores and saves a new level of an owned die; a level of 0 or below, the same level or an unowned
    // die change nothing.
    void SetDiceUpgradeLvl(int id, int lvl);

    const DiceSet& Record() const { return _diceSet; }

private:
    const Dice* Find(int id) const;
    Dice* Find(int id);

    Saves::Repositories::DiceSetSaveRepository* _diceSetSaveRepository;
    DiceSet _diceSet;
};

}  // namespace Velto::Runeclash::Data
