/*
 * Starts the whole game headless through the play command and checks what it leaves on disk: which
 * folder receives the save, when the stored level and dice change, which balance folder wins, and
 * how a held purchase is settled. Tests take their options from Headless(), run the game, then
 * read the save back as JSON. The fixture redirects the per-user folder through an environment
 * variable, which is shared by the whole process, so these tests must not run side by side on
 * threads.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlayerFolder.h"
#include "app/game/PlayCommand.h"
#include "engine/save/SaveStore.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;
using runeclash::PlayCommand;

class PlayCommandTest : public ::testing::Test {
protected:
    // A short headless run: long enough to boot and write the profile.
    static PlayCommand::Options Headless() {
        PlayCommand::Options options;
        options.headless = true;
        options.seconds = 0.5f;
        options.assetsDir = RUNECLASH_SOURCE_DIR "/assets";
        return options;
    }

    // A failed ASSERT returns from this helper alone, so the calling test still goes on to its own
    // checks.
    static void Play(const PlayCommand::Options& options) {
        std::ostringstream out;
        ASSERT_EQ(PlayCommand::Run(options, out), 0) << out.str();
    }

    // Empty text would make parse throw; a null json instead answers false to contains(), so the
    // test fails on its expectation.
    static json Save(const std::filesystem::path& folder) {
        const std::string text = TempFolder::Read(folder / engine::save::SaveStore::DefaultFileName);
        return text.empty() ? json() : json::parse(text);
    }

    // The const operator[] inserts nothing, so the save must already hold these keys. Ids keep
    // their stored order, which makes the comparisons order-sensitive.
    static std::vector<int> OwnedDice(const json& save) {
        std::vector<int> ids;
        for (const json& die : save["Dice"]["value"]["Available"]) {
            ids.push_back(die["Id"].get<int>());
        }
        return ids;
    }

    PlayerFolder _player;
};

TEST_F(PlayCommandTest, WithoutADataFolderTheGameKeepsItsSaveInThePlayersFolder) {
    EXPECT_EQ(PlayCommand::DataFolder({}), _player.Path());
    EXPECT_EQ(PlayCommand::DataFolder("/elsewhere"), "/elsewhere");
    Play(Headless());
    EXPECT_TRUE(Save(_player.Path()).contains("General")) << "no save in " << _player.Path();
}

TEST_F(PlayCommandTest, TheSavedLevelAndDiceChangeOnlyWhenAskedFor) {
    PlayCommand::Options first = Headless();
    first.level = 2;
    first.dice = std::vector<int>{1, 2};
    Play(first);
    json save = Save(_player.Path());
    EXPECT_EQ(save["General"]["value"]["CurrentLevel"], 2);
    EXPECT_EQ(OwnedDice(save), (std::vector<int>{1, 2}));

    // The next start, with neither option: the progress is the player's as it was left.
    Play(Headless());
    save = Save(_player.Path());
    EXPECT_EQ(save["General"]["value"]["CurrentLevel"], 2);
    EXPECT_EQ(OwnedDice(save), (std::vector<int>{1, 2}));
}

TEST_F(PlayCommandTest, AGivenDataFolderIsUsedAndThePlayersIsLeftAlone) {
    TempFolder elsewhere;
    PlayCommand::Options options = Headless();
    options.dataDir = elsewhere.Path();
    Play(options);
    EXPECT_TRUE(Save(elsewhere.Path()).contains("General"));
    EXPECT_TRUE(std::filesystem::is_empty(_player.Path()));
}

TEST_F(PlayCommandTest, TheBalanceFolderGivenWinsOverTheVariable) {
    const char* old = std::getenv("RUNECLASH_ASSETS");
    // Copied, because a later setenv may invalidate the pointer getenv returned.
    const std::string kept = old != nullptr ? old : "";
    setenv("RUNECLASH_ASSETS", "/no/such/folder", 1);
    std::ostringstream out;
    // Run is called directly and its code kept, so the variable is put back before anything is
    // checked.
    const int code = PlayCommand::Run(Headless(), out);
    if (old != nullptr) {
        setenv("RUNECLASH_ASSETS", kept.c_str(), 1);
    } else {
        unsetenv("RUNECLASH_ASSETS");
    }
    EXPECT_EQ(code, 0) << out.str();
}

// The game's own start reads the shop's catalogue with the balance: a purchase the store still holds from
// the last run is granted and confirmed, not left waiting on a catalogue that does not know it.
TEST_F(PlayCommandTest, AStartDeliversAPurchaseTheStoreStillHolds) {
    TempFolder data;
    TempFolder::Write(data.Path() / "store.json",
                      R"({"nextId": 2, "transactions": [{"id": "t1", "productId": "gems_100",
                                                          "time": 0, "state": "completed"}]})");
    PlayCommand::Options options = Headless();
    options.dataDir = data.Path();
    options.seconds = 2.0f;
    Play(options);
    // The whole array is compared, so a second grant of t1 recorded here would fail too.
    EXPECT_EQ(Save(data.Path())["ShopReceipts"]["value"], json::array({"t1"}));
    EXPECT_EQ(json::parse(TempFolder::Read(data.Path() / "store.json"))["transactions"], json::array());
}

}  // namespace
