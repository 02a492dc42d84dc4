#pragma once

#include <map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/Skills/Currency/TypeResource.h"

namespace engine::save {
class MemberReader;
}

namespace Velto::Runeclash::Saves::Data {

// The "ResourceControllerKey" record: the amount of each currency and its last changes.
struct CurrencySaveData {
    using TypeResource = Velto_Runeclash::Skills::TypeResource;
    static constexpr int DataVersion = 2;

    int CurrentVersion = DataVersion;
    std::map<TypeResource, int> Resources;
    std::map<TypeResource, std::vector<int>> LastAddedValue;  // oldest first, at most 5 each

    // Every currency at 0 with an empty history.
    static CurrencySaveData Default();

    friend bool operator==(const CurrencySaveData&, const CurrencySaveData&) = default;
};

void to_json(nlohmann::json& json, const CurrencySaveData& data);
void from_json(const nlohmann::json& json, CurrencySaveData& data);
// Reads what it can of a stored record over data (see ReadMembers of General): an unreadable amount is
// 0, an unreadable change is left out of its history.
void ReadMembers(const nlohmann::json& json, CurrencySaveData& data, engine::save::MemberReader& reader);

}  // namespace Velto::Runeclash::Saves::Data
