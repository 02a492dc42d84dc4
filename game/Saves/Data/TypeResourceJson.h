#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/Skills/Currency/TypeResource.h"

namespace engine::save {
class MemberReader;
}

namespace Velto::Runeclash::Saves::Data {

// How the save file spells currencies: by name ("Rubin", "Gold", ...) as object keys. Reads also take
// the decimal number of the currency ("0" to "5"); keys naming no currency are skipped.
class TypeResourceJson {
public:
    using TypeResource = Velto_Runeclash::Skills::TypeResource;

    static const std::vector<TypeResource>& All();
    static std::string Name(TypeResource type);
    static std::optional<TypeResource> Parse(const std::string& text);

    static nlohmann::json AmountsToJson(const std::map<TypeResource, int>& amounts);
    static std::map<TypeResource, int> AmountsFromJson(const nlohmann::json& json);
    static nlohmann::json HistoriesToJson(const std::map<TypeResource, std::vector<int>>& histories);
    static std::map<TypeResource, std::vector<int>> HistoriesFromJson(const nlohmann::json& json);
    // The same reads that keep what they can: an unreadable amount is 0, an unreadable change or history
    // is left out, and a value that is no map gives an empty one; each marks the read damaged.
    static std::map<TypeResource, int> AmountsFromJson(const nlohmann::json& json,
                                                       engine::save::MemberReader& reader);
    static std::map<TypeResource, std::vector<int>> HistoriesFromJson(const nlohmann::json& json,
                                                                      engine::save::MemberReader& reader);
};

}  // namespace Velto::Runeclash::Saves::Data
