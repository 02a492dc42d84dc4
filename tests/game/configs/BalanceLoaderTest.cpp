/*
 * Checks balance loading from both sides: the shipped files must load and agree with each other,
 * and the same files with one fault put in must be refused. The fixture holds the texts in _files
 * and Reader() hands them to the loader, so a broken case edits an entry of _files before Load()
 * runs. A refusal arrives as a BalanceLoadError, whose file, field and value are compared with the
 * expected ones. Two further tests cover how the assets folder is chosen and how files are read
 * from a directory.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BalanceFilesFixture.h"
#include "game/Configs/BalanceLoadError.h"
#include "game/Configs/BalanceLoader.h"

namespace {

using nlohmann::json;
using Velto::Runeclash::Data::BalanceLoader;
using Velto::Runeclash::Data::BalanceLoadError;
using Velto::Runeclash::Data::GameBalance;

using ShippedBalanceTest = BalanceFilesFixture;

TEST_F(ShippedBalanceTest, LoadsFromTheAssetsFolder) {
    const auto balance = BalanceLoader::LoadFromAssets(AssetsDir());
    ASSERT_NE(balance, nullptr);

    // Has to be fatal: the loop below indexes expectedConfigs, which has five entries, by position
    // in DiceIds, and a longer list would read past its end.
    ASSERT_EQ(balance->DiceIds.size(), 5u);
    const int expectedConfigs[] = {4, 4, 4, 3, 2};  // one per era from the era of the unlock level
    std::set<int> ids;
    for (std::size_t i = 0; i < balance->DiceIds.size(); ++i) {
        const auto& die = balance->DiceIds[i];
        SCOPED_TRACE(die.Id);
        ids.insert(die.Id);
        EXPECT_EQ(static_cast<int>(die.DiceConfigs.size()), expectedConfigs[i]);
        for (const auto& config : die.DiceConfigs) {
            // A config repeats the id of the die that lists it. The loader refuses a mismatch, as
            // the ConfigOfAnotherDie case below shows.
            EXPECT_EQ(config->Id, die.Id);
            EXPECT_EQ(config->TypeDice, die.TypeDice);
            // The width is the six faces and the height the ten level rows.
            EXPECT_EQ(config->DiceSidesConfig->TypeUnit.Size(), glm::ivec2(6, 10));
            EXPECT_EQ(config->DiceUnitsConfig->Units.size(), 3u);
            // The icons file is shared by every era of a die.
            EXPECT_EQ(config->DiceIconsConfig, die.DiceConfigs.front()->DiceIconsConfig);
        }
    }
    // A set drops repeats, so five entries left over from five dice mean that the ids are
    // distinct.
    EXPECT_EQ(ids.size(), 5u);
    // At least one die has to be open from the start: the NoStartingDie case raises this value to
    // 3 and the load is refused.
    EXPECT_EQ(balance->DiceIds.front().AvailableAfterLevel, 0);

    // The tower lookups clamp to their last row, so a tower table shorter than Levels would not
    // fail in play but quietly repeat a row. Comparing the three counts brings that to light.
    EXPECT_EQ(balance->Levels.size(), 36u);
    EXPECT_EQ(balance->PlayerTower->Levels.size(), 36u);
    EXPECT_EQ(balance->Environment->EnemyTowers.size(), 36u);
    EXPECT_FALSE(balance->BattleExpLevels->Stats.empty());
    EXPECT_FALSE(balance->MultiplierSpeedOnGame.empty());
    EXPECT_FLOAT_EQ(balance->GetGeneralMultiplierSpeed(0), 1.0f);
    EXPECT_NE(balance->BattleUpgrades->GetConfig(Velto::TypeTriggerUpgrade::Classic), nullptr);
    EXPECT_FALSE(balance->SkillBuyConfig->Costs().empty());
    EXPECT_EQ(balance->Version->DataInUse, "Sheet id is not initialized yet");
}

TEST_F(ShippedBalanceTest, EveryNamedTemplateExists) {
    const auto balance = BalanceLoader(Reader()).Load();
    for (const auto& level : balance->Levels) {
        for (const auto& wave : level.EnemiesWaves) {
            for (const auto& entry : wave.Propirties) {
                // Units are referred to by name, and FindUnitTemplate gives null for a name that
                // has no template.
                const auto* unit = balance->FindUnitTemplate(entry.UnitPrefab);
                // Fatal, because the next check dereferences unit.
                ASSERT_NE(unit, nullptr) << entry.UnitPrefab;
                EXPECT_TRUE(unit->SkillsType.empty())
                    << "the player's skills would strengthen " << unit->Name;
            }
        }
    }
    // The dice units are the player's own, so their templates may carry skills and just their
    // existence is checked. Nothing is dereferenced, so a miss is reported and the loop goes on.
    for (const auto& die : balance->DiceIds) {
        for (const auto& config : die.DiceConfigs) {
            for (const auto& unit : config->DiceUnitsConfig->Units) {
                EXPECT_NE(balance->FindUnitTemplate(unit.UnitPrefab), nullptr) << unit.UnitPrefab;
            }
        }
    }
}

TEST_F(ShippedBalanceTest, AssetsFolderComesFromTheEnvironmentFirst) {
    const char* saved = std::getenv(BalanceLoader::kAssetsVariable);
    // Copied at once, because the pointer from getenv may stop being valid when the variable is
    // changed below. The optional keeps an unset variable apart from one set to an empty text.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;

    ::setenv(BalanceLoader::kAssetsVariable, "/from/environment", 1);
    // The folders named here need not exist, since just the resulting path is compared.
    EXPECT_EQ(BalanceLoader::ResolveAssetsDir("/passed/in"), std::filesystem::path("/from/environment"));
    ::unsetenv(BalanceLoader::kAssetsVariable);
    EXPECT_EQ(BalanceLoader::ResolveAssetsDir("/passed/in"), std::filesystem::path("/passed/in"));
    // With the variable unset and no folder passed, the load is refused with the loader's own
    // error type.
    EXPECT_THROW(BalanceLoader::LoadFromAssets(), BalanceLoadError);

    // Puts the earlier value back for tests that run later in the same process. If there was none,
    // the unset above has already restored that state. The checks before this are EXPECT and not
    // ASSERT, so a failed one still gets here.
    if (previous) {
        ::setenv(BalanceLoader::kAssetsVariable, previous->c_str(), 1);
    }
}

// One broken file per case: the value at a JSON pointer replaced (or removed), or the whole text.
struct BrokenInput {
    const char* name;
    // Name inside the balance folder; the test puts "balance/" in front.
    std::string file;
    std::string pointer;        // empty: replace the whole text with `text`
    std::optional<json> value;  // none: remove the member or element
    // Used when the pointer is empty. The text "<missing>" is a marker that drops the file instead
    // of becoming its content.
    std::string text;
    // Can differ from the edited file: a missing levels.json is charged to game_balance.json,
    // which refers to it.
    std::string expectedFile;
    // Written in the loader's notation, so /DiceLevelsConfig/Stats/0/Cooldown becomes
    // DiceLevelsConfig.Stats[0].Cooldown. "(file)" stands for a fault of the file as a whole.
    std::string expectedField;
    // Needs to be just a part of the reported value, so "byte" is enough to match a longer parser
    // message.
    std::string expectedValue;
};

// Keeps the test names readable instead of a dump of the record's bytes.
void PrintTo(const BrokenInput& input, std::ostream* out) {
    *out << input.name;
}

// The parameter comes through WithParamInterface because the fixture already derives from
// ::testing::Test; TestWithParam would bring that base in a second time.
class BrokenBalanceTest : public BalanceFilesFixture, public ::testing::WithParamInterface<BrokenInput> {};

TEST_P(BrokenBalanceTest, NamesTheFileTheFieldAndTheValue) {
    const BrokenInput& input = GetParam();
    // A name the fixture does not hold makes at() throw, so a misspelt case fails instead of
    // running on an untouched balance. The reference lets the assignments below change the
    // fixture's own entry.
    auto& text = _files.at("balance/" + input.file);
    if (input.pointer.empty()) {
        if (input.text == "<missing>") {
            // This ends the life of the string that text refers to, so nothing on this path may
            // use text afterwards.
            _files.erase("balance/" + input.file);
        } else {
            text = input.text;
        }
    } else {
        json document = json::parse(text);
        const json::json_pointer pointer(input.pointer);
        // Asks whether a replacement was given, not what it holds, so json(0) and an empty array
        // still count as one.
        if (input.value) {
            // A member that does not exist yet is created here, which is how MisspeltField adds
            // its unknown name.
            document[pointer] = *input.value;
        } else {
            // Removal has to go through the parent: for /DiceUnitsConfig/Units/2 that is the Units
            // array, and back() is the text "2".
            json& parent = document[pointer.parent_pointer()];
            if (parent.is_array()) {
                // An array is erased by index, so the text must become a number first; given a
                // string, erase() would look for an object key and throw. Later elements move
                // down, so a list of 3 is then reported as "a list of 2".
                parent.erase(std::stoul(pointer.back()));
            } else {
                parent.erase(pointer.back());
            }
        }
        // The edited tree goes back as text, so the loader parses it the way it parses an unedited
        // file.
        text = document.dump();
    }
    try {
        BalanceLoader(Reader()).Load();
        // Reached when Load() returns without an error, which means that the fault went unnoticed.
        FAIL() << "the broken balance loaded";
    } catch (const BalanceLoadError& error) {
        EXPECT_EQ(error.File(), "balance/" + input.expectedFile) << error.what();
        EXPECT_EQ(error.Field(), input.expectedField) << error.what();
        EXPECT_NE(error.Value().find(input.expectedValue), std::string::npos) << error.what();
        const std::string message = error.what();
        // The message has to repeat file and field, for a reader who sees nothing but what().
        EXPECT_NE(message.find(error.File()), std::string::npos);
        EXPECT_NE(message.find(error.Field()), std::string::npos);
    }
}

// The place reported is not always the place edited. Removing unit 2 of dice/blue/era1.json is
// charged to face row TypeUnit[5], which still names C, and raising the first die's
// AvailableAfterLevel is charged to the whole DiceIds list. A repeated id is charged to the later
// entry, and the reversed range {10, 5} to its second number. NumberBeyondDouble is well-formed
// JSON, but 1e999 exceeds the largest double, about 1.8e308, so the file already fails while it is
// parsed.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenBalanceTest,
    ::testing::Values(
        BrokenInput{"RootMissing", "game_balance.json", "", std::nullopt, "<missing>", "game_balance.json",
                    "(file)", "game_balance.json"},
        BrokenInput{"ReferencedFileMissing", "levels.json", "", std::nullopt, "<missing>",
                    "game_balance.json", "Levels", "levels.json"},
        BrokenInput{"NotJson", "levels.json", "", std::nullopt, "[{\"EnemiesWaves\": [", "levels.json",
                    "(file)", "byte"},
        BrokenInput{"NumberBeyondDouble", "dice/blue/era1.json", "", std::nullopt, "{\"Id\": 1e999}",
                    "dice/blue/era1.json", "(file)", "range"},
        BrokenInput{"NegativeCooldown", "dice/blue/era1.json", "/DiceLevelsConfig/Stats/0/Cooldown",
                    json(-1.5), "", "dice/blue/era1.json", "DiceLevelsConfig.Stats[0].Cooldown", "-1.5"},
        BrokenInput{"EmptyLevelTable", "dice/green/era2.json", "/DiceLevelsConfig/Stats", json::array(), "",
                    "dice/green/era2.json", "DiceLevelsConfig.Stats", "a list of 0"},
        BrokenInput{"WaveNamesNoEnemy", "levels.json", "/3/EnemiesWaves/1/Propirties/0/UnitPrefab",
                    json("Dragon"), "", "levels.json", "[3].EnemiesWaves[1].Propirties[0].UnitPrefab",
                    "\"Dragon\""},
        BrokenInput{"WaveCountZero", "levels.json", "/0/EnemiesWaves/0/Propirties/0/Count", json(0), "",
                    "levels.json", "[0].EnemiesWaves[0].Propirties[0].Count", "0"},
        BrokenInput{"LevelWithoutWaves", "levels.json", "/35/EnemiesWaves", json::array(), "", "levels.json",
                    "[35].EnemiesWaves", "a list of 0"},
        BrokenInput{"EmptyExperienceTable", "battle_exp_levels.json", "/Stats", json::array(), "",
                    "battle_exp_levels.json", "Stats", "a list of 0"},
        BrokenInput{"EmptyPlayerTowerTable", "player_tower.json", "/Levels", json::array(), "",
                    "player_tower.json", "Levels", "a list of 0"},
        BrokenInput{"ZeroTowerHealth", "environment.json", "/EnemyTowers/2/Health", json(0), "",
                    "environment.json", "EnemyTowers[2].Health", "0"},
        BrokenInput{"FaceLetterUnknown", "dice/purple/era1.json", "/DiceSidesConfig/TypeUnit/4",
                    json("AAADBB"), "", "dice/purple/era1.json", "DiceSidesConfig.TypeUnit[4]", "AAADBB"},
        BrokenInput{"FaceRowTooShort", "dice/blue/era1.json", "/DiceSidesConfig/TypeUnit/0", json("AAAAA"),
                    "", "dice/blue/era1.json", "DiceSidesConfig.TypeUnit[0]", "AAAAA"},
        BrokenInput{"NegativeSpawnCount", "dice/blue/era1.json", "/DiceSidesConfig/Count/2/3", json(-1), "",
                    "dice/blue/era1.json", "DiceSidesConfig.Count[2][3]", "-1"},
        BrokenInput{"FaceNeedsMissingUnit", "dice/blue/era1.json", "/DiceUnitsConfig/Units/2", std::nullopt,
                    "", "dice/blue/era1.json", "DiceSidesConfig.TypeUnit[5]", "C"},
        BrokenInput{"TooFewPresentBackgrounds", "dice/green/icons.json", "/BackgroundPresents/2",
                    std::nullopt, "", "dice/green/icons.json", "BackgroundPresents", "a list of 2"},
        BrokenInput{"TooFewUpgradeTilePictures", "dice/teal/icons.json", "/CubeViewPresentIcons/2",
                    std::nullopt, "", "dice/teal/icons.json", "CubeViewPresentIcons", "a list of 2"},
        BrokenInput{"TooFewFaceLayoutBorders", "dice/blue/icons.json", "/BackgroundBorders",
                    json::array({"border_blue"}), "", "dice/blue/icons.json", "BackgroundBorders",
                    "a list of 1"},
        BrokenInput{"NoUnitIcons", "dice/yellow/icons.json", "/UnitIcons", std::nullopt, "",
                    "dice/yellow/icons.json", "UnitIcons", "(missing)"},
        BrokenInput{"TooFewMenuIcons", "dice/purple/era1.json", "/DiceUnitsConfig/Units/1/MenuIcons/2",
                    std::nullopt, "", "dice/purple/era1.json", "DiceUnitsConfig.Units[1].MenuIcons",
                    "a list of 2"},
        BrokenInput{"DuplicateUnitId", "dice/blue/era1.json", "/DiceUnitsConfig/Units/2/Id", json(2), "",
                    "dice/blue/era1.json", "DiceUnitsConfig.Units[2].Id", "2"},
        BrokenInput{"EmptyUnitStatistics", "dice/teal/era4.json", "/DiceUnitsConfig/Units/0/Data/Stats",
                    json::array(), "", "dice/teal/era4.json", "DiceUnitsConfig.Units[0].Data.Stats",
                    "a list of 0"},
        BrokenInput{"UnitNamesNoTemplate", "dice/yellow/era2.json", "/DiceUnitsConfig/Units/1/UnitPrefab",
                    json("Nobody"), "", "dice/yellow/era2.json", "DiceUnitsConfig.Units[1].UnitPrefab",
                    "Nobody"},
        BrokenInput{"HugeHealth", "unit_templates.json", "/0/Config/Stats/0/Health", json(1e30), "",
                    "unit_templates.json", "[0].Config.Stats[0].Health", "1e+30"},
        BrokenInput{"ConfigOfAnotherDie", "dice/green/era1.json", "/Id", json(1), "", "dice/green/era1.json",
                    "Id", "1"},
        BrokenInput{"TooFewEraConfigs", "game_balance.json", "/DiceIds/0/DiceConfigs/3", std::nullopt, "",
                    "game_balance.json", "DiceIds[0].DiceConfigs", "a list of 3"},
        BrokenInput{"NoStartingDie", "game_balance.json", "/DiceIds/0/AvailableAfterLevel", json(3), "",
                    "game_balance.json", "DiceIds", "a list of 5"},
        BrokenInput{"DuplicateDieId", "game_balance.json", "/DiceIds/1/Id", json(1), "", "game_balance.json",
                    "DiceIds[1].Id", "1"},
        BrokenInput{"UnknownColour", "game_balance.json", "/DiceIds/2/TypeDice", json("red"), "",
                    "game_balance.json", "DiceIds[2].TypeDice", "\"red\""},
        BrokenInput{"ZeroSpeedChoice", "game_balance.json", "/MultiplierSpeedOnGame/1/MultiplierSpeedOnGame",
                    json(0), "", "game_balance.json", "MultiplierSpeedOnGame[1].MultiplierSpeedOnGame", "0"},
        BrokenInput{"EnemyWithoutTemplate", "game_balance.json", "/EnemyPrefabs/0/Prefab", json("EnemyGhost"),
                    "", "game_balance.json", "EnemyPrefabs[0].Prefab", "EnemyGhost"},
        BrokenInput{"MisspeltField", "game_balance.json", "/NextEnemyWaveOnTimmer", json(true), "",
                    "game_balance.json", "NextEnemyWaveOnTimmer", "true"},
        BrokenInput{"WrongType", "game_balance.json", "/OpenUpgradePanel", json("2"), "", "game_balance.json",
                    "OpenUpgradePanel", "\"2\""},
        BrokenInput{"FileNameOutsideTheFolder", "game_balance.json", "/Sounds", json("../sounds.json"), "",
                    "game_balance.json", "Sounds", "../sounds.json"},
        BrokenInput{"MissingUpgradePack", "battle_upgrades.json", "/PackUpgrades/1/Type", json("Special"), "",
                    "battle_upgrades.json", "PackUpgrades", "a list of 3"},
        BrokenInput{"RewardRangeReversed", "round_reward.json", "/CurrencyRewards/0/RandomAdd", json({10, 5}),
                    "", "round_reward.json", "CurrencyRewards[0].RandomAdd[1]", "5"},
        BrokenInput{"RewardRowForGemsMissing", "round_reward.json", "/CurrencyRewards/1", std::nullopt, "",
                    "round_reward.json", "CurrencyRewards", "a list of 5"},
        BrokenInput{"RewardRowForADieColourMissing", "round_reward.json", "/CurrencyRewards/2", std::nullopt,
                    "", "round_reward.json", "CurrencyRewards", "a list of 5"},
        BrokenInput{"NoRewardTokens", "round_reward.json", "/ExpObjectsCount", json(0), "",
                    "round_reward.json", "ExpObjectsCount", "0"},
        BrokenInput{"EmptySkillCosts", "skill_buy.json", "/Costs", json::array(), "", "skill_buy.json",
                    "Costs", "a list of 0"},
        BrokenInput{"CurveOutOfOrder", "sounds.json", "/CurveMultiplierMusic/Keys/2/Time", json(0.001), "",
                    "sounds.json", "CurveMultiplierMusic.Keys[2].Time", "0.001"}),
    [](const ::testing::TestParamInfo<BrokenInput>& info) { return std::string(info.param.name); });

// The folder reader gives a file's bytes as they are (an empty file, a NUL, line ends, a text past the C
// library's buffer) and names a missing file as one it cannot read.
TEST(BalanceDirectoryReaderTest, GivesAFileAsItIsAndNamesOneItCannotRead) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "balance_directory_reader_test";
    // Clears what a run that stopped early may have left behind, so that old files cannot affect
    // the result.
    std::filesystem::remove_all(dir);
    // Makes the balance folder for the files below and, inside it, a directory with a file's name
    // for the last check.
    std::filesystem::create_directories(dir / "balance" / "folder.json");
    std::string large;
    // The size ends the loop, at 100000 bytes or a little more. The running number makes the rows
    // differ, so that a lost or repeated block would show in the comparison.
    for (int i = 0; large.size() < 100000; ++i) {
        large += "{\"n\": " + std::to_string(i) + "},\r\n";
    }
    // The length is passed because the NUL would otherwise end the text: 8 characters of {"a": 1},
    // the NUL and the 4 of "tail" make 13.
    const std::string texts[] = {"", std::string("{\"a\": 1}\0tail", 13), "[1,\r\n2]\n", large};
    const auto reader = BalanceLoader::DirectoryReader(dir);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const std::string name = "balance/file" + std::to_string(i) + ".json";
        // Binary mode keeps the line ends as written on every platform. The stream is a temporary,
        // destroyed at the end of the statement, so the file is flushed and closed before the
        // reader opens it.
        std::ofstream(dir / name, std::ios::binary) << texts[i];
        EXPECT_EQ(reader(name), texts[i]) << name;
    }
    try {
        reader("balance/missing.json");
        FAIL() << "a missing file was read";
    } catch (const BalanceLoadError& error) {
        EXPECT_EQ(error.File(), "balance/missing.json");
        EXPECT_EQ(error.Field(), "(file)");
        // Value holds the full path that was tried, while File keeps the name as it was asked for.
        EXPECT_EQ(error.Value(), (dir / "balance/missing.json").string());
        EXPECT_EQ(error.Reason(), "cannot be read");
    }
    // A folder named like a file is no plain file: it is read as a stream that gives nothing, and the loader
    // then reports the empty text.
    EXPECT_EQ(reader("balance/folder.json"), "");
    std::filesystem::remove_all(dir);
}

}  // namespace
