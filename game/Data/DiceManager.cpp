/*
 * Keeps the owned dice in memory as one record and writes the whole record through the repository
 * after a change that alters it. Load has to come first, since an earlier save would write the
 * default-constructed set. Queries and changes alike find a die by scanning the list for its id.
 */
#include "game/Data/DiceManager.h"

#include <algorithm>

#include "engine/di/ArgumentNullException.h"

namespace Velto::Runeclash::Data {

DiceManager::DiceManager(Saves::Repositories::DiceSetSaveRepository* diceSetSaveRepository)
    : _diceSetSaveRepository(diceSetSaveRepository) {
    if (diceSetSaveRepository == nullptr) {
        throw engine::di::ArgumentNullException("diceSetSaveRepository");
    }
}

void DiceManager::Load() {
    _diceSet = _diceSetSaveRepository->Load();
}

void DiceManager::Save() {
    _diceSetSaveRepository->Save(_diceSet);
}

const Dice* DiceManager::Find(int id) const {
    const auto& owned = _diceSet.Available;
    const auto found = std::find_if(owned.begin(), owned.end(), [id](const Dice& d) { return d.Id == id; });
    return found == owned.end() ? nullptr : &*found;
}

// The pointer leads into the vector itself, so writing through it changes the record, and it must
// not be kept across AddDice or Load.
Dice* DiceManager::Find(int id) {
    auto& owned = _diceSet.Available;
    const auto found = std::find_if(owned.begin(), owned.end(), [id](const Dice& d) { return d.Id == id; });
    return found == owned.end() ? nullptr : &*found;
}

bool DiceManager::HasDice(int id) const {
    return Find(id) != nullptr;
}

void DiceManager::AddDice(int id) {
    if (HasDice(id)) {
        return;
    }
    _diceSet.Available.push_back(Dice{.CurrentVersion = 0, .Id = id, .UpgradeLevel = 1});
    Save();
}

int DiceManager::GetDiceUpgradeLvl(int id) const {
    const Dice* dice = Find(id);
    return dice == nullptr ? 1 : dice->UpgradeLevel;
}

void DiceManager::SetDiceUpgradeLvl(int id, int lvl) {
    Dice* dice = Find(id);
    if (dice == nullptr || lvl <= 0 || lvl == dice->UpgradeLevel) {
        return;
    }
    dice->UpgradeLevel = lvl;
    Save();
}

}  // namespace Velto::Runeclash::Data
