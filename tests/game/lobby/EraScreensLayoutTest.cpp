/*
 * Checks the loading of the era screens' layout from JSON. The shipped file must load with the
 * expected numbers of eras and dice and agree with the layout built into the code, and copies of
 * it damaged in one place must be refused with an error naming file and field. Both halves start
 * from the same helper, so an edit to the shipped file reaches all of these tests.
 */
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/Templates/AuthoredJsonFile.h"
#include "game/Templates/EraScreensLayout.h"

namespace {

// Passed to FromJson as the sizes to hold the file to: one island and one era entry per era, one
// pack per die, and in each pack one sprite per era.
constexpr int kEras = 4;
constexpr int kDice = 5;

nlohmann::json Shipped() {
    // The path is built from the source directory set at compile time, so the working directory of
    // the test run does not matter.
    return AuthoredJsonFile::Read(std::filesystem::path(RUNECLASH_SOURCE_DIR) / "assets" /
                                  EraScreensLayout::kFile);
}

TEST(EraScreensLayoutTest, TheShippedFileHoldsEveryEraDieAndSettingsRow) {
    const EraScreensLayout layout = EraScreensLayout::FromJson(Shipped(), kEras, kDice);
    EXPECT_EQ(layout.islands.size(), 4u);
    EXPECT_EQ(layout.eras.size(), 4u);
    ASSERT_EQ(layout.packs.size(), 5u);
    for (const auto& pack : layout.packs) {
        EXPECT_EQ(pack.size(), 4u);
    }
    std::vector<std::string> keys;
    for (const auto& row : layout.settingsRows) {
        keys.push_back(row.key);
    }
    // The order counts as well as the names, since the checks below and the refusal cases address
    // rows by index.
    EXPECT_EQ(keys, (std::vector<std::string>{"SoundVolume", "MusicVolume", "OnSounds", "OnMusic",
                                              "OnVibration", "OnDamageText", "OnHealthbars"}));
    EXPECT_EQ(layout.settingsRows[0].kind, EraScreensLayout::RowKind::Slider);
    EXPECT_EQ(layout.settingsRows[3].kind, EraScreensLayout::RowKind::Toggle);
}

// The same data exists in code and in the file, so a change to the packs, cells or eras of one has
// to be made in the other.
TEST(EraScreensLayoutTest, TheBuiltInLayoutIsTheShippedOne) {
    const EraScreensLayout shipped = EraScreensLayout::FromJson(Shipped(), kEras, kDice);
    const EraScreensLayout builtIn = EraScreensLayout::BuiltIn();
    EXPECT_EQ(builtIn.packs, shipped.packs);
    EXPECT_EQ(builtIn.leftCell, shipped.leftCell);
    EXPECT_EQ(builtIn.middleCell, shipped.middleCell);
    EXPECT_EQ(builtIn.rightCell, shipped.rightCell);
    // Stops the test on unequal sizes, because the loop indexes both lists.
    ASSERT_EQ(builtIn.eras.size(), shipped.eras.size());
    for (std::size_t i = 0; i < builtIn.eras.size(); ++i) {
        EXPECT_EQ(builtIn.eras[i].tower, shipped.eras[i].tower);
        EXPECT_EQ(builtIn.eras[i].description, shipped.eras[i].description);
    }
    ASSERT_EQ(builtIn.settingsRows.size(), shipped.settingsRows.size());
}

// One way to spoil a valid layout: change edits the parsed JSON in place, and field is the path
// that the error must give, such as packs[2].
struct Refusal {
    std::string name;
    std::function<void(nlohmann::json&)> change;
    std::string field;
};

class EraScreensLayoutRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(EraScreensLayoutRefusalTest, IsRefusedNamingTheFieldAndTheFile) {
    // A fresh copy for each case, valid but for the one change, so the refusal can be put down to
    // it.
    nlohmann::json json = Shipped();
    GetParam().change(json);
    try {
        EraScreensLayout::FromJson(json, kEras, kDice, "era_screens.json");
        FAIL() << "accepted";
    } catch (const std::invalid_argument& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("era_screens.json"), std::string::npos) << text;
        // The quotes are part of the search: an error about "packs[2]" does not pass for one about
        // "packs".
        EXPECT_NE(text.find("\"" + GetParam().field + "\""), std::string::npos) << text;
    }
}

// Removing item 3 of four islands leaves three, one too few. The kind of a settings row is tied to
// its key: row 2 is OnSounds and refuses a slider, row 0 is SoundVolume and refuses a toggle. Case
// names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EraScreensLayoutRefusalTest,
    testing::Values(
        Refusal{"ThreeIslands", [](nlohmann::json& j) { j["islands"].erase(3); }, "islands"},
        Refusal{"ThreeEras", [](nlohmann::json& j) { j["eras"].erase(0); }, "eras"},
        Refusal{"FewerPacksThanDice", [](nlohmann::json& j) { j["packs"].erase(4); }, "packs"},
        Refusal{"APackShortOfAnEra", [](nlohmann::json& j) { j["packs"][2].erase(3); }, "packs[2]"},
        Refusal{"ACellSetOfTwo", [](nlohmann::json& j) { j["stageCells"]["middle"].erase(1); },
                "stageCells.middle"},
        Refusal{"AnUnknownKey", [](nlohmann::json& j) { j["settingsRows"][1]["key"] = "Volume"; },
                "settingsRows[1].key"},
        Refusal{"ASliderOnASwitch", [](nlohmann::json& j) { j["settingsRows"][2]["kind"] = "slider"; },
                "settingsRows[2].kind"},
        Refusal{"AToggleOnAVolume", [](nlohmann::json& j) { j["settingsRows"][0]["kind"] = "toggle"; },
                "settingsRows[0].kind"},
        Refusal{"AnUnknownKind", [](nlohmann::json& j) { j["settingsRows"][0]["kind"] = "knob"; },
                "settingsRows[0].kind"},
        Refusal{"ADescriptionThatIsNoText", [](nlohmann::json& j) { j["eras"][1]["description"] = 3; },
                "eras[1].description"},
        Refusal{"NoSettingsRows", [](nlohmann::json& j) { j.erase("settingsRows"); }, "settingsRows"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

}  // namespace
