/*
 * Turns the spell book's JSON into a checked configuration and answers lookups on it. FromJson
 * reads the closed background, then the sprite entries in file order, then checks that no category
 * was left out; the first problem ends the load through Fail. The entry order survives in
 * _sprites, where GetOrderId reads it back as an index, while GetSprites goes through a map of
 * pointers into that same vector.
 */
#include "game/Skills/SkillBookSlotConfig.h"

#include <array>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Velto::Velto_Runeclash::Skills {

namespace {

// FromJson uses this list both to resolve names and to check completeness. A new category needs an
// entry here and a case in CategoryName, or its name is refused in the file.
constexpr std::array<SkillCategoryType, 6> kCategories{SkillCategoryType::General, SkillCategoryType::Orange,
                                                       SkillCategoryType::Yellow,  SkillCategoryType::Green,
                                                       SkillCategoryType::Blue,    SkillCategoryType::Purple};

// Writes the value as JSON, so a text keeps its quotes: field "sprites[2].category" = "Pink" is no
// skill category.
[[noreturn]] void Fail(const std::string& file, const std::string& field, const nlohmann::json& value,
                       const std::string& why) {
    throw std::invalid_argument(file + ": field \"" + field + "\" = " + value.dump() + " " + why);
}

// The key is what gets looked up; field is only the full path shown in errors. An absent optional
// key gives an empty text, but a key that is present must hold a string, so an explicit null is
// refused even when optional.
std::string Text(const nlohmann::json& json, const std::string& key, const std::string& file,
                 const std::string& field, bool required) {
    const auto it = json.find(key);
    if (it == json.end()) {
        if (required) {
            Fail(file, field, nullptr, "is missing");
        }
        return {};
    }
    if (!it->is_string()) {
        Fail(file, field, *it, "is not a text");
    }
    return it->get<std::string>();
}

}  // namespace

// These names are also the spellings FromJson accepts, so changing one changes the file format.
std::string SkillBookSlotConfig::CategoryName(SkillCategoryType category) {
    switch (category) {
        case SkillCategoryType::General:
            return "General";
        case SkillCategoryType::Orange:
            return "Orange";
        case SkillCategoryType::Yellow:
            return "Yellow";
        case SkillCategoryType::Green:
            return "Green";
        case SkillCategoryType::Blue:
            return "Blue";
        case SkillCategoryType::Purple:
            return "Purple";
    }
    return "Unknown";
}

const SpellBookSlotData& SkillBookSlotConfig::GetSprites(SkillCategoryType category) const {
    if (!_mapBuilt) {
        // Built in a local map first: a duplicate throws with _spriteMap and _mapBuilt untouched,
        // and the next call checks again.
        std::map<SkillCategoryType, const SpellBookSlotData*> built;
        for (const SpellBookSlotData& data : _sprites) {
            if (!built.emplace(data.SpellCategoryType, &data).second) {
                throw std::invalid_argument("SkillBookSlotConfig: two sprite entries for skill category " +
                                            std::to_string(static_cast<int>(data.SpellCategoryType)));
            }
        }
        // The map points at elements of _sprites, so that vector must stay unchanged from the
        // first lookup on.
        _spriteMap = std::move(built);
        _mapBuilt = true;
    }
    const auto found = _spriteMap.find(category);
    if (found == _spriteMap.end()) {
        throw std::out_of_range("SkillBookSlotConfig: no sprites for skill category " +
                                std::to_string(static_cast<int>(category)));
    }
    return *found->second;
}

int SkillBookSlotConfig::GetOrderId(SkillCategoryType category) const {
    // With entries listed as Blue, General, ..., General gives 1 and Blue 0.
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        if (_sprites[i].SpellCategoryType == category) {
            return static_cast<int>(i);
        }
    }
    throw std::invalid_argument("Type " + CategoryName(category) + " not found");
}

SkillBookSlotConfig SkillBookSlotConfig::FromJson(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) {
        Fail(file, "(root)", json, "is not an object");
    }
    SkillBookSlotConfig config;
    config._closedBg = Text(json, "closedBg", file, "closedBg", true);
    const auto sprites = json.find("sprites");
    if (sprites == json.end() || !sprites->is_array()) {
        // An absent list has no value to dereference, so it is reported as null.
        Fail(file, "sprites", sprites == json.end() ? nlohmann::json() : *sprites, "is not a list");
    }
    std::set<SkillCategoryType> seen;
    for (std::size_t i = 0; i < sprites->size(); ++i) {
        const nlohmann::json& entry = (*sprites)[i];
        const std::string field = "sprites[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            Fail(file, field, entry, "is not an object");
        }
        const std::string name = Text(entry, "category", file, field + ".category", true);
        SpellBookSlotData data;
        bool known = false;
        // The comparison is exact, so "blue" does not match "Blue".
        for (const SkillCategoryType category : kCategories) {
            if (CategoryName(category) == name) {
                data.SpellCategoryType = category;
                known = true;
            }
        }
        if (!known) {
            Fail(file, field + ".category", name, "is no skill category");
        }
        // Stops a repeated category at load, before GetSprites could meet it on its first lookup.
        if (!seen.insert(data.SpellCategoryType).second) {
            Fail(file, field + ".category", name, "is listed twice");
        }
        // The one sprite an entry may leave out; it then stays an empty text.
        data.CubeImg = Text(entry, "cubeImg", file, field + ".cubeImg", false);
        data.EnabledBg = Text(entry, "enabledBg", file, field + ".enabledBg", true);
        data.CircleBorder = Text(entry, "circleBorder", file, field + ".circleBorder", true);
        data.StarsBg = Text(entry, "starsBg", file, field + ".starsBg", true);
        data.BattleCardBg = Text(entry, "battleCardBg", file, field + ".battleCardBg", true);
        config._sprites.push_back(std::move(data));
    }
    // The entries are known and distinct by now, so passing this loop means each category is there
    // once. The first absent one in kCategories order is named.
    for (const SkillCategoryType category : kCategories) {
        if (seen.count(category) == 0) {
            Fail(file, "sprites", CategoryName(category), "is missing that category");
        }
    }
    return config;
}

}  // namespace Velto::Velto_Runeclash::Skills
