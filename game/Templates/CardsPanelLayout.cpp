#include "game/Templates/CardsPanelLayout.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/Templates/AuthoredJsonFile.h"

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& field, const nlohmann::json& value,
                       const std::string& why) {
    throw std::invalid_argument(file + ": field \"" + field + "\" = " + value.dump() + " " + why);
}

float Number(const nlohmann::json& json, const std::string& file, const std::string& field, float low) {
    if (!json.is_number()) {
        Fail(file, field, json, "is not a number");
    }
    const float value = json.get<float>();
    if (!(value >= low)) {
        Fail(file, field, json, "is below " + std::to_string(low));
    }
    return value;
}

std::string Text(const nlohmann::json& json, const std::string& file, const std::string& field) {
    if (!json.is_string()) {
        Fail(file, field, json, "is not a text");
    }
    return json.get<std::string>();
}

}  // namespace

CardsPanelLayout CardsPanelLayout::FromJson(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) {
        Fail(file, "(root)", json, "is not an object");
    }
    CardsPanelLayout layout;
    if (const auto it = json.find("cardSize"); it != json.end()) {
        if (!it->is_array() || it->size() != 2) {
            Fail(file, "cardSize", *it, "is not two numbers");
        }
        layout.cardSize = {Number((*it)[0], file, "cardSize[0]", 1.0f),
                           Number((*it)[1], file, "cardSize[1]", 1.0f)};
    }
    if (const auto it = json.find("scales"); it != json.end()) {
        if (!it->is_array() || it->size() != kSlotCount) {
            Fail(file, "scales", *it, "is not one scale for each of 1 to 3 cards");
        }
        layout.scales.clear();
        for (std::size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& s = (*it)[i];
            const std::string field = "scales[" + std::to_string(i) + "]";
            if (!s.is_array() || s.size() != 3) {
                Fail(file, field, s, "is not three numbers");
            }
            layout.scales.emplace_back(Number(s[0], file, field, 0.01f), Number(s[1], file, field, 0.01f),
                                       Number(s[2], file, field, 0.01f));
        }
    }
    if (const auto it = json.find("spacings"); it != json.end()) {
        if (!it->is_array() || it->size() != kSlotCount) {
            Fail(file, "spacings", *it, "is not one spacing for each of 1 to 3 cards");
        }
        layout.spacings.clear();
        for (std::size_t i = 0; i < it->size(); ++i) {
            layout.spacings.push_back(Number((*it)[i], file, "spacings[" + std::to_string(i) + "]", 0.0f));
        }
    }
    if (const auto it = json.find("firstTittle"); it != json.end()) {
        layout.firstTittle = Text(*it, file, "firstTittle");
    }
    if (const auto it = json.find("defaultTittle"); it != json.end()) {
        layout.defaultTittle = Text(*it, file, "defaultTittle");
    }
    if (const auto it = json.find("takeAllLabel"); it != json.end()) {
        layout.takeAllLabel = Text(*it, file, "takeAllLabel");
    }
    if (const auto it = json.find("delayShowAnimations"); it != json.end()) {
        layout.delayShowAnimations = Number(*it, file, "delayShowAnimations", 0.0f);
    }
    if (const auto it = json.find("panelFadeDuration"); it != json.end()) {
        layout.panelFadeDuration = Number(*it, file, "panelFadeDuration", 0.0f);
    }
    if (const auto it = json.find("cardFadeDuration"); it != json.end()) {
        layout.cardFadeDuration = Number(*it, file, "cardFadeDuration", 0.0f);
    }
    return layout;
}

CardsPanelLayout CardsPanelLayout::LoadFromAssets(const std::filesystem::path& assetsDir) {
    const std::filesystem::path path = assetsDir / kFile;
    std::error_code error;
    if (assetsDir.empty() || !std::filesystem::exists(path, error)) {
        return {};
    }
    return FromJson(AuthoredJsonFile::Read(path), path.string());
}
