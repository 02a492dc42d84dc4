/*
 * Runs the game's loading code on old and damaged save files and checks what it recovers. Each
 * case gives a whole save file, a check of the loaded state, and the keys of the records that must
 * be copied aside. One test body serves every case: it writes the file, starts the world, compares
 * the values, the messages on stderr and the copies, then restarts to prove that the repaired save
 * loads cleanly. The cases cover both records without a "CurrentVersion" and records that already
 * carry one.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SaveWorld.h"

namespace {

using nlohmann::json;
using saves_test::SaveWorld;
using saves_test::TypeResource;

// Wraps a record in the "value" member that it has in the save file. The inner pair starts with a
// string, so the JSON library builds an object from it and not an array.
json Entry(json value) {
    return json{{"value", std::move(value)}};
}

// A readable "General" record for cases where the player level matters to another record: at level
// 3 the profile is expected to own dice 1 and 2, so a case about dice can count on both.
json AtLevel(int level) {
    return Entry({{"CurrentVersion", 1}, {"CurrentLevel", level}, {"Seed", 100}});
}

// The dice the profile owns, as (id, upgrade level) in saved order.
std::vector<std::pair<int, int>> Owned(const SaveWorld& world) {
    std::vector<std::pair<int, int>> owned;
    for (const auto& dice : world.dice->Record().Available) {
        owned.emplace_back(dice.Id, dice.UpgradeLevel);
    }
    return owned;
}

using Owning = std::vector<std::pair<int, int>>;

// An old or damaged save as a player may have it: what the game reads from it, and which records it keeps
// aside (each in a file of its own beside the save) before it writes anything over them.
struct DamagedSave {
    // Becomes part of the test's name, so it must be unique in the list and use only characters
    // that GoogleTest accepts there.
    const char* name;
    json file;
    // Runs twice, after the first start and after the restart, so it must hold for the repaired
    // save as well and must not change what it checks.
    std::function<void(SaveWorld&)> expect;
    // Record keys, not file names. An empty list means that no copy and no message may appear.
    std::vector<std::string> keptAside;
};

// GoogleTest finds this through the parameter's namespace and uses it to show a case by name in
// its output, so it has to stay in the same namespace as DamagedSave.
void PrintTo(const DamagedSave& c, std::ostream* os) {
    *os << c.name;
}

// Has no SetUp() that starts the world, because the damaged file must be in place before the first
// start.
class DamagedSaves : public ::testing::TestWithParam<DamagedSave> {
protected:
    // Asking for the settings here puts any load they cause inside the part whose errors and
    // stderr the test watches.
    void Start() {
        _world.Start();
        _world.Settings();
    }

    // Lists everything in the save folder except the save itself, so an unexpected extra file also
    // fails the test. The result is compared with a sorted list, so the order of Entries() matters
    // once a case keeps more than one file.
    std::vector<std::string> KeptFiles() const {
        std::vector<std::string> names = _world.folder.Entries();
        std::erase(names, engine::save::SaveStore::DefaultFileName);
        return names;
    }

    SaveWorld _world;
};

TEST_P(DamagedSaves, TheGameStartsWithWhatCanBeReadAndKeepsTheRecordAside) {
    const DamagedSave& save = GetParam();
    _world.WriteFile(save.file);
    // Only the first start is captured, so the count below covers its messages alone.
    testing::internal::CaptureStderr();
    ASSERT_NO_THROW(Start());
    const std::string printed = testing::internal::GetCapturedStderr();
    save.expect(_world);
    // One line for each record kept aside, naming it.
    std::size_t lines = 0;
    // Searching on from at + 1 moves past the match just found, otherwise the loop would never
    // end.
    for (std::size_t at = printed.find("kept it aside"); at != std::string::npos;
         at = printed.find("kept it aside", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, save.keptAside.size()) << printed;
    for (const std::string& key : save.keptAside) {
        // The quotes are part of the search, so a key does not match as a piece of a longer word.
        EXPECT_NE(printed.find('"' + key + '"'), std::string::npos) << printed;
    }

    std::vector<std::string> expectedFiles;
    for (const std::string& key : save.keptAside) {
        const std::string name = std::string(engine::save::SaveStore::DefaultFileName) + "." + key + ".bak";
        expectedFiles.push_back(name);
        // The copy must hold the original entry under its own key, with its "value" wrapper and
        // the unreadable part unchanged. A copy taken after the repair would fail here.
        EXPECT_EQ(json::parse(TempFolder::Read(_world.folder.Path() / name)),
                  (json{{key, save.file.at(key)}}))
            << key;
    }
    std::sort(expectedFiles.begin(), expectedFiles.end());
    EXPECT_EQ(KeptFiles(), expectedFiles);

    // What was read was written back whole: the next start reads the same and keeps nothing more aside.
    _world.Stop();
    ASSERT_NO_THROW(Start());
    save.expect(_world);
    EXPECT_EQ(KeptFiles(), expectedFiles);
}

// In these cases "FirstLayout" means a record without "CurrentVersion". Such a record is both
// upgraded and repaired in one load, so most kinds of record are tried with and without a version.
INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedSaves,
    testing::Values(
        DamagedSave{"GeneralFirstLayoutWithAnUnreadableLevel",
                    {{"General", Entry({{"CurrentLevel", "nine"}, {"Seed", 5}})}},
                    [](SaveWorld& w) {
                        // Only the unreadable field falls back: "nine" gives level 0, while the
                        // seed of 5 beside it survives and the upgrade sets the version to 1.
                        EXPECT_EQ(w.profile->GetCurrentLevel(), 0);
                        EXPECT_EQ(w.general->Record().Seed, 5);
                        EXPECT_EQ(w.general->Record().CurrentVersion, 1);
                    },
                    {"General"}},
        DamagedSave{"GeneralWithAnUnreadableSeed",
                    {{"General", Entry({{"CurrentVersion", 1}, {"CurrentLevel", 9}, {"Seed", "x"}})}},
                    [](SaveWorld& w) {
                        EXPECT_EQ(w.profile->GetCurrentLevel(), 9);
                        // The seed falls back to 100, and the readable level 9 is not lost with
                        // it.
                        EXPECT_EQ(w.general->Record().Seed, 100);
                    },
                    {"General"}},
        DamagedSave{"GeneralThatIsNoObject",
                    {{"General", Entry("oops")}},
                    [](SaveWorld& w) { EXPECT_EQ(w.profile->GetCurrentLevel(), 0); },
                    {"General"}},
        DamagedSave{
            "DiceFirstLayoutWithAnUnreadableUpgradeLevel",
            {{"General", AtLevel(3)},
             {"Dice", Entry({{"Available",
                              {{{"Id", 1}, {"UpgradeLevel", 2.5}}, {{"Id", 2}, {"UpgradeLevel", 3}}}}})}},
            [](SaveWorld& w) {
                // 2.5 is a number but not a whole one. It counts as unreadable and gives level 1
                // instead of being cut to 2, and die 2 keeps its 3.
                EXPECT_EQ(Owned(w), (Owning{{1, 1}, {2, 3}}));
            },
            {"Dice"}},
        DamagedSave{
            "DiceWithAnUnreadableUpgradeLevel",
            {{"General", AtLevel(3)},
             {"Dice", Entry({{"CurrentVersion", 1},
                             {"Available",
                              {{{"Id", 1}, {"UpgradeLevel", 4}}, {{"Id", 2}, {"UpgradeLevel", 2.5}}}}})}},
            [](SaveWorld& w) {
                EXPECT_EQ(Owned(w), (Owning{{1, 4}, {2, 1}}));
            },
            {"Dice"}},
        DamagedSave{"DiceThatAreNoObject",
                    {{"General", AtLevel(3)}, {"Dice", Entry("oops")}},
                    [](SaveWorld& w) {
                        // Nothing in the record can be read, so the dice come from the player
                        // level alone, each at upgrade level 1.
                        EXPECT_EQ(Owned(w), (Owning{{1, 1}, {2, 1}}));
                    },  // checked for level 3
                    {"Dice"}},
        DamagedSave{
            "DiceEntriesThatNameNoDie",
            {{"Dice",
              Entry({{"CurrentVersion", 1},
                     {"Available",
                      {{{"UpgradeLevel", 3}}, {{"Id", "two"}}, 5, {{"Id", 1}, {"UpgradeLevel", 2}}}}})}},
            [](SaveWorld& w) {
                // An entry is dropped when its die cannot be told: no "Id", an "Id" that is text,
                // or no object at all. A bad upgrade level, in contrast, keeps the die.
                EXPECT_EQ(Owned(w), (Owning{{1, 2}}));
            },
            {"Dice"}},
        DamagedSave{"CurrencyFirstLayoutWithAnUnreadableAmount",
                    {{"ResourceControllerKey", Entry({{"Resources", {{"Rubin", 12}, {"Gold", "lots"}}}})}},
                    [](SaveWorld& w) {
                        EXPECT_EQ(w.resources->Get(TypeResource::Rubin), 12);
                        EXPECT_EQ(w.resources->Get(TypeResource::Gold), 0);
                        // The record goes from no version straight to 2 in one load, even though
                        // one amount had to be replaced by 0.
                        EXPECT_EQ(w.Value("ResourceControllerKey").at("CurrentVersion"), 2);
                    },
                    {"ResourceControllerKey"}},
        DamagedSave{"CurrencyBeforeColoursWithAnUnreadableAmount",
                    {{"ResourceControllerKey",
                      Entry({{"CurrentVersion", 1}, {"Resources", {{"Rubin", 12}, {"Gold", "lots"}}}})},
                     {"Dice", Entry({{"Available", {{{"Id", 2}, {"CurrentExp", 30}}}}})}},
                    [](SaveWorld& w) {
                        EXPECT_EQ(w.resources->Get(TypeResource::Rubin), 12);
                        EXPECT_EQ(w.resources->Get(TypeResource::Gold), 0);
                        // The 30 comes from the "CurrentExp" of die 2 in the "Dice" record, so
                        // upgrading the currency also reads the dice. That record is old but
                        // readable, and only the currency record is kept aside.
                        EXPECT_EQ(w.resources->Get(TypeResource::Green), 30);
                    },
                    {"ResourceControllerKey"}},
        DamagedSave{"OldDiceWithAnUnreadableLevelAndAnUnknownDie",  // kept aside once for both loads
                    {{"General", AtLevel(3)},
                     {"ResourceControllerKey", Entry({{"CurrentVersion", 1}, {"Resources", {{"Rubin", 2}}}})},
                     {"Dice", Entry({{"Available",
                                      {{{"Id", 99}, {"CurrentExp", 5}},
                                       {{"Id", 2}, {"UpgradeLevel", 2.5}, {"CurrentExp", 30}}}}})}},
                    [](SaveWorld& w) {
                        // The upgrade still takes the 30 from die 2, although the upgrade level in
                        // the same entry is unreadable.
                        EXPECT_EQ(w.resources->Get(TypeResource::Green), 30);
                        EXPECT_EQ(w.resources->Get(TypeResource::Rubin), 2);
                        // The unknown die 99 stays owned, and die 2 falls back to level 1. Die 1
                        // was missing from the save and is added at the end for level 3, so the
                        // order here matters.
                        EXPECT_EQ(Owned(w), (Owning{{99, 1}, {2, 1}, {1, 1}}));
                    },
                    {"Dice"}},
        DamagedSave{
            "CurrencyWithAnUnreadableAmountAndChange",
            {{"ResourceControllerKey", Entry({{"CurrentVersion", 2},
                                              {"Resources", {{"Rubin", 12}, {"Gold", "lots"}}},
                                              {"LastAddedValue", {{"Rubin", {4, "x", 8}}}}})}},
            [](SaveWorld& w) {
                EXPECT_EQ(w.resources->Get(TypeResource::Rubin), 12);
                EXPECT_EQ(w.resources->Get(TypeResource::Gold), 0);
                // The unreadable "x" is left out of the history, not replaced by 0, and the other
                // two come back newest first.
                EXPECT_EQ(w.resources->GetLastAddedValue(TypeResource::Rubin, 5), (std::vector<int>{8, 4}));
            },
            {"ResourceControllerKey"}},
        DamagedSave{"SkillsFirstLayoutWithAnUnreadableLevel",
                    {{"Spells_key", Entry(json::array({{{"ID", "1"}, {"IsOpen", true}, {"Level", "two"}},
                                                       {{"ID", "2"}, {"IsOpen", true}, {"Level", 1}}}))}},
                    [](SaveWorld& w) {
                        // The old record is a bare array, which the upgrade moves under "Skills"
                        // beside a version. The level "two" becomes 0, but the skill stays open.
                        EXPECT_EQ(w.Value("Spells_key"),
                                  (json{{"CurrentVersion", 1},
                                        {"Skills",
                                         {{{"ID", "1"}, {"IsOpen", true}, {"Level", 0}},
                                          {{"ID", "2"}, {"IsOpen", true}, {"Level", 1}}}}}));
                    },
                    {"Spells_key"}},
        DamagedSave{"SkillsWithAnUnreadableSwitch",
                    {{"Spells_key", Entry({{"CurrentVersion", 1},
                                           {"Skills", {{{"ID", "1"}, {"IsOpen", "yes"}, {"Level", 2}}}}})}},
                    [](SaveWorld& w) {
                        // The text "yes" is not taken as true: the skill loads as closed and keeps
                        // its level 2.
                        EXPECT_EQ(w.Value("Spells_key").at("Skills"),
                                  (json{{{"ID", "1"}, {"IsOpen", false}, {"Level", 2}}}));
                    },
                    {"Spells_key"}},
        DamagedSave{"PurchaseCountFirstLayoutThatIsNoInteger",
                    {{"SpellBuyCount", Entry(7.5)}},
                    [](SaveWorld& w) {
                        // The old record is a bare number. 7.5 is not cut to 7, so the count
                        // starts again from 0.
                        EXPECT_EQ(w.Value("SpellBuyCount"), (json{{"CurrentVersion", 1}, {"BuyCount", 0}}));
                    },
                    {"SpellBuyCount"}},
        DamagedSave{"SettingsWithAVolumeWrittenAsNull",
                    {{"GameSettingsValues", Entry({{"CurrentVersion", 1},
                                                   {"OnSounds", false},
                                                   {"SoundVolume", nullptr},
                                                   {"MusicVolume", 0.5}})}},
                    [](SaveWorld& w) {
                        const auto& data = w.Settings().Data();
                        EXPECT_FALSE(data.OnSounds);
                        // A null volume counts as unreadable and gives full volume, not silence.
                        EXPECT_EQ(data.SoundVolume, 1.0f);
                        EXPECT_EQ(data.MusicVolume, 0.5f);
                    },
                    {"GameSettingsValues"}},
        DamagedSave{"SettingsFirstLayoutWithAnUnreadableSwitch",
                    {{"GameSettingsValues", Entry({{"OnMusic", "off"}, {"OnSounds", false}})}},
                    [](SaveWorld& w) {
                        EXPECT_FALSE(w.Settings().Data().OnSounds);
                        // The text "off" is not read as false, so the music falls back to on,
                        // while the readable false for sounds is kept.
                        EXPECT_TRUE(w.Settings().Data().OnMusic);
                        EXPECT_EQ(w.Value("GameSettingsValues").at("CurrentVersion"), 1);
                    },
                    {"GameSettingsValues"}},
        DamagedSave{"AReadableOldSaveKeepsNothingAside",
                    {{"General", Entry({{"CurrentLevel", 4}, {"Seed", 5}})},
                     {"SpellBuyCount", Entry(7)},
                     {"GameSettingsValues", Entry({{"OnMusic", false}})}},
                    [](SaveWorld& w) {
                        // Upgrading an old layout is not damage in itself: all three records lack
                        // a version, yet the level, the bare count 7 and the music switch load as
                        // written.
                        EXPECT_EQ(w.profile->GetCurrentLevel(), 4);
                        EXPECT_EQ(w.buyCountRepository->Load().BuyCount, 7);
                        EXPECT_FALSE(w.Settings().Data().OnMusic);
                    },
                    {}}),
    [](const testing::TestParamInfo<DamagedSave>& info) { return std::string(info.param.name); });

}  // namespace
