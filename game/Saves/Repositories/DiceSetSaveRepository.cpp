/*
 * Loads and saves the player's dice and keeps them in step with the player level. Load returns the
 * default set as it is when nothing is stored; otherwise Migrate updates the layout and Validate
 * compares the set with the balance. The level comes from GeneralManager, so its record has to be
 * loaded first.
 */
#include "game/Saves/Repositories/DiceSetSaveRepository.h"

#include <algorithm>
#include <vector>

#include "engine/di/ArgumentNullException.h"
#include "game/Data/GeneralManager.h"

namespace Velto::Runeclash::Saves::Repositories {

using Runeclash::Data::Dice;
using Runeclash::Data::DiceSet;

DiceSetSaveRepository::DiceSetSaveRepository(SaveRepositoryManager* saveRepositoryManager,
                                             Runeclash::Data::GameBalance* gameBalance,
                                             Runeclash::Data::GeneralManager* generalManager)
    : SaveRepositoryBase(saveRepositoryManager), _gameBalance(gameBalance), _generalManager(generalManager) {
    if (gameBalance == nullptr) {
        throw engine::di::ArgumentNullException("gameBalance");
    }
    if (generalManager == nullptr) {
        throw engine::di::ArgumentNullException("generalManager");
    }
}

DiceSet DiceSetSaveRepository::Load() {
    engine::save::MemberReader reader;
    DiceSet record;
    if (ReadRecord(kKey, GetDefault(), record, reader) == ReadResult::Absent) {
        return record;  // a first start is not validated: dice available from level 0 join next start
    }
    record = Migrate(record, reader);
    // Checked last, since the second read in Migrate can mark further damage on the same reader.
    KeepAsideIfDamaged(kKey, reader);
    return record;
}

void DiceSetSaveRepository::Save(const DiceSet& record) {
    Manager().Save(kKey, record);
}

DiceSet DiceSetSaveRepository::GetDefault() const {
    DiceSet set;
    set.Available.push_back(Dice{.CurrentVersion = 0, .Id = 1, .UpgradeLevel = 1});
    return set;
}

DiceSet DiceSetSaveRepository::Migrate(DiceSet record, engine::save::MemberReader& reader) const {
    CheckVersion(record.CurrentVersion, DiceSet::DataVersion);
    if (record.CurrentVersion == 0) {
        ReadAgain(ParseRawText(), kKey, record, reader);  // Available
        record.CurrentVersion = 1;
    }
    // Runs for a record of the current version too, because the level or the balance may have
    // changed since it was saved.
    Validate(record);
    return record;
}

void DiceSetSaveRepository::Validate(DiceSet& record) const {
    const int playerLevel = _generalManager->GetCurrentLevel();
    auto& owned = record.Available;
    // Walks the balance, not the owned dice, so an owned die whose id the balance lacks is left
    // alone. Added dice go to the end, in balance order.
    for (const auto& entry : _gameBalance->DiceIds) {
        const auto match =
            std::find_if(owned.begin(), owned.end(), [&](const Dice& d) { return d.Id == entry.Id; });
        // The bound is inclusive: with AvailableAfterLevel 5, a player at level 4 loses the die
        // and one at level 5 has it. A removed die takes its UpgradeLevel with it and starts again
        // at 1 if added later.
        if (match != owned.end() && playerLevel < entry.AvailableAfterLevel) {
            owned.erase(match);
        } else if (match == owned.end() && playerLevel >= entry.AvailableAfterLevel) {
            owned.push_back(Dice{.CurrentVersion = 0, .Id = entry.Id, .UpgradeLevel = 1});
        }
    }
}

}  // namespace Velto::Runeclash::Saves::Repositories
