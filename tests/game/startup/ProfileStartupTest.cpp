/*
 * Boots the game over files written beforehand in a temporary data folder and checks what becomes
 * of them. Save records that are too new stop the boot, a broken old settings record is removed,
 * and good values take effect. The remote configuration is applied as a whole or not at all, and
 * it lasts only as long as the app. Files have to be written before the boot, because that is when
 * they are read.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/save/SaveStore.h"
#include "game/DVR.h"
#include "game/DynamicDifficultyController/DynamicDifficultyController.h"
#include "game/RemoteConfig.h"
#include "tests/support/GameBootFixture.h"

namespace {

using nlohmann::json;

// The game booted over a save file written beforehand.
class ProfileStartupTest : public testing_support::GameBootFixture {
protected:
    std::filesystem::path SaveFile() const { return _data.Path() / engine::save::SaveStore::DefaultFileName; }

    void WriteSave(const json& file) const { TempFolder::Write(SaveFile(), file.dump()); }

    // Boots over the test's own data folder and steps no frame, so what a test sees right
    // afterwards was done by the boot itself.
    void BootOnly() {
        GameApp::Options options;
        options.balance = ShippedBalance();
        options.dataDir = _data.Path();
        _app.Boot(options);
    }

    // A record newer than the game stops the boot with the repository's error; nothing is substituted.
    void ExpectBootStops() {
        try {
            BootOnly();
            // ADD_FAILURE records the failure without throwing, so the handler below does not
            // mistake it for the boot's error.
            ADD_FAILURE() << "the boot went on over a record it cannot read";
        } catch (const std::exception& error) {
            // The text is checked too, or any other exception, such as one for a missing balance
            // file, would pass as the version error.
            EXPECT_NE(std::string(error.what()).find("exceeds the data structure version"), std::string::npos)
                << error.what();
        }
    }

    // A complete settings record with only the version and the difficulty open, so a test that
    // fails on version 9 cannot be failing on an absent field.
    static json Settings(int version, int difficulty) {
        return json{{"value",
                     {{"CurrentVersion", version},
                      {"OnSounds", true},
                      {"OnMusic", false},
                      {"OnVibration", true},
                      {"Tutorial", true},
                      {"OnHealthbars", true},
                      {"OnDamageText", true},
                      {"DifficultyModifier", difficulty},
                      {"SoundVolume", 1.0},
                      {"MusicVolume", 0.5}}}};
    }
};

TEST_F(ProfileStartupTest, ASettingsRecordNewerThanTheGameStopsTheBootLikeTheProfilesRecords) {
    WriteSave(json{{"GameSettingsValues", Settings(9, 0)}});
    ExpectBootStops();
}

TEST_F(ProfileStartupTest, AProfileRecordNewerThanTheGameStopsTheBoot) {
    // The same version 9 in another record: the check holds for the profile as it does for the
    // settings.
    WriteSave(json{{"General", {{"value", {{"CurrentVersion", 9}, {"CurrentLevel", 0}, {"Seed", 100}}}}}});
    ExpectBootStops();
}

TEST_F(ProfileStartupTest, ABrokenOldSettingsRecordIsCutOutAtBootBeforeAnyFrame) {
    // Version 0 and not readable as the record: the defaults stand and the entry leaves the file.
    WriteSave(json{{"GameSettingsValues", {{"value", {{"OnMusic", "loud"}}}}},
                   {"General", {{"value", {{"CurrentVersion", 1}, {"CurrentLevel", 2}, {"Seed", 100}}}}}});
    BootOnly();
    // The file is read again from disk with no frame stepped, so the cut must have been written
    // out during the boot. The level of 2 in the neighbouring record shows that only the broken
    // entry goes.
    const json file = json::parse(TempFolder::Read(SaveFile()));
    EXPECT_FALSE(file.contains("GameSettingsValues")) << file.dump();
    EXPECT_EQ(file["General"]["value"]["CurrentLevel"], 2);
}

TEST_F(ProfileStartupTest, TheSavedDifficultyIsInEffectWhenTheGameSceneStarts) {
    // Version 1 is accepted as it stands, and 2 has to come through the load into the controller,
    // which is looked up only once the scene has started.
    WriteSave(json{{"GameSettingsValues", Settings(1, 2)}});
    BootOnly();
    StepUntilGameSceneStarted();
    ASSERT_NE(DynamicDifficultyController::Instance(), nullptr);
    EXPECT_EQ(DynamicDifficultyController::Instance()->DifficultyModifier(), 2);
}

TEST_F(ProfileStartupTest, TheDataFoldersRemoteConfigurationFileIsAppliedAtBoot) {
    const std::filesystem::path file = _data.Path() / RemoteConfig::kLocalFileName;
    TempFolder::Write(file, R"({"F_SPEED_MULTIPLIER": 1.5, "S_DIFFICULTY_MULTPLIER_STRING": "0:2.0"})");
    BootOnly();
    EXPECT_EQ(_app.remoteConfigError(), "");
    EXPECT_DOUBLE_EQ(DVR::SpeedMultiplier().Value(), 1.5);
    EXPECT_EQ(DVR::DifficultyMultplierString().Value(), "0:2.0");
}

TEST_F(ProfileStartupTest, ABadRemoteConfigurationFileIsNamedAndTheDefaultsStand) {
    struct Case {
        const char* text;
        const char* said;
    };
    // Three kinds of bad file: text cut off before its closing brace, a list where a string
    // belongs, and a top level that is no object. In the second the speed of 2.5 is valid, yet the
    // default must stand, so values may be applied only after the whole file has been checked.
    const Case cases[] = {
        {R"({"F_SPEED_MULTIPLIER": 1.5,)", "is not valid JSON"},
        {R"({"F_SPEED_MULTIPLIER": 2.5, "S_DIFFICULTY_MULTPLIER_STRING": [1]})",
         "S_DIFFICULTY_MULTPLIER_STRING"},
        {R"([1, 2])", "must be a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh world and app for each text, taken through the boot steps one by one up to the
        // remote configuration; no scene is needed.
        engine::World world;
        GameApp app(world);
        const std::filesystem::path file = _data.Path() / RemoteConfig::kLocalFileName;
        TempFolder::Write(file, c.text);
        GameApp::Options options;
        options.balance = ShippedBalance();
        options.dataDir = _data.Path();
        app.LoadBalance(options);
        app.BuildProject(options);
        app.LoadRemoteConfig();
        // The message has to name the file as well as the reason, so that a player can find what
        // to correct.
        EXPECT_NE(app.remoteConfigError().find(file.string()), std::string::npos) << app.remoteConfigError();
        EXPECT_NE(app.remoteConfigError().find(c.said), std::string::npos) << app.remoteConfigError();
        EXPECT_DOUBLE_EQ(DVR::SpeedMultiplier().Value(), DVR::kSpeedMultiplierDefault);
        EXPECT_EQ(DVR::DifficultyMultplierString().Value(), DVR::kDifficultyMultiplierDefault);
        EXPECT_EQ(TempFolder::Read(file), c.text);  // the player's file is kept as it was
    }
}

TEST_F(ProfileStartupTest, WhenTheAppGoesTheRemoteVariablesReturnToTheBuiltInService) {
    TempFolder::Write(_data.Path() / RemoteConfig::kLocalFileName, R"({"F_SPEED_MULTIPLIER": 3})");
    {
        // The block ends the app's life before the last check. The app is declared after the world
        // and so is destroyed first, while the world it was given still exists.
        engine::World world;
        GameApp app(world);
        GameApp::Options options;
        options.balance = ShippedBalance();
        options.dataDir = _data.Path();
        app.LoadBalance(options);
        app.BuildProject(options);
        app.LoadRemoteConfig();
        EXPECT_DOUBLE_EQ(DVR::SpeedMultiplier().Value(), 3.0);
    }
    // The value is read through a static call that outlives the app, so it must fall back to the
    // default of its own accord and not keep the 3.0.
    EXPECT_DOUBLE_EQ(DVR::SpeedMultiplier().Value(), DVR::kSpeedMultiplierDefault);
}

}  // namespace
