/*
 * Loads and saves the currency record and brings older layouts up to the current one. Load reads
 * the record, returns the default if none is stored, and otherwise migrates it. The step to
 * version 2 also reads the raw "Dice" record and turns the dice's experience into currency
 * amounts, with GameBalance telling which currency each die belongs to. The balance is held as a
 * plain pointer and must outlive the repository.
 */
#include "game/Saves/Repositories/CurrencySaveRepository.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string>

#include "engine/di/ArgumentNullException.h"
#include "engine/save/JsonValue.h"
#include "engine/save/SaveReadError.h"
#include "game/Saves/Data/TypeResourceJson.h"

namespace Velto::Runeclash::Saves::Repositories {

using Data::CurrencySaveData;
using Data::TypeResourceJson;
using Velto_Runeclash::Skills::TypeResource;

CurrencySaveRepository::CurrencySaveRepository(SaveRepositoryManager* saveRepositoryManager,
                                               Runeclash::Data::GameBalance* gameBalance)
    : SaveRepositoryBase(saveRepositoryManager), _gameBalance(gameBalance) {
    if (gameBalance == nullptr) {
        throw engine::di::ArgumentNullException("gameBalance");
    }
}

CurrencySaveData CurrencySaveRepository::Load() {
    engine::save::MemberReader reader;
    CurrencySaveData record;
    if (ReadRecord(kKey, GetDefault(), record, reader) == ReadResult::Absent) {
        return record;
    }
    record = Migrate(record, reader);
    // Comes after Migrate because the migration reads members again with the same reader and can
    // add to the damage.
    KeepAsideIfDamaged(kKey, reader);
    return record;
}

void CurrencySaveRepository::Save(const CurrencySaveData& record) {
    Manager().Save(kKey, record);
}

CurrencySaveData CurrencySaveRepository::GetDefault() const {
    return CurrencySaveData::Default();
}

CurrencySaveData CurrencySaveRepository::Migrate(CurrencySaveData record,
                                                 engine::save::MemberReader& reader) const {
    CheckVersion(record.CurrentVersion, CurrencySaveData::DataVersion);
    // The steps are separate ifs in rising order, so a record at version 0 runs through both,
    // while one at version 2 skips them.
    if (record.CurrentVersion == 0) {
        ReadAgain(ParseRawText(), kKey, record, reader);  // Resources and LastAddedValue
        record.CurrentVersion = 1;
    }
    if (record.CurrentVersion == 1) {
        record.CurrentVersion = 2;
        const nlohmann::json root = ParseRawText();
        ReadAgain(root, kKey, record, reader);
        // try_emplace fills gaps only: amounts and histories already read stay, and missing
        // currencies get 0 and an empty history.
        for (const TypeResource type : TypeResourceJson::All()) {
            record.Resources.try_emplace(type, 0);
            record.LastAddedValue.try_emplace(type);
        }
        if (!MoveDiceExperience(root, record)) {
            Manager().KeepAside(kDiceKey);
        }
    }
    return record;
}

// Each die of the old layout carried its own experience. The colour now holds it: the sum over the
// colour's dice, so that two dice of one colour lose none of the player's experience.
bool CurrencySaveRepository::MoveDiceExperience(const nlohmann::json& root, CurrencySaveData& record) const {
    const nlohmann::json* dice = FindValue(root, kDiceKey);
    if (dice == nullptr || !dice->is_object() || !dice->contains("Available") ||
        !dice->at("Available").is_array()) {
        return true;  // no dice of the old layout: nothing to move (a broken "Dice" is kept aside by its own
                      // load)
    }
    bool movedAll = true;
    std::map<TypeResource, bool> replaced;
    for (const nlohmann::json& die : dice->at("Available")) {
        if (!die.is_object() || !die.contains("CurrentExp")) {
            continue;  // no experience to move
        }
        int id = 0;
        int experience = 0;
        try {
            id = engine::save::ReadMember<int>(die, "Id");
            experience = engine::save::ReadMember<int>(die, "CurrentExp");
        } catch (const engine::save::SaveReadError&) {
            // Both members are read before the record is touched, so this die adds nothing, and
            // the false result makes Migrate keep "Dice" aside.
            movedAll = false;
            continue;
        }
        const Runeclash::Data::DiceIdAndAvailableLevel* entry = nullptr;
        for (const auto& candidate : _gameBalance->DiceIds) {
            if (candidate.Id == id) {
                entry = &candidate;
                break;
            }
        }
        // The colour comes from the first config alone, so an entry without a usable one is
        // treated like an unknown id.
        if (entry == nullptr || entry->DiceConfigs.empty() || entry->DiceConfigs.front() == nullptr) {
            movedAll = false;  // a die the balance no longer knows: its colour is unknown
            continue;
        }
        experience = std::max(experience, 0);
        const TypeResource colour = entry->DiceConfigs.front()->TypeResource();
        int& amount = record.Resources[colour];
        // The first die of a colour overwrites the stored amount and later ones add to it. With 70
        // stored and two dice holding 30 and 20, the amount goes from 70 to 30 to 50.
        if (!replaced[colour]) {
            amount = experience;  // replaces what the currency held before
            replaced[colour] = true;
        } else {
            // Summed in long long because int overflow is undefined. Both terms are at least 0
            // here, so a cap at INT_MAX is enough.
            const long long sum = static_cast<long long>(amount) + experience;
            amount = sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
        }
    }
    return movedAll;
}

}  // namespace Velto::Runeclash::Saves::Repositories
