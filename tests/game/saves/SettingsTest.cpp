/*
 * Checks the game settings, which are set and read by name, and the remote variables, whose
 * defaults a local file can override. The settings tests change a value with SetParam, look at the
 * file, and restart the services to read the value back from it. The remote tests fill a
 * RemoteConfig and read it through DVR, which is pointed at it with Use. That service is a local
 * object, so these tests call Use(nullptr) before it goes away.
 */
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SaveWorld.h"
#include "game/DVR.h"
#include "game/RemoteConfig.h"

namespace {

using nlohmann::json;
using saves_test::SaveWorld;

class SettingsTest : public ::testing::Test {
protected:
    // The profile is not started, so the file holds what the settings write and no other records.
    void SetUp() override { _world.BuildServices(); }

    // The world's own Restart would also build the profile. After this one, the next Settings()
    // call makes a new object that has to read the file.
    void Restart() {
        _world.Stop();
        _world.BuildServices();
    }

    SaveWorld _world;
};

// The comparison covers the type as well as the number: a float 1.0 is not equal to an int 1 or to
// true.
TEST_F(SettingsTest, EveryParameterHasItsTypeAndDefault) {
    const auto& settings = _world.Settings();
    EXPECT_EQ(settings.TryGetParam("SoundVolume"), GameSettings::Value(1.0f));
    EXPECT_EQ(settings.TryGetParam("MusicVolume"), GameSettings::Value(1.0f));
    for (const char* name :
         {"OnSounds", "OnMusic", "OnVibration", "Tutorial", "OnHealthbars", "OnDamageText"}) {
        EXPECT_EQ(settings.TryGetParam(name), GameSettings::Value(true)) << name;
    }
    EXPECT_EQ(settings.TryGetParam("DifficultyModifier"), GameSettings::Value(0));
    EXPECT_FALSE(settings.TryGetParam("onMusic").has_value());  // names match case and all
    EXPECT_FALSE(settings.TryGetParam("Brightness").has_value());
}

// Each value differs from its default, so a setting lost on the way would show up as true, 1.0 or
// 0.
TEST_F(SettingsTest, AChangeSurvivesARestart) {
    _world.Settings().SetParam("OnMusic", false);
    _world.Settings().SetParam("MusicVolume", 0.25f);
    _world.Settings().SetParam("DifficultyModifier", -2);
    // 0.25 is exact both as a float and as a double, so the stored number can be compared without
    // a tolerance.
    EXPECT_EQ(_world.Value("GameSettingsValues").at("MusicVolume"), 0.25);
    Restart();
    EXPECT_EQ(_world.Settings().TryGetParam("OnMusic"), GameSettings::Value(false));
    EXPECT_EQ(_world.Settings().TryGetParam("MusicVolume"), GameSettings::Value(0.25f));
    EXPECT_EQ(_world.Settings().TryGetParam("DifficultyModifier"), GameSettings::Value(-2));
}

// The record is stored again as it was, which leaves the file as it is.
TEST_F(SettingsTest, AnUnknownNameChangesNothing) {
    // Makes sure that a file exists. Without one both identities would be 0 and the test would
    // prove nothing.
    _world.Settings().SetParam("OnSounds", false);
    const json before = _world.Value("GameSettingsValues");
    const auto identity = _world.FileIdentity();
    _world.Settings().SetParam("Brightness", 0.5f);
    EXPECT_EQ(_world.FileIdentity(), identity);
    EXPECT_EQ(_world.Value("GameSettingsValues"), before);
}

TEST_F(SettingsTest, AValueOfTheWrongTypeIsRefusedAndNothingIsStored) {
    _world.Settings().SetParam("OnSounds", false);
    const auto identity = _world.FileIdentity();
    // No conversion is made, not even a harmless one: the int 1 is refused for a volume, and 2.0f
    // for a whole-number setting.
    const std::vector<std::pair<const char*, GameSettings::Value>> cases = {
        {"OnSounds", 1}, {"SoundVolume", true}, {"SoundVolume", 1}, {"DifficultyModifier", 2.0f}};
    for (const auto& [name, value] : cases) {
        EXPECT_THROW(_world.Settings().SetParam(name, value), std::invalid_argument) << name;
    }
    EXPECT_EQ(_world.FileIdentity(), identity);
    EXPECT_EQ(_world.Settings().TryGetParam("OnSounds"), GameSettings::Value(false));
    EXPECT_EQ(_world.Settings().TryGetParam("SoundVolume"), GameSettings::Value(1.0f));
}

// JSON has no infinity or NaN, and the library writes null for them, so a stored one could not be
// read back as a number. The value is therefore refused before the file is touched.
TEST_F(SettingsTest, ANonFiniteNumberIsRefusedNamingTheSetting) {
    _world.Settings().SetParam("OnMusic", false);
    _world.Settings().SetParam("MusicVolume", 0.5f);
    const auto identity = _world.FileIdentity();
    const std::vector<std::pair<const char*, float>> cases = {
        {"SoundVolume", std::numeric_limits<float>::infinity()},
        {"MusicVolume", -std::numeric_limits<float>::infinity()},
        {"MusicVolume", std::numeric_limits<float>::quiet_NaN()},
    };
    for (const auto& [name, value] : cases) {
        try {
            _world.Settings().SetParam(name, value);
            ADD_FAILURE() << name << " took " << value;
        } catch (const std::invalid_argument& error) {
            // The message must contain the setting's name, so that the caller can tell which value
            // was bad.
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(_world.FileIdentity(), identity);
    Restart();  // every setting is still there at the next start
    EXPECT_EQ(_world.Settings().TryGetParam("OnMusic"), GameSettings::Value(false));
    EXPECT_EQ(_world.Settings().TryGetParam("MusicVolume"), GameSettings::Value(0.5f));
    EXPECT_EQ(_world.Settings().TryGetParam("SoundVolume"), GameSettings::Value(1.0f));
}

TEST(RemoteVariables, DefaultsStandWithoutTheService) {
    // Nothing is loaded into this service, so the values below are the defaults.
    RemoteConfig service;
    DVR::Use(&service);
    EXPECT_EQ(DVR::SpeedMultiplier().Name(), "F_SPEED_MULTIPLIER");
    EXPECT_EQ(DVR::SpeedMultiplier().Value(), 1.0);
    EXPECT_EQ(DVR::DifficultyMultplierString().Name(), "S_DIFFICULTY_MULTPLIER_STRING");
    EXPECT_EQ(DVR::DifficultyMultplierString().Value(), "0:1.0;1:1.0;5:1.0");
    DVR::Use(nullptr);
}

TEST(RemoteVariables, ALocalFileOverridesTheDefaultsAndChangesAreSeen) {
    TempFolder folder;
    TempFolder::Write(folder.Path() / "remote.json", R"({"F_SPEED_MULTIPLIER": 1.5})");
    RemoteConfig service;
    // A file that is not there is no error and gives false. A file with bad content throws, as the
    // last test shows.
    EXPECT_FALSE(service.LoadFile(folder.Path() / "absent.json"));
    // Loaded before the variable is first asked for, so the service must keep the 1.5 and prefer
    // it to the default given later.
    ASSERT_TRUE(service.LoadFile(folder.Path() / "remote.json"));
    DVR::Use(&service);
    EXPECT_EQ(DVR::SpeedMultiplier().Value(), 1.5);
    EXPECT_EQ(DVR::DifficultyMultplierString().Value(), "0:1.0;1:1.0;5:1.0");

    double seen = 0.0;
    DVR::SpeedMultiplier().Changed().Add([&](const double& value) { seen = value; });
    // A whole number is accepted for a double variable, and the handler gets it as 2.0.
    service.Apply(json{{"F_SPEED_MULTIPLIER", 2}});
    EXPECT_EQ(seen, 2.0);
    // The addresses are equal, so DVR hands out the service's own variable and not a copy. A
    // handler added through one is called for changes made through the other.
    EXPECT_EQ(&DVR::SpeedMultiplier(), &service.GetDouble("F_SPEED_MULTIPLIER", 1.0));
    DVR::Use(nullptr);
}

TEST(RemoteVariables, AFileWithAWrongValueIsAnErrorNamingIt) {
    TempFolder folder;
    RemoteConfig service;
    // Asked for first, so that the service already holds the variable as a number when the files
    // are read.
    service.GetDouble("F_SPEED_MULTIPLIER", 1.0);
    // A wrong type, an array as a value, 100000 arrays inside each other, and a text that breaks
    // off. The deep one must end as an ordinary error too. For the last one the error has to name
    // the file.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"F_SPEED_MULTIPLIER": "fast"})", "F_SPEED_MULTIPLIER"},
        {R"({"S_X": [1]})", "S_X"},
        {R"({"S_DEEP": )" + std::string(100000, '[') + std::string(100000, ']') + "}", "S_DEEP"},
        {R"({"F_SPEED_MULTIPLIER": )", "remote.json"},
    };
    for (const auto& [text, named] : cases) {
        TempFolder::Write(folder.Path() / "remote.json", text);
        try {
            service.LoadFile(folder.Path() / "remote.json");
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
    // The variable still has its default after the four failed loads.
    EXPECT_EQ(service.GetDouble("F_SPEED_MULTIPLIER", 1.0).Value(), 1.0);
}

}  // namespace
