/*
 * Reads the card panel's layout from JSON on top of the defaults of a new CardsPanelLayout.
 * LoadFromAssets finds and reads the file, and FromJson then checks it key by key. An absent key
 * keeps its default, an unknown key is passed over, and a wrong value throws, so no half-read
 * layout gets out.
 */
#include "game/Templates/CardsPanelLayout.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/Templates/AuthoredJsonFile.h"

namespace {

using Fields = AuthoredJsonFile;

}  // namespace

CardsPanelLayout CardsPanelLayout::FromJson(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) {
        Fields::Fail(file, "(root)", json, "is not an object");
    }
    CardsPanelLayout layout;
    if (const auto it = json.find("cardSize"); it != json.end()) {
        // The length is checked before any element is used, since indexing a const JSON array past
        // its end is undefined.
        if (!it->is_array() || it->size() != 2) {
            Fields::Fail(file, "cardSize", *it, "is not two numbers");
        }
        layout.cardSize = {Fields::Number((*it)[0], file, "cardSize[0]", 1.0f),
                           Fields::Number((*it)[1], file, "cardSize[1]", 1.0f)};
    }
    if (const auto it = json.find("scales"); it != json.end()) {
        if (!it->is_array() || it->size() != kSlotCount) {
            Fields::Fail(file, "scales", *it, "is not one scale for each of 1 to 3 cards");
        }
        // The defaults have to go first, or the entries from the file would be added behind them.
        // Entry i is the scale for i + 1 cards.
        layout.scales.clear();
        for (std::size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& s = (*it)[i];
            const std::string field = "scales[" + std::to_string(i) + "]";
            if (!s.is_array() || s.size() != 3) {
                Fields::Fail(file, field, s, "is not three numbers");
            }
            // The bound keeps scales above zero. The message names the entry, not the axis: a
            // second entry of [0, 1, 1] gives `field "scales[1]" = 0 is below 0.010000`.
            layout.scales.emplace_back(Fields::Number(s[0], file, field, 0.01f),
                                       Fields::Number(s[1], file, field, 0.01f),
                                       Fields::Number(s[2], file, field, 0.01f));
        }
    }
    if (const auto it = json.find("spacings"); it != json.end()) {
        if (!it->is_array() || it->size() != kSlotCount) {
            Fields::Fail(file, "spacings", *it, "is not one spacing for each of 1 to 3 cards");
        }
        layout.spacings.clear();
        for (std::size_t i = 0; i < it->size(); ++i) {
            // A spacing of 0 is allowed and a negative one is refused.
            layout.spacings.push_back(
                Fields::Number((*it)[i], file, "spacings[" + std::to_string(i) + "]", 0.0f));
        }
    }
    if (const auto it = json.find("firstTittle"); it != json.end()) {
        layout.firstTittle = Fields::Text(*it, file, "firstTittle");
    }
    if (const auto it = json.find("defaultTittle"); it != json.end()) {
        layout.defaultTittle = Fields::Text(*it, file, "defaultTittle");
    }
    if (const auto it = json.find("takeAllLabel"); it != json.end()) {
        layout.takeAllLabel = Fields::Text(*it, file, "takeAllLabel");
    }
    if (const auto it = json.find("delayShowAnimations"); it != json.end()) {
        layout.delayShowAnimations = Fields::Number(*it, file, "delayShowAnimations", 0.0f);
    }
    if (const auto it = json.find("panelFadeDuration"); it != json.end()) {
        layout.panelFadeDuration = Fields::Number(*it, file, "panelFadeDuration", 0.0f);
    }
    if (const auto it = json.find("cardFadeDuration"); it != json.end()) {
        layout.cardFadeDuration = Fields::Number(*it, file, "cardFadeDuration", 0.0f);
    }
    return layout;
}

CardsPanelLayout CardsPanelLayout::LoadFromAssets(const std::filesystem::path& assetsDir) {
    const std::filesystem::path path = assetsDir / kFile;
    std::error_code error;
    // An absent file is normal and gives the defaults, while one that exists but cannot be read or
    // parsed throws from Read. The error code overload makes a failed lookup count as absent
    // instead of throwing. The test for an empty directory matters because the path would
    // otherwise be looked up from the working directory.
    if (assetsDir.empty() || !std::filesystem::exists(path, error)) {
        return {};
    }
    return FromJson(AuthoredJsonFile::Read(path), path.string());
}
