/*
 * Runs the save services over a temporary folder and checks both the save file and the objects
 * loaded from it. Most tests write a JSON save, call Start, which builds the services and loads
 * the save, and then compare the file with the managers. Where the profile's load is not wanted,
 * or something must be set up before it, they call BuildServices instead. The file maps a key to
 * an object whose "value" member holds the record, and the record's CurrentVersion decides whether
 * it is migrated, kept or refused. The key finder and deferred action tests work on those classes
 * alone, without a save.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SaveWorld.h"
#include "engine/di/ArgumentNullException.h"
#include "game/Saves/DeferredActionManager.h"
#include "game/Saves/Repositories/ISkillCatalogueCheck.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"
#include "game/Saves/SaveKeyFinder.h"

namespace {

using nlohmann::json;
using saves_test::SaveWorld;
using saves_test::TypeResource;

// Wraps a record as the file stores it under its key, so Entry(7) is {"value": 7}. The outer
// braces hold one pair that starts with a string, which makes the JSON library build an object
// here and not an array.
json Entry(json value) {
    return json{{"value", std::move(value)}};
}

// A stored currency record names all six currencies even if the save it came from named one or
// two, so tests start from these zeros and change the amounts they expect.
json EmptyCurrencies() {
    return json{{"Rubin", 0}, {"Gold", 0}, {"Blue", 0}, {"Green", 0}, {"Purple", 0}, {"Yellow", 0}};
}

// json::array() is spelled out because an empty brace list would not say that an array is meant,
// and the comparison tells an empty array from null.
json EmptyHistories() {
    return json{{"Rubin", json::array()}, {"Gold", json::array()},   {"Blue", json::array()},
                {"Green", json::array()}, {"Purple", json::array()}, {"Yellow", json::array()}};
}

// There is no file before Start, so all that is found here was written by the load. The whole file
// is compared, so an extra key fails the test too. The settings record is absent because
// GameSettings is built on the first Settings() call, which this test does not make.
TEST(SaveRecords, AFirstStartWritesEveryRecordWithItsDefault) {
    SaveWorld world;
    world.Start();
    EXPECT_EQ(
        world.ReadFile(),
        (json{{"General", Entry({{"CurrentVersion", 1}, {"CurrentLevel", 0}, {"Seed", 100}})},
              {"Dice", Entry({{"CurrentVersion", 1},
                              {"Available", {{{"CurrentVersion", 0}, {"Id", 1}, {"UpgradeLevel", 1}}}}})},
              {"ResourceControllerKey", Entry({{"CurrentVersion", 2},
                                               {"Resources", EmptyCurrencies()},
                                               {"LastAddedValue", EmptyHistories()}})},
              {"SpellBuyCount", Entry({{"CurrentVersion", 1}, {"BuyCount", 0}})},
              {"Spells_key", Entry({{"CurrentVersion", 1}, {"Skills", json::array()}})}}));
    // The count is zero once Start returns, so no action is left waiting for a later call.
    EXPECT_EQ(world.deferred->Count(), 0);
    EXPECT_EQ(world.resources->Get(TypeResource::Rubin), 0);
}

// The text breaks off inside a member name, so the parser has to fail. Start must not throw: it
// goes on with defaults, while the broken text is kept byte for byte in the backup.
TEST(SaveRecords, TheGameStartsOverASaveThatCannotBeParsed) {
    SaveWorld world;
    const std::string broken = R"({"General": {"value": {"CurrentVersion": 1, "CurrentLev)";
    TempFolder::Write(world.File(), broken);
    world.Start();
    // An ASSERT, because the next line dereferences the optional and must not run when there is no
    // backup.
    ASSERT_TRUE(world.store->Backup().has_value());
    EXPECT_EQ(TempFolder::Read(*world.store->Backup()), broken);
    EXPECT_EQ(world.profile->GetCurrentLevel(), 0);
    EXPECT_EQ(world.Value("General").at("CurrentVersion"), 1);  // a new save in the current layout
}

// Both dice of this balance are available from level 0. The first start writes the default record,
// which has die 1 alone. The second start finds a stored record, compares it with the balance and
// adds die 6 at upgrade level 1.
TEST(SaveRecords, DiceAvailableFromTheStartJoinAtTheNextStart) {
    SaveWorld world({{1, 0, TypeResource::Blue}, {6, 0, TypeResource::Green}});
    world.Start();
    EXPECT_FALSE(world.profile->HasDice(6));  // the first start's default is not checked
    world.Restart();
    EXPECT_TRUE(world.profile->HasDice(6));
    EXPECT_EQ(world.profile->GetDiceUpgradeLvl(6), 1);
}

// In this layout the value is the bare number or array, with no object around it. Loading moves 7
// into BuyCount and the array into Skills unchanged, and adds CurrentVersion 1 to both.
TEST(SaveRecords, LegacyBareValuesBecomeRecords) {
    const json skills = json::array({{{"ID", "3"}, {"IsOpen", true}, {"Level", 2}}});
    SaveWorld world;
    world.WriteFile({{"SpellBuyCount", Entry(7)}, {"Spells_key", Entry(skills)}});
    world.Start();
    EXPECT_EQ(world.buyCountRepository->Load().BuyCount, 7);
    EXPECT_EQ(world.Value("SpellBuyCount"), (json{{"CurrentVersion", 1}, {"BuyCount", 7}}));
    EXPECT_EQ(world.Value("Spells_key"), (json{{"CurrentVersion", 1}, {"Skills", skills}}));
}

// These records have the right members but no CurrentVersion. The stored numbers must survive the
// migration: level 9, seed 5 and upgrade level 4 stay, where a fall back to defaults would give 0,
// 100 and 1.
TEST(SaveRecords, VersionlessRecordsAreReadAgainFromTheText) {
    SaveWorld world;
    world.WriteFile({{"General", Entry({{"CurrentLevel", 9}, {"Seed", 5}})},
                     {"Dice", Entry({{"Available", {{{"Id", 1}, {"UpgradeLevel", 4}}}}})}});
    world.Start();
    EXPECT_EQ(world.Value("General"), (json{{"CurrentVersion", 1}, {"CurrentLevel", 9}, {"Seed", 5}}));
    // At level 9 dice 2, 3 and 4 of the balance are available as well, so the dice record is
    // checked by single values and not as a whole.
    EXPECT_EQ(world.profile->GetDiceUpgradeLvl(1), 4);
    EXPECT_EQ(world.Value("Dice").at("CurrentVersion"), 1);
}

// The version can be read but the level is text where a number belongs. The load goes on with
// level 0, and the version found in the file afterwards is still 1.
TEST(SaveRecords, AnUnreadableRecordGivesItsDefaultAtTheStoredVersion) {
    SaveWorld world;
    world.WriteFile({{"General", Entry({{"CurrentVersion", 1}, {"CurrentLevel", "nine"}})}});
    world.Start();
    EXPECT_EQ(world.profile->GetCurrentLevel(), 0);
    EXPECT_EQ(world.generalRepository->GetCurrentVersion("General"), 1);
}

// The four zero cases differ in where reading stops: "B" holds a number and not an object, "C" has
// its version as text, "D" has no "value" wrapper, and the last key is not in the file. None of
// them may throw.
TEST(SaveRecords, TheVersionProbeIsZeroWhereNoVersionCanBeRead) {
    SaveWorld world;
    world.WriteFile({{"A", Entry({{"CurrentVersion", 4}})},
                     {"B", Entry(7)},
                     {"C", Entry({{"CurrentVersion", "4"}})},
                     {"D", 3}});
    // The probe needs no profile, and leaving it out keeps the load from adding its own records to
    // this file.
    world.BuildServices();
    const auto& probe = *world.generalRepository;
    EXPECT_EQ(probe.GetCurrentVersion("A"), 4);
    for (const char* key : {"B", "C", "D", "absent"}) {
        EXPECT_EQ(probe.GetCurrentVersion(key), 0) << key;
    }
}

// Going from version 1 to 2, the experience stored with each die becomes an amount of that die's
// colour currency. The sum replaces the stored amount and is not added to it: Blue held 7 and ends
// at 10 + 15 = 25, not 32. Gold is no die's colour in this balance, so it keeps its 50 and its
// history. The player is at level 0, so experience also moves from dice 2 and 5, which that level
// does not give.
TEST(SaveRecords, CurrencyMigrationMovesDiceExperienceSummedByColour) {
    SaveWorld world;
    world.WriteFile({{"ResourceControllerKey", Entry({{"CurrentVersion", 1},
                                                      {"Resources", {{"Gold", 50}, {"Blue", 7}}},
                                                      {"LastAddedValue", {{"Gold", {5, 45}}}}})},
                     {"Dice", Entry({{"Available",
                                      {{{"Id", 2}, {"CurrentExp", 30}},
                                       {{"Id", 1}, {"CurrentExp", 10}},
                                       {{"Id", 5}, {"CurrentExp", 15}}}}})}});
    world.Start();

    json expectedAmounts = EmptyCurrencies();
    expectedAmounts["Gold"] = 50;
    expectedAmounts["Green"] = 30;  // die 2's colour
    expectedAmounts["Blue"] = 25;   // dice 1 and 5 share the colour: their experience adds up
    json expectedHistories = EmptyHistories();
    expectedHistories["Gold"] = {5, 45};
    EXPECT_EQ(
        world.Value("ResourceControllerKey"),
        (json{{"CurrentVersion", 2}, {"Resources", expectedAmounts}, {"LastAddedValue", expectedHistories}}));
    EXPECT_EQ(world.resources->Get(TypeResource::Blue), 25);
    // The history comes back from its end to its start, so the stored 5, 45 is read as 45, 5.
    // Asking for five values when there are two gives the two.
    EXPECT_EQ(world.resources->GetLastAddedValue(TypeResource::Gold, 5), (std::vector<int>{45, 5}));
}

// One die that cannot be used must not stop the others from being migrated, and the load must not
// fail because of it.
TEST(SaveRecords, CurrencyMigrationSkipsADieTheBalanceDoesNotKnowAndKeepsTheDiceAside) {
    SaveWorld world;
    // The order matters: die 99 and the unreadable die 4 stand between dice 2 and 1. If the loop
    // ended at either of them, Blue would still be 7 and not 10.
    const json dice = Entry({{"Available",
                              {{{"Id", 2}, {"CurrentExp", 30}},
                               {{"Id", 99}, {"CurrentExp", 5}},
                               {{"Id", 4}, {"CurrentExp", "x"}},
                               {{"Id", 1}, {"CurrentExp", 10}}}}});
    world.WriteFile({{"ResourceControllerKey",
                      Entry({{"CurrentVersion", 1}, {"Resources", {{"Blue", 7}, {"Yellow", 3}}}})},
                     {"Dice", dice}});
    world.Start();
    EXPECT_EQ(world.resources->Get(TypeResource::Green), 30);  // before the unknown die
    EXPECT_EQ(world.resources->Get(TypeResource::Blue), 10);   // after it
    EXPECT_EQ(world.resources->Get(TypeResource::Yellow), 3);  // die 4's experience cannot be read
    // The version moves on to 2 although two dice gave nothing, so a later start no longer finds a
    // version 1 record to migrate. That is why the old dice entry is kept beside the save.
    EXPECT_EQ(world.Value("ResourceControllerKey").at("CurrentVersion"), 2);
    // The experience of die 99 (and the unreadable one) is not lost with the old dice layout.
    EXPECT_EQ(json::parse(TempFolder::Read(world.folder.Path() / "save.json.Dice.bak")),
              (json{{"Dice", dice}}));
    // The dice are written back without their experience, so the old numbers have to be looked up
    // in the backup.
    EXPECT_FALSE(world.Value("Dice").at("Available").at(0).contains("CurrentExp"));
}

// The negative amount is raised to 0 and then replaces the stored 8. Keeping the old amount would
// give 8, and adding the two would give -22.
TEST(SaveRecords, NegativeDiceExperienceMigratesAsZero) {
    SaveWorld world;
    world.WriteFile({{"ResourceControllerKey", Entry({{"CurrentVersion", 1}, {"Resources", {{"Green", 8}}}})},
                     {"Dice", Entry({{"Available", {{{"Id", 2}, {"CurrentExp", -30}}}}})}});
    world.Start();
    EXPECT_EQ(world.resources->Get(TypeResource::Green), 0);
    EXPECT_EQ(world.Value("ResourceControllerKey").at("Resources").at("Green"), 0);
}

// Without CurrentVersion the currency record counts as the first layout. There is no dice record
// here, so the amounts come from the stored map alone, and the currencies it does not name are
// filled in to make six.
TEST(SaveRecords, CurrencyMigrationFromTheFirstLayoutReadsTheMaps) {
    SaveWorld world;
    world.WriteFile({{"ResourceControllerKey", Entry({{"Resources", {{"Rubin", 12}, {"3", 4}}}})}});
    world.Start();
    EXPECT_EQ(world.resources->Get(TypeResource::Rubin), 12);
    EXPECT_EQ(world.resources->Get(TypeResource::Green), 4);  // spelled by number
    EXPECT_EQ(world.Value("ResourceControllerKey").at("Resources").size(), 6u);
}

// Loading fits the owned dice to the level: a die of the balance that needs a higher level goes, a
// missing one that the level allows is added with upgrade level 1, and a die unknown to the
// balance stays. The limit is inclusive, as die 2 needs level 3 and the player is at 3.
TEST(SaveRecords, TheDiceSetFollowsThePlayerLevel) {
    SaveWorld world;
    world.WriteFile({{"General", Entry({{"CurrentVersion", 1}, {"CurrentLevel", 3}, {"Seed", 100}})},
                     {"Dice", Entry({{"CurrentVersion", 1},
                                     {"Available",
                                      {{{"Id", 1}, {"UpgradeLevel", 2}},
                                       {{"Id", 3}, {"UpgradeLevel", 5}},          // available from level 5
                                       {{"Id", 42}, {"UpgradeLevel", 3}}}}})}});  // in no balance entry
    world.Start();
    // The ids are collected in stored order, so the comparison also fails if the kept dice change
    // places or one appears twice.
    std::vector<int> owned;
    for (const auto& dice : world.dice->Record().Available) {
        owned.push_back(dice.Id);
    }
    EXPECT_EQ(owned, (std::vector<int>{1, 42, 2}));  // 3 taken away, 2 (level 3) added at the end
    EXPECT_EQ(world.profile->GetDiceUpgradeLvl(2), 1);
    EXPECT_EQ(world.profile->GetDiceUpgradeLvl(1), 2);
}

// Each version is one above what the code writes: 2 where the current one is 1, and 3 for the
// currency record, which is at 2. Such a record must stop the start with an exception and not be
// read as if it were current.
TEST(SaveRecords, ARecordNewerThanTheCodeStopsTheLoad) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"General", 2}, {"Dice", 2}, {"ResourceControllerKey", 3}, {"SpellBuyCount", 2}, {"Spells_key", 2}};
    for (const auto& [key, version] : cases) {
        SCOPED_TRACE(key);
        // A new world for each key, since one refused record ends the whole start and would hide
        // the others.
        SaveWorld world;
        world.WriteFile({{key, Entry({{"CurrentVersion", version}})}});
        try {
            world.Start();
            ADD_FAILURE() << "the load went through";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "The current save version exceeds the data structure version");
        }
    }
    // The settings record is not part of the profile's load. It is read when Settings() first
    // builds GameSettings, so BuildServices passes and the exception comes from that call.
    SaveWorld world;
    world.WriteFile({{"GameSettingsValues", Entry({{"CurrentVersion", 2}})}});
    world.BuildServices();
    EXPECT_THROW(world.Settings(), std::out_of_range);
}

// A negative number must not pass for an old version that can be migrated. The message differs
// from the one for newer records, so the test compares the text and not just the exception type.
TEST(SaveRecords, ANegativeVersionIsRefusedLikeANewerOne) {
    for (const char* key : {"General", "Dice", "ResourceControllerKey", "SpellBuyCount", "Spells_key"}) {
        SCOPED_TRACE(key);
        SaveWorld world;
        world.WriteFile({{key, Entry({{"CurrentVersion", -1}})}});
        // The raw text is compared, not the parsed JSON, so even writing the same content back in
        // another format would be noticed.
        const std::string before = TempFolder::Read(world.File());
        try {
            world.Start();
            ADD_FAILURE() << "the load went through";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "The current save version is below zero");
        }
        EXPECT_EQ(TempFolder::Read(world.File()), before);  // nothing was written over it
    }
    SaveWorld world;
    world.WriteFile({{"GameSettingsValues", Entry({{"CurrentVersion", -3}})}});
    world.BuildServices();
    EXPECT_THROW(world.Settings(), std::out_of_range);
}

// In the first layout, which has no CurrentVersion, a settings record that cannot be read is taken
// out of the file and the defaults are used, so OnMusic is true. "Other" is there to show that the
// removal leaves its neighbour alone.
TEST(SaveRecords, AnUnreadableFirstLayoutSettingsRecordIsRemoved) {
    SaveWorld world;
    world.WriteFile({{"GameSettingsValues", Entry({{"OnMusic", "off"}})}, {"Other", Entry(1)}});
    world.BuildServices();
    // Settings() has to come before the file is read, because this call loads the record and so
    // removes it.
    EXPECT_TRUE(world.Settings().Data().OnMusic);
    EXPECT_FALSE(world.ReadFile().contains("GameSettingsValues"));
    EXPECT_EQ(world.Value("Other"), 1);

    SaveWorld later;  // at version 1 the record is written back with what could be read
    later.WriteFile({{"GameSettingsValues", Entry({{"CurrentVersion", 1}, {"OnMusic", "off"}})}});
    later.BuildServices();
    EXPECT_TRUE(later.Settings().Data().OnMusic);
    EXPECT_TRUE(later.ReadFile().contains("GameSettingsValues"));
}

// The JSON library writes object members sorted by name, so "B" is in the middle of the file and
// "C" at its end. ReadFile parses the text and throws on a comma left in the wrong place, so each
// comparison also checks that the file is still valid JSON.
TEST(SaveKeys, RemovingAKeyKeepsTheFileValidWhicheverMemberItIs) {
    SaveWorld world;
    world.WriteFile({{"A", Entry(1)}, {"B", Entry({{"nested", {{"deep", 2}}}})}, {"C", Entry(3)}});
    world.BuildServices();
    world.keyRemover->RemoveKey("B");
    EXPECT_EQ(world.ReadFile(), (json{{"A", Entry(1)}, {"C", Entry(3)}}));
    world.keyRemover->RemoveKey("C");  // the last member: no comma is left before the closing brace
    EXPECT_EQ(world.ReadFile(), (json{{"A", Entry(1)}}));
    // Taken after the two removals: asking for a key that is not there must not write the file
    // again.
    const auto identity = world.FileIdentity();
    world.keyRemover->RemoveKey("absent");
    EXPECT_EQ(world.FileIdentity(), identity);
}

// A middle entry is cut with its comma, so the text around it still joins up. The last entry has
// no comma after it, and an absent key gives an empty string.
TEST(SaveKeys, TheFinderCutsOneEntryWithTheCommaAfterIt) {
    const std::string text = R"({"A": {"value": 1}, "B": {"value": {"n": {"d": 2}}}, "C": {"value": 3}})";
    const Velto::SaveKeyFinder finder;
    EXPECT_EQ(finder.GetStringByKey(text, "B"), R"("B": {"value": {"n": {"d": 2}}},)");
    EXPECT_EQ(finder.GetStringByKey(text, "C"), R"("C": {"value": 3})");
    EXPECT_EQ(finder.GetStringByKey(text, "Z"), "");
    const int start = static_cast<int>(text.find("\"B\""));
    // Each pair holds the positions of an opening brace and its closing brace. Here start is 20
    // and the pairs are (41, 48), (35, 49) and (25, 50). The braces of "C" are not among them, so
    // the scan ends when the braces of "B" are closed.
    const auto pairs = finder.GetPairIndexBrackets(text, start);
    ASSERT_EQ(pairs.size(), 3u);  // inner braces close first
    EXPECT_EQ(text[pairs[0].first], '{');
    // Both positions belong to the piece, hence the + 1: 48 - 41 + 1 is 8, the length of {"d": 2}.
    EXPECT_EQ(text.substr(pairs[0].first, pairs[0].second - pairs[0].first + 1), R"({"d": 2})");
    EXPECT_EQ(text.substr(pairs[2].first, pairs[2].second - pairs[2].first + 1),
              R"({"value": {"n": {"d": 2}}})");
}

// An action may add another while it runs. The new one waits for the next call, so an action that
// keeps adding itself cannot hold one call forever. Within a call the actions run in the order
// they were added.
TEST(DeferredActions, RunOnlyTheActionsQueuedBeforeTheCall) {
    Velto::DeferredActionManager deferred;
    std::vector<int> ran;
    deferred.Add([&] {
        ran.push_back(1);
        // This inner action runs after the outer one has returned. It may still use ran, because
        // the reference leads to the vector of the test and not to something inside the outer
        // action.
        deferred.Add([&] { ran.push_back(3); });
    });
    deferred.Add([&] { ran.push_back(2); });
    deferred.InvokeAllAction();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    deferred.InvokeAllAction();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    // The empty action is refused when it is added, where the caller can still be found, and not
    // later when the queue runs.
    try {
        deferred.Add(nullptr);
        ADD_FAILURE() << "an empty action was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Action cannot be null");
    }
}

// The catalogue holds skills "1" and "2"; a dropped skill is worth 100 gems a level.
class FakeCatalogue : public Velto::Runeclash::Saves::Repositories::ISkillCatalogueCheck {
public:
    bool HasSkill(const std::string& id) override { return id == "1" || id == "2"; }
    // Linear in the level, so the amount shows which entries were paid for: level 3 gives 300 and
    // level 1 gives 100.
    int GetRefund(int level) override { return 100 * level; }
};

// Two entries share the id "gone", at levels 3 and 1. Both are dropped, but the refund is 300 for
// the first of them and not 400 for both.
TEST(SaveRecords, SkillsThatLeftTheCatalogueAreDroppedAndRefundedAfterLoading) {
    const json skills = json::array({{{"ID", "1"}, {"IsOpen", true}, {"Level", 2}},
                                     {{"ID", "gone"}, {"IsOpen", true}, {"Level", 3}},
                                     {{"ID", "2"}, {"IsOpen", true}, {"Level", 1}},
                                     {{"ID", "gone"}, {"IsOpen", true}, {"Level", 1}}});
    SaveWorld world;
    FakeCatalogue catalogue;
    // Set before BuildServices, which hands this pointer to the skills repository.
    world.catalogue = &catalogue;
    world.WriteFile({{"Spells_key", Entry({{"CurrentVersion", 1}, {"Skills", skills}})}});
    world.BuildServices();
    std::vector<std::pair<int, TypeResource>> changes;
    // The handler is added between the two halves of a start: the controller exists after
    // BuildServices, and the refund is made during StartProfile. With Start() the event would be
    // over before anyone listened.
    world.resources->ResChangedEvent().Add(
        [&](int amount, TypeResource type) { changes.emplace_back(amount, type); });
    world.StartProfile();

    // One event with the full amount, so a refund split into parts or made twice would fail here.
    EXPECT_EQ(changes, (std::vector<std::pair<int, TypeResource>>{{300, TypeResource::Rubin}}));
    EXPECT_EQ(world.Value("ResourceControllerKey").at("Resources").at("Rubin"),
              300);  // not undone by the write-back
    const json kept = world.Value("Spells_key").at("Skills");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].at("ID"), "1");
    EXPECT_EQ(kept[1].at("ID"), "2");

    world.Restart();  // nothing left to refund
    EXPECT_EQ(world.resources->Get(TypeResource::Rubin), 300);
}

// Each case leaves out one constructor argument and gives the name the exception must carry. A
// name can appear twice because different classes take a parameter of that name.
TEST(SaveRecords, MissingCollaboratorsAreNamed) {
    using namespace Velto::Runeclash::Saves::Repositories;
    SaveWorld world;
    // The cases need real objects for the arguments that are not null, and this builds them
    // without loading a profile.
    world.BuildServices();
    auto* manager = world.manager.get();
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"saveStore", [] { Velto::SaveRepositoryManager(nullptr); }},
        {"saveRepositoryManager", [] { GeneralSaveRepository(nullptr); }},
        {"saveKeyRemover", [&] { GameSettingsSaveRepository(manager, nullptr); }},
        {"gameBalance", [&] { CurrencySaveRepository(manager, nullptr); }},
        {"generalManager", [&] { DiceSetSaveRepository(manager, world.balance.get(), nullptr); }},
        {"resourceController", [&] { SkillsSaveRepository(manager, nullptr, world.deferred.get()); }},
        {"deferredActionManager", [&] { SkillsSaveRepository(manager, world.resources.get(), nullptr); }},
        {"generalSaveRepository", [] { Velto::Runeclash::Data::GeneralManager(nullptr); }},
        {"diceSetSaveRepository", [] { Velto::Runeclash::Data::DiceManager(nullptr); }},
        {"generalManager", [] { Velto::Runeclash::Data::ThresholdEvolutionsManager(nullptr); }},
        {"skillsSaveRepository", [] { Velto::Velto_Runeclash::Skills::SkillSaveManager(nullptr); }},
        {"resourceSaver", [] { Velto::Velto_Runeclash::Skills::ResourceSaveHelper(nullptr); }},
        {"resourceSaveHelper", [] { Velto::Velto_Runeclash::Skills::ResourceController(nullptr); }},
        {"gameSettingsSaveRepository", [] { GameSettings(nullptr); }},
        {"deferredActionManager",
         [&] {
             Velto::Runeclash::Data::PlayerSave(world.general.get(), world.dice.get(), world.eras.get(),
                                                world.currencyRepository.get(), world.skills.get(),
                                                world.buyCountRepository.get(), nullptr, manager);
         }},
        {"saveRepositoryManager",
         [&] {
             Velto::Runeclash::Data::PlayerSave(
                 world.general.get(), world.dice.get(), world.eras.get(), world.currencyRepository.get(),
                 world.skills.get(), world.buyCountRepository.get(), world.deferred.get(), nullptr);
         }},
    };
    for (const auto& [name, build] : cases) {
        try {
            build();
            ADD_FAILURE() << name << " was not checked";
        } catch (const engine::di::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), name);
            // For the first case the full text is: Value cannot be null. (Parameter 'saveStore').
            EXPECT_EQ(std::string(error.what()),
                      "Value cannot be null. (Parameter '" + std::string(name) + "')");
        }
    }
}

}  // namespace
