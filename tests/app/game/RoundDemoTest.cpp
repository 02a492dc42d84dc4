/*
 * Plays the round demo and checks where its save lands: nothing in the player's folder, something
 * in a data folder when one is given. The PlayerFolder must be built before Run, since its
 * constructor makes the redirect.
 */
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "PlayerFolder.h"
#include "app/game/RoundDemo.h"
#include "support/TempFolder.h"

namespace {

using runeclash::RoundDemo;

RoundDemo::Options Demo() {
    RoundDemo::Options options;
    options.seconds = 12.0f;  // one won round and the next started
    options.battleSeconds = 4.0f;
    options.assetsDir = RUNECLASH_SOURCE_DIR "/assets";
    return options;
}

TEST(RoundDemoTest, TheDemosWinsNeverReachThePlayersSave) {
    PlayerFolder player;
    std::ostringstream out;
    ASSERT_EQ(RoundDemo::Run(Demo(), out), 0) << out.str();
    // Shows that a round was really won, so the empty folder below means the win was not saved
    // there.
    EXPECT_NE(out.str().find("The enemy tower falls"), std::string::npos) << out.str();
    EXPECT_TRUE(std::filesystem::is_empty(player.Path()));
}

TEST(RoundDemoTest, AGivenFolderKeepsTheDemosSave) {
    PlayerFolder player;
    TempFolder given;
    RoundDemo::Options options = Demo();
    options.dataDir = given.Path();
    std::ostringstream out;
    ASSERT_EQ(RoundDemo::Run(options, out), 0) << out.str();
    EXPECT_FALSE(std::filesystem::is_empty(given.Path()));
    EXPECT_TRUE(std::filesystem::is_empty(player.Path()));
}

}  // namespace
