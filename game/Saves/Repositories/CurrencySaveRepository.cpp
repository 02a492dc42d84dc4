#include "game/Saves/Repositories/CurrencySaveRepository.h"

#include <climits>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/di/ArgumentNullException.h"
#include "engine/save/JsonValue.h"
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
    CurrencySaveData record;
    if (ReadRecord(kKey, GetDefault(), record) == ReadResult::Absent) {
        return record;
    }
    return Migrate(record);
}

void CurrencySaveRepository::Save(const CurrencySaveData& record) {
    Manager().Save(kKey, record);
}

CurrencySaveData CurrencySaveRepository::GetDefault() const {
    return CurrencySaveData::Default();
}

CurrencySaveData CurrencySaveRepository::Migrate(CurrencySaveData record) const {
    ThrowIfNewer(record.CurrentVersion, CurrencySaveData::DataVersion);
    if (record.CurrentVersion == 0) {
        ReadMapsAgain(ParseRawText(), record);
        record.CurrentVersion = 1;
    }
    if (record.CurrentVersion == 1) {
        record.CurrentVersion = 2;
        const nlohmann::json root = ParseRawText();
        ReadMapsAgain(root, record);
        for (const TypeResource type : TypeResourceJson::All()) {
            record.Resources.try_emplace(type, 0);
            record.LastAddedValue.try_emplace(type);
        }
        try {
            MoveDiceExperience(root, record);
        } catch (const std::exception&) {
            // An old dice layout that cannot be read ends the move there; what was moved stays.
        }
    }
    return record;
}

void CurrencySaveRepository::ReadMapsAgain(const nlohmann::json& root, CurrencySaveData& record) const {
    const nlohmann::json* value = FindValue(root, kKey);
    if (value == nullptr || !value->is_object()) {
        return;
    }
    if (value->contains("Resources")) {
        record.Resources = TypeResourceJson::AmountsFromJson(value->at("Resources"));
    }
    if (value->contains("LastAddedValue")) {
        record.LastAddedValue = TypeResourceJson::HistoriesFromJson(value->at("LastAddedValue"));
    }
}

// Each die of the old layout carried its own experience. The colour now holds it: the sum over the
// colour's dice, so that two dice of one colour lose none of the player's experience.
void CurrencySaveRepository::MoveDiceExperience(const nlohmann::json& root, CurrencySaveData& record) const {
    const nlohmann::json* dice = FindValue(root, kDiceKey);
    if (dice == nullptr) {
        throw std::out_of_range("No dice entry in the save");
    }
    const nlohmann::json& available = dice->at("Available");
    if (!available.is_array()) {
        throw std::out_of_range("The dice entry holds no list of dice");
    }
    std::map<TypeResource, bool> replaced;
    for (const nlohmann::json& die : available) {
        const int id = engine::save::ReadMember<int>(die, "Id");
        const int experience = engine::save::ReadMember<int>(die, "CurrentExp");
        const Runeclash::Data::DiceIdAndAvailableLevel* entry = nullptr;
        for (const auto& candidate : _gameBalance->DiceIds) {
            if (candidate.Id == id) {
                entry = &candidate;
                break;
            }
        }
        if (entry == nullptr || entry->DiceConfigs.empty() || entry->DiceConfigs.front() == nullptr) {
            throw std::out_of_range("Dice config with Id = " + std::to_string(id) + " not found");
        }
        const TypeResource colour = entry->DiceConfigs.front()->TypeResource();
        int& amount = record.Resources[colour];
        if (!replaced[colour]) {
            amount = experience;  // replaces what the currency held before
            replaced[colour] = true;
        } else {
            const long long sum = static_cast<long long>(amount) + experience;
            amount = sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
        }
    }
}

}  // namespace Velto::Runeclash::Saves::Repositories
