#pragma once

// The dice's colours as the balance gives them, and a count of the pixels of a listed rectangle that show
// one: what the card screen's checks look for in a card.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/PngFile.h"
#include "tests/scripts/ScriptedProcess.h"

namespace screenshot_checks {

// Each die's effect colour in the first era, from the balance's dice folder.
inline std::vector<std::array<int, 3>> DieColours(const std::filesystem::path& assets) {
    std::vector<std::array<int, 3>> colours;
    const std::filesystem::path dice = assets / "balance" / "dice";
    if (!std::filesystem::is_directory(dice)) {
        return colours;
    }
    for (const auto& folder : std::filesystem::directory_iterator(dice)) {
        std::ifstream file(folder.path() / "era1.json");
        if (!file) {
            continue;
        }
        const nlohmann::json era = nlohmann::json::parse(file, nullptr, false);
        if (era.is_discarded() || !era.contains("ColorVFX")) {
            continue;
        }
        const auto& c = era["ColorVFX"];
        colours.push_back({static_cast<int>(c[0].get<double>() * 255.0),
                           static_cast<int>(c[1].get<double>() * 255.0),
                           static_cast<int>(c[2].get<double>() * 255.0)});
    }
    return colours;
}

// Pixels in the rectangle (window pixels from the top left) that show a die's colour, lit or shaded a little;
// every second pixel of every second row is looked at.
inline int DieColourPixels(const engine::render::Image& image, const scripted::Listed& r,
                           const std::vector<std::array<int, 3>>& colours) {
    int count = 0;
    for (int y = std::max(0, r.y); y < std::min(image.height, r.y + r.height); y += 2) {
        for (int x = std::max(0, r.x); x < std::min(image.width, r.x + r.width); x += 2) {
            const auto p = image.Pixel(x, y);
            for (const auto& c : colours) {
                bool near = false;
                for (const double k : {0.7, 0.85, 1.0}) {
                    near = near || (std::abs(p.r - c[0] * k) <= 40 && std::abs(p.g - c[1] * k) <= 40 &&
                                    std::abs(p.b - c[2] * k) <= 40);
                }
                if (near) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

}  // namespace screenshot_checks
