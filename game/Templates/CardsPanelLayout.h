#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

// The authored numbers of the card panel (assets/ui/cards_panel.json): the card size, the scale and the row
// spacing for an offer of 1, 2 and 3 cards, the titles and the timings. The defaults are the shipped file's.
struct CardsPanelLayout {
    static constexpr int kSlotCount = 3;
    static constexpr const char* kFile = "ui/cards_panel.json";

    glm::vec2 cardSize{320.0f, 540.0f};
    std::vector<glm::vec3> scales{glm::vec3(1.2f), glm::vec3(1.1f), glm::vec3(1.0f)};
    std::vector<float> spacings{0.0f, 90.0f, 28.0f};
    std::string firstTittle = "Choose your first die";
    std::string defaultTittle = "Choose an upgrade";
    std::string takeAllLabel = "TAKE ALL";
    float delayShowAnimations = 0.5f;
    float panelFadeDuration = 0.3f;
    float cardFadeDuration = 0.25f;

    // Fields left out keep their defaults. A value of the wrong kind or out of range raises
    // std::invalid_argument naming the file, the field and the value.
    static CardsPanelLayout FromJson(const nlohmann::json& json, const std::string& file = kFile);
    // The file under the assets folder; the defaults when the folder has none. A file that cannot be parsed
    // raises std::invalid_argument naming it.
    static CardsPanelLayout LoadFromAssets(const std::filesystem::path& assetsDir);
};
