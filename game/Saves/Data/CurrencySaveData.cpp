/*
 * Converts the currency record to and from JSON, leaving the per-currency maps to
 * TypeResourceJson. from_json builds the whole record from the JSON alone, while ReadMembers
 * passes a reader along and overwrites only the maps it finds.
 */
#include "game/Saves/Data/CurrencySaveData.h"

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"
#include "engine/save/MemberReader.h"
#include "game/Saves/Data/TypeResourceJson.h"

namespace Velto::Runeclash::Saves::Data {

CurrencySaveData CurrencySaveData::Default() {
    CurrencySaveData data;
    // Each currency gets an entry in both maps, so a fresh record has no gaps.
    for (const TypeResource type : TypeResourceJson::All()) {
        data.Resources[type] = 0;
        data.LastAddedValue[type] = {};
    }
    return data;
}

void to_json(nlohmann::json& json, const CurrencySaveData& data) {
    json = {{"CurrentVersion", data.CurrentVersion},
            {"Resources", TypeResourceJson::AmountsToJson(data.Resources)},
            {"LastAddedValue", TypeResourceJson::HistoriesToJson(data.LastAddedValue)}};
}

void from_json(const nlohmann::json& json, CurrencySaveData& data) {
    data.CurrentVersion = engine::save::ReadMemberOr(json, "CurrentVersion", 0);
    // A missing member gives an empty map, not the zero entries that Default would create.
    data.Resources = json.contains("Resources") ? TypeResourceJson::AmountsFromJson(json.at("Resources"))
                                                : std::map<CurrencySaveData::TypeResource, int>{};
    data.LastAddedValue = json.contains("LastAddedValue")
                              ? TypeResourceJson::HistoriesFromJson(json.at("LastAddedValue"))
                              : std::map<CurrencySaveData::TypeResource, std::vector<int>>{};
}

void ReadMembers(const nlohmann::json& json, CurrencySaveData& data, engine::save::MemberReader& reader) {
    data.CurrentVersion = reader.Member(json, "CurrentVersion", 0);
    // The version is already set at this point; with no object there are no members to look up,
    // and both maps keep what the caller put in them.
    if (!json.is_object()) {
        return;
    }
    if (json.contains("Resources")) {
        data.Resources = TypeResourceJson::AmountsFromJson(json.at("Resources"), reader);
    }
    if (json.contains("LastAddedValue")) {
        data.LastAddedValue = TypeResourceJson::HistoriesFromJson(json.at("LastAddedValue"), reader);
    }
}

}  // namespace Velto::Runeclash::Saves::Data
