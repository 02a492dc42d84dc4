/*
 * Runs ArenaCommand on fight files written to a temporary folder and checks its exit code and its
 * two output streams. One test plays a fight to the end, the other gives a unit name that doesn't
 * exist.
 */
#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlayerFolder.h"
#include "app/game/ArenaCommand.h"
#include "support/TempFolder.h"

namespace {

using runeclash::ArenaCommand;

ArenaCommand::Options Arena(const std::filesystem::path& file) {
    ArenaCommand::Options options;
    options.assetsDir = RUNECLASH_SOURCE_DIR "/assets";
    options.arenaFile = file;
    options.seconds = 120.0f;
    return options;
}

// Opening the fight's skills saves the spell book at once: the player's folder must not be that save.
TEST(ArenaCommandTest, AFightWithSkillsPrintsItsWinnerAndLeavesThePlayersSaveAlone) {
    // Made before the run, so that anything the fight saves for the player would land in a folder
    // the test can look into.
    PlayerFolder player;
    TempFolder folder;
    const auto file = folder.Path() / "fight.json";
    TempFolder::Write(file, R"({"HealthEnemyTower": 40, "HealthPlayerTower": 5000,
        "Skills": [{"Type": 1, "Level": 2}],
        "EnemyWaves": [{"Units": [{"UnitPrefab": "EnemyCaveman", "Count": 1}]}],
        "PlayerWaves": [{"Units": [{"UnitPrefab": "BlueUnit1", "Count": 4}]}]})");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(ArenaCommand::Run(Arena(file), out, err), 0) << err.str();
    // Parsing all of the output also proves that nothing but one JSON document was printed.
    const auto result = nlohmann::json::parse(out.str());
    EXPECT_EQ(result.at("winner"), "Blue") << out.str();
    EXPECT_EQ(result.at("waves").at("Blue"), 1);
    // The last blow may take the tower below zero.
    EXPECT_LE(result.at("towerHealth").at("Red").get<float>(), 0.0f);
    EXPECT_TRUE(std::filesystem::is_empty(player.Path()));
}

TEST(ArenaCommandTest, AnUnusableFileIsRefusedByNameWithNothingPrinted) {
    PlayerFolder player;
    TempFolder folder;
    const auto file = folder.Path() / "fight.json";
    TempFolder::Write(file, R"({"EnemyWaves": [{"Units": [{"UnitPrefab": "Nobody", "Count": 1}]}]})");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ArenaCommand::Run(Arena(file), out, err), 2);
    EXPECT_TRUE(out.str().empty());
    // The message gives the field's place in the file, with indexes from 0, as well as the bad
    // value.
    EXPECT_NE(err.str().find("EnemyWaves[0].Units[0].UnitPrefab"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("\"Nobody\""), std::string::npos) << err.str();
}

}  // namespace
