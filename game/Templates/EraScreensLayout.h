#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The authored data of the lobby, the era change and the settings screen (assets/ui/era_screens.json): the
// islands and their sprites, the stage bar's cell sprites (left, middle and right cells, each passed,
// current and later), each era's tower, people and description, the "NEW AGE" pack of one sprite per era
// for each die, and the settings screen's rows.
struct EraScreensLayout {
    static constexpr const char* kFile = "ui/era_screens.json";

    struct Island {
        std::string activeSprite;
        std::string lockedSprite;
    };
    struct Era {
        std::string tower;
        std::string people;
        std::string description;
    };
    enum class RowKind { Slider, Toggle };
    struct SettingsRow {
        std::string key;
        std::string title;
        RowKind kind = RowKind::Toggle;
    };
    using CellSprites = std::array<std::string, 3>;

    std::vector<Island> islands;
    CellSprites leftCell;
    CellSprites middleCell;
    CellSprites rightCell;
    std::vector<Era> eras;
    // One per die of the configuration, in its order; each holds one sprite per era.
    std::vector<std::vector<std::string>> packs;
    std::vector<SettingsRow> settingsRows;

    // The layout the game ships with, for a folder that lacks the file.
    static EraScreensLayout BuiltIn();
    // Refused with std::invalid_argument naming the file, the field and the value: fewer islands, eras or
    // sprites of a pack than `eraCount`, fewer packs than `diceCount`, a cell set without three sprites, a
    // settings row whose key is no setting or whose kind is unlike its setting's type ("slider" for the
    // volumes, "toggle" for the switches), a value of the wrong kind.
    static EraScreensLayout FromJson(const nlohmann::json& json, int eraCount, int diceCount,
                                     const std::string& file = kFile);
    static EraScreensLayout LoadFromAssets(const std::filesystem::path& assetsDir, int eraCount,
                                           int diceCount);
};
