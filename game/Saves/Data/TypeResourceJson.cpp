/*
 * Translates currency maps to and from JSON objects whose keys are currency names. Writing goes
 * through Name and reading through Parse, and both rest on the one name table. The reads come in
 * two kinds: those without a MemberReader throw SaveReadError on a value of the wrong shape, and
 * those with one mark the damage and carry on.
 */
#include "game/Saves/Data/TypeResourceJson.h"

#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"
#include "engine/save/MemberReader.h"
#include "engine/save/SaveReadError.h"

namespace Velto::Runeclash::Saves::Data {

namespace {

using Velto_Runeclash::Skills::TypeResource;

// Indexed by the numeric value of TypeResource, so the order must follow the enumerators: Name and
// Parse cast straight between index and currency. A new currency needs an entry here and in All().
constexpr std::array<const char*, 6> kNames = {"Rubin", "Gold", "Blue", "Green", "Purple", "Yellow"};

// items() also walks arrays, with the positions as keys. Without this check the array [5, 7] would
// be read as Rubin 5 and Gold 7, since Parse takes "0" and "1".
void RequireObject(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw engine::save::SaveReadError(std::string("expected a map of currencies, found ") +
                                          json.type_name());
    }
}

}  // namespace

const std::vector<TypeResource>& TypeResourceJson::All() {
    static const std::vector<TypeResource> all = {TypeResource::Rubin,  TypeResource::Gold,
                                                  TypeResource::Blue,   TypeResource::Green,
                                                  TypeResource::Purple, TypeResource::Yellow};
    return all;
}

std::string TypeResourceJson::Name(TypeResource type) {
    const auto index = static_cast<std::size_t>(type);
    // A value past the table gives its decimal number instead of reading outside the array.
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(type));
}

std::optional<TypeResource> TypeResourceJson::Parse(const std::string& text) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (text == kNames[i]) {
            return static_cast<TypeResource>(i);
        }
    }
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number within the table: "3" gives Green, while "3x" stops before
    // the end, "6" is out of range and an empty text is an error.
    if (error == std::errc() && end == text.data() + text.size() && number >= 0 &&
        number < static_cast<int>(kNames.size())) {
        return static_cast<TypeResource>(number);
    }
    return std::nullopt;
}

nlohmann::json TypeResourceJson::AmountsToJson(const std::map<TypeResource, int>& amounts) {
    // Starts as an object so that an empty map is written as {} and not as null, which
    // RequireObject would refuse.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [type, amount] : amounts) {
        json[Name(type)] = amount;
    }
    return json;
}

std::map<TypeResource, int> TypeResourceJson::AmountsFromJson(const nlohmann::json& json) {
    RequireObject(json);
    std::map<TypeResource, int> amounts;
    for (const auto& [key, value] : json.items()) {
        if (const auto type = Parse(key)) {
            // Values under unknown keys are not read, so they cannot fail the load. Keys come in
            // sorted order and a later one overwrites: with both "0" and "Rubin" present, the
            // amount under "Rubin" stays.
            amounts[*type] = engine::save::ReadAs<int>(value);
        }
    }
    return amounts;
}

nlohmann::json TypeResourceJson::HistoriesToJson(const std::map<TypeResource, std::vector<int>>& histories) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [type, history] : histories) {
        json[Name(type)] = history;
    }
    return json;
}

std::map<TypeResource, std::vector<int>> TypeResourceJson::HistoriesFromJson(const nlohmann::json& json) {
    RequireObject(json);
    std::map<TypeResource, std::vector<int>> histories;
    for (const auto& [key, value] : json.items()) {
        const auto type = Parse(key);
        if (!type) {
            continue;
        }
        if (!value.is_array()) {
            throw engine::save::SaveReadError("expected an array of changes for " + key);
        }
        // Two spellings of one currency share this vector, so their changes are joined, not
        // replaced.
        std::vector<int>& history = histories[*type];
        for (const auto& change : value) {
            history.push_back(engine::save::ReadAs<int>(change));
        }
    }
    return histories;
}

std::map<TypeResource, int> TypeResourceJson::AmountsFromJson(const nlohmann::json& json,
                                                              engine::save::MemberReader& reader) {
    std::map<TypeResource, int> amounts;
    if (!json.is_object()) {
        reader.MarkDamaged();
        return amounts;
    }
    for (const auto& [key, value] : json.items()) {
        if (const auto type = Parse(key)) {
            amounts[*type] = reader.Value(value, 0);
        }
    }
    return amounts;
}

std::map<TypeResource, std::vector<int>> TypeResourceJson::HistoriesFromJson(
    const nlohmann::json& json, engine::save::MemberReader& reader) {
    std::map<TypeResource, std::vector<int>> histories;
    if (!json.is_object()) {
        reader.MarkDamaged();
        return histories;
    }
    for (const auto& [key, value] : json.items()) {
        const auto type = Parse(key);
        if (!type) {
            continue;
        }
        // Created before the array check, so a known currency with a broken history is still
        // present, with an empty list.
        std::vector<int>& history = histories[*type];
        if (!value.is_array()) {
            reader.MarkDamaged();
            continue;
        }
        for (const auto& change : value) {
            if (const std::optional<int> read = reader.TryValue<int>(change)) {
                history.push_back(*read);
            }
        }
    }
    return histories;
}

}  // namespace Velto::Runeclash::Saves::Data
