/*
 * Checks the key-value save store against real files in temporary folders: typed reads, when it
 * writes, how it survives damaged files and failed writes, and where the data folder lies. Each
 * key maps to a record of the form {"value": ...}. Tests mostly change a store, then read the file
 * directly or open a second store on the folder, so that memory and disk are compared. Faults are
 * provoked through the file system or process limits, not through mocks, so helpers that alter
 * process-wide state must put it back before the next test.
 */
#include "engine/save/SaveStore.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

namespace {

using engine::save::SaveReadError;
using engine::save::SaveStore;
using engine::save::SaveWriteError;
using nlohmann::json;

class SaveStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return _folder.Path() / SaveStore::DefaultFileName; }

    TempFolder _folder;
};

// {"A": {"value": [[[...]]]}} with the arrays nested `depth` deep.
std::string DeeplyNested(int depth) {
    // A depth of 2 gives {"A": {"value": [[]]}}. The text is well formed at any depth, so a
    // rejection is about nesting and not syntax.
    return R"({"A": {"value": )" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}}";
}

TEST_F(SaveStoreTest, ValuesSurviveARestartInTheFileShape) {
    {
        SaveStore store(_folder.Path());
        store.Save("Step", 3);
        store.Save("Music", false);
        store.Save("Volume", 0.1f);
        store.Save("Name", std::string("ANCIENT WORLD"));
        store.Save("List", std::vector<int>{2, 3, 4});
    }
    // Comparing parsed JSON ignores spacing and key order. The volume must be written as 0.1:
    // widening 0.1f to double gives about 0.10000000149, which would not compare equal.
    EXPECT_EQ(json::parse(TempFolder::Read(File())),
              json::parse(R"({"Step": {"value": 3}, "Music": {"value": false}, "Volume": {"value": 0.1},
                              "Name": {"value": "ANCIENT WORLD"}, "List": {"value": [2, 3, 4]}})"));

    SaveStore reopened(_folder.Path());
    EXPECT_TRUE(reopened.HasKey("Step"));
    EXPECT_EQ(reopened.Load<int>("Step"), 3);
    EXPECT_FALSE(reopened.Load<bool>("Music"));
    // The decimal 0.1 from the file rounds back to exactly the float that was saved.
    EXPECT_EQ(reopened.Load<float>("Volume"), 0.1f);
    EXPECT_EQ(reopened.Load<std::string>("Name"), "ANCIENT WORLD");
    EXPECT_EQ(reopened.Load<std::vector<int>>("List"), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(json::parse(reopened.RawText()), json::parse(TempFolder::Read(File())));
}

// Each stored value (as raw JSON) must not read as the type named.
struct WrongTypeCase {
    const char* name;
    json stored;
    // Performs the typed load for the case. The result is dropped, since only the exception
    // matters.
    std::function<void(const SaveStore&)> read;
};

TEST_F(SaveStoreTest, TypedLoadFailsWhenTheValueIsNotOfTheTypeAndTheDefaultStandsIn) {
    // The cases sit at the edges of each type: 10000000000 is above the int limit of 2147483647,
    // and 1e300 is above the float limit of about 3.4e38. Bool and int do not convert to each
    // other in either direction, and a list fails if one element does.
    const std::vector<WrongTypeCase> cases = {
        {"text as int", "7", [](const SaveStore& s) { s.Load<int>("k"); }},
        {"fraction as int", 3.5, [](const SaveStore& s) { s.Load<int>("k"); }},
        {"too large for int", 10000000000LL, [](const SaveStore& s) { s.Load<int>("k"); }},
        {"bool as int", true, [](const SaveStore& s) { s.Load<int>("k"); }},
        {"int as bool", 1, [](const SaveStore& s) { s.Load<bool>("k"); }},
        {"number as text", 5, [](const SaveStore& s) { s.Load<std::string>("k"); }},
        {"too large for float", 1e300, [](const SaveStore& s) { s.Load<float>("k"); }},
        {"object as list", json{{"a", 1}}, [](const SaveStore& s) { s.Load<std::vector<int>>("k"); }},
        {"fraction in a list", json{1, 2.5}, [](const SaveStore& s) { s.Load<std::vector<int>>("k"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveStore store(_folder.Path());
        // Stores the raw JSON, so the value's type can disagree with the type asked for later.
        store.SaveJson("k", c.stored);
        EXPECT_THROW(c.read(store), SaveReadError);
    }

    SaveStore store(_folder.Path());
    store.Save("k", std::string("seven"));
    // The default covers both a value of the wrong type and a missing key. Without a default, both
    // throw.
    EXPECT_EQ(store.Load<int>("k", 42), 42);
    EXPECT_EQ(store.Load<int>("absent", 42), 42);
    EXPECT_THROW(store.Load<int>("absent"), SaveReadError);
    // A whole number spelled by another writer as 5.0 is still an int.
    store.SaveJson("k", 5.0);
    // Only the numeric value counts: 5.0 has no fraction and reads as 5, while 3.5 above is
    // refused.
    EXPECT_EQ(store.Load<int>("k"), 5);
}

TEST_F(SaveStoreTest, AKeyWithoutValueExistsButDoesNotRead) {
    TempFolder::Write(File(), R"({"Broken": {"other": 1}, "Bare": 4})");
    SaveStore store(_folder.Path());
    EXPECT_TRUE(store.HasKey("Broken"));
    EXPECT_TRUE(store.HasKey("Bare"));
    EXPECT_THROW(store.Load<int>("Broken"), SaveReadError);
    EXPECT_THROW(store.Load<int>("Bare"), SaveReadError);
    // The file as a whole is a valid object, so two malformed records do not cause it to be set
    // aside.
    EXPECT_FALSE(store.Backup().has_value());
}

TEST_F(SaveStoreTest, DeletingKeepsTheFileValidWhicheverMemberGoes) {
    SaveStore store(_folder.Path());
    // Three members let the deletions below hit the last, the first and finally the only one, the
    // places where a comma could be left over.
    store.Save("A", 1);
    store.SaveJson("B", json{{"nested", {{"deep", 2}}}});
    store.Save("C", 3);

    store.DeleteKey("C");  // the last member
    EXPECT_EQ(json::parse(TempFolder::Read(File())), json::parse(R"({"A": {"value": 1},
                                                                     "B": {"value": {"nested": {"deep": 2}}}})"));
    store.DeleteKey("A");  // the first
    EXPECT_EQ(SaveStore(_folder.Path()).Keys(), std::vector<std::string>{"B"});
    store.DeleteKey("B");
    // Deleting the last key leaves an empty object, not an empty or missing file.
    EXPECT_EQ(json::parse(TempFolder::Read(File())), json::object());
}

TEST_F(SaveStoreTest, NothingIsWrittenUntilTheFirstChange) {
    SaveStore store(_folder.Path());
    store.DeleteKey("absent");
    EXPECT_EQ(store.Load<int>("absent", 1), 1);
    // Neither deleting an absent key nor reading with a default counts as a change.
    EXPECT_TRUE(_folder.Entries().empty());
}

// Detected by a file changed behind the store's back: a write would put the store's text back.
TEST_F(SaveStoreTest, StoringWhatTheFileAlreadySaysWritesNothing) {
    const std::string outside = R"({"Outside": {"value": 1}})";
    struct Case {
        const char* name;
        std::function<void(SaveStore&)> change;
        // Whether the change must reach the disk, and so overwrite the outside text.
        bool writes;
    };
    // The sign case needs care: -0.0f == 0.0f is true in C++, so a plain numeric comparison would
    // wrongly skip that write.
    const Case cases[] = {
        {"the same value again", [](SaveStore& s) { s.Save("Level", 3); }, false},
        {"the same record as JSON", [](SaveStore& s) { s.SaveJson("Name", "Ann"); }, false},
        {"an absent key deleted", [](SaveStore& s) { s.DeleteKey("Absent"); }, false},
        {"another value", [](SaveStore& s) { s.Save("Level", 4); }, true},
        {"a float of another sign", [](SaveStore& s) { s.Save("Zero", -0.0f); }, true},
        {"a key deleted", [](SaveStore& s) { s.DeleteKey("Name"); }, true},
    };
    // Runs each case on values the store saved itself and on values it parsed from the file. Both
    // must be recognised as unchanged.
    for (const bool reopened : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (reopened ? ", store read from the file" : ", same store"));
            TempFolder folder;
            const auto file = folder.Path() / SaveStore::DefaultFileName;
            // Held in an optional so that emplace can destroy the store and build a new one from
            // the file in the same variable.
            std::optional<SaveStore> store(std::in_place, folder.Path());
            store->Save("Level", 3);
            store->Save("Name", std::string("Ann"));
            store->Save("Zero", 0.0f);
            if (reopened) {
                store.emplace(folder.Path());
            }
            // Must come after the store has loaded, otherwise it would read this text as its own
            // content.
            TempFolder::Write(file, outside);
            c.change(*store);
            if (c.writes) {
                // A write puts down the store's whole content, so the level matches memory and the
                // outside key is gone.
                EXPECT_EQ(SaveStore(folder.Path()).Load<int>("Level", 0), store->Load<int>("Level", 0));
                EXPECT_FALSE(SaveStore(folder.Path()).HasKey("Outside"));
            } else {
                // Byte-for-byte equality shows that the file was not touched at all.
                EXPECT_EQ(TempFolder::Read(file), outside);
            }
        }
    }
}

// Run from inside the temporary folder: a store without a file must not drop one in the working folder.
TEST_F(SaveStoreTest, AStoreWithoutAFileKeepsValuesInMemoryAndWritesNothing) {
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder belongs to the whole process, so the old one is restored once the store
    // is gone.
    std::filesystem::current_path(_folder.Path());
    {
        SaveStore store;
        EXPECT_TRUE(store.InMemory());
        EXPECT_TRUE(store.FilePath().empty());
        store.Save("Step", 3);
        store.Save("Step", 4);
        store.Save("Name", std::string("ANCIENT WORLD"));
        store.DeleteKey("Name");
        // Replaces the whole content, so Step becomes 5 and the keys saved earlier matter no more.
        // The save after it adds to the new content.
        store.WriteRawText(R"({"A": {"value": 1}, "Step": {"value": 5}})");
        store.Save("B", 2);
        EXPECT_EQ(store.Load<int>("Step"), 5);
        EXPECT_EQ(store.Load<int>("B"), 2);
        EXPECT_EQ(json::parse(store.RawText()),
                  json::parse(R"({"A": {"value": 1}, "Step": {"value": 5}, "B": {"value": 2}})"));
    }
    std::filesystem::current_path(before);
    EXPECT_TRUE(_folder.Entries().empty());
    EXPECT_FALSE(SaveStore(_folder.Path()).InMemory());
}

TEST_F(SaveStoreTest, RawTextCanBeRewrittenWhenItIsAnObject) {
    SaveStore store(_folder.Path());
    store.Save("A", 1);
    store.WriteRawText(R"({"B": {"value": 2}})");
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_EQ(SaveStore(_folder.Path()).Load<int>("B"), 2);

    for (const std::string& text :
         {std::string(R"({"B": )"), std::string("[1, 2]"), std::string(), DeeplyNested(100000)}) {
        // Truncated JSON, an array, empty text and excessive nesting are all refused. Only the
        // first 20 characters are shown, as the nested text runs to 200000 brackets.
        EXPECT_THROW(store.WriteRawText(text), std::invalid_argument) << text.substr(0, 20);
    }
    // The refused texts left the previous content in place on disk.
    EXPECT_EQ(SaveStore(_folder.Path()).Load<int>("B"), 2);
}

TEST_F(SaveStoreTest, SuccessfulWritesLeaveNoTemporaryFiles) {
    SaveStore store(_folder.Path());
    for (int i = 0; i < 5; ++i) {
        // The value changes on each pass, so no save is skipped as unchanged.
        store.Save("k", i);
    }
    EXPECT_EQ(_folder.Entries(), std::vector<std::string>{SaveStore::DefaultFileName});
}

TEST_F(SaveStoreTest, TheFolderIsMadeWhenMissing) {
    // Neither level exists yet, so the whole path has to be created and not just its last folder.
    SaveStore store(_folder.Path() / "a" / "b");
    store.Save("k", 1);
    EXPECT_EQ(SaveStore(_folder.Path() / "a" / "b").Load<int>("k"), 1);
}

TEST_F(SaveStoreTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The second text contains a zero byte, so its length of 10 is given explicitly; without it
    // the string would end at that byte and be empty.
    const std::vector<std::string> broken = {
        R"({"General": {"value": {"CurrentLevel": 3)",  // truncated
        std::string("\x00\xff\x13garbage", 10),         // not text at all
        "[1, 2, 3]",                                    // JSON, but not an object of keys
        R"({"A": {"value": "\xff"}})",                  // not UTF-8
        DeeplyNested(100000),                           // valid, but far deeper than any save nests
    };
    for (std::size_t i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE(i);
        // A folder for each case keeps backups and new saves from one case out of the next.
        TempFolder folder;
        const auto file = folder.Path() / SaveStore::DefaultFileName;
        TempFolder::Write(file, broken[i]);

        SaveStore store(folder.Path());
        ASSERT_TRUE(store.Backup().has_value());
        EXPECT_EQ(store.Backup()->parent_path(), folder.Path());
        // The backup holds the exact original bytes, so nothing is lost by starting empty.
        EXPECT_EQ(TempFolder::Read(*store.Backup()), broken[i]);
        EXPECT_TRUE(store.Keys().empty());

        store.Save("k", 1);  // the game goes on and saves anew
        EXPECT_EQ(SaveStore(folder.Path()).Load<int>("k"), 1);
        // Saving anew creates a fresh file and leaves the backup as it was.
        EXPECT_EQ(TempFolder::Read(*store.Backup()), broken[i]);
    }
}

TEST_F(SaveStoreTest, ASecondBrokenFileDoesNotReplaceTheFirstBackup) {
    TempFolder::Write(File(), "first{");
    const auto first = SaveStore(_folder.Path()).Backup();
    TempFolder::Write(File(), "second{");
    const auto second = SaveStore(_folder.Path()).Backup();
    ASSERT_TRUE(first && second);
    // The second backup has to choose another name, as the first one is already taken.
    EXPECT_NE(*first, *second);
    EXPECT_EQ(TempFolder::Read(*first), "first{");
    EXPECT_EQ(TempFolder::Read(*second), "second{");
}

TEST_F(SaveStoreTest, AnEmptyFileIsANewSave) {
    // A file of nothing but white space holds no data worth keeping, so no backup is made.
    TempFolder::Write(File(), " \n");
    SaveStore store(_folder.Path());
    EXPECT_FALSE(store.Backup().has_value());
    EXPECT_TRUE(store.Keys().empty());
}

// Makes every write into a folder fail while it lives, in a way that also holds for root (who ignores
// permissions): a folder without write permission for other users, else a file size limit.
class FailingWrites {
public:
    explicit FailingWrites(const std::filesystem::path& folder) : _folder(folder) {
        // Root bypasses permission bits, so only other users get the folder variant.
        if (::geteuid() != 0) {
            // Read and execute stay on, so the existing save can still be opened and the folder
            // listed while writes fail.
            std::filesystem::permissions(
                folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &_limit);
        _oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing us
        rlimit tiny = _limit;
        // Only the soft limit is lowered. The hard limit stays, which is what allows the process
        // to raise it again. The limit holds for the whole process, so other file output is
        // affected too while the object lives.
        tiny.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        _limited = true;
    }
    FailingWrites(const FailingWrites&) = delete;
    // A copy would have a destructor of its own and could lift the fault while the original still
    // needs it.
    FailingWrites& operator=(const FailingWrites&) = delete;
    // Undoes whichever fault was set up, also when a test leaves the scope early. The limit goes
    // back before the signal handler, so no write can meet the small limit with the default
    // action, which ends the process.
    ~FailingWrites() {
        if (_limited) {
            ::setrlimit(RLIMIT_FSIZE, &_limit);
            std::signal(SIGXFSZ, _oldHandler);
        } else {
            // Gives the owner full access again, without which the folder's content could not be
            // removed.
            std::filesystem::permissions(_folder, std::filesystem::perms::owner_all);
        }
    }

private:
    std::filesystem::path _folder;
    // The limits found at construction, valid only when _limited is set.
    rlimit _limit{};
    void (*_oldHandler)(int) = SIG_DFL;
    bool _limited = false;
};

TEST_F(SaveStoreTest, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    SaveStore store(_folder.Path());
    store.Save("Level", 5);
    // Makes the file long enough that it stays over the 8-byte limit even after Level is deleted,
    // so the deletion below fails as well.
    store.Save("Notes", std::string(100, 'n'));
    const std::string before = TempFolder::Read(File());
    {
        FailingWrites failing(_folder.Path());
        EXPECT_THROW(store.Save("Level", 6), SaveWriteError);
        EXPECT_THROW(store.Save("Story", std::string(1000, 'x')), SaveWriteError);
        EXPECT_THROW(store.DeleteKey("Level"), SaveWriteError);
        // What the store holds is still what the file holds.
        EXPECT_EQ(store.Load<int>("Level"), 5);
        EXPECT_FALSE(store.HasKey("Story"));
    }
    // The old text is complete, so the store does not truncate the file before the new text is
    // ready.
    EXPECT_EQ(TempFolder::Read(File()), before);
    EXPECT_EQ(SaveStore(_folder.Path()).Load<int>("Level"), 5);
    EXPECT_EQ(_folder.Entries(), std::vector<std::string>{SaveStore::DefaultFileName});  // no temporary left
    store.Save("Level", 6);  // writes work again once the fault is gone
    EXPECT_EQ(SaveStore(_folder.Path()).Load<int>("Level"), 6);
}

TEST_F(SaveStoreTest, AWriteUnderAFileInsteadOfAFolderFails) {
    TempFolder::Write(_folder.Path() / "plain", "not a folder");
    SaveStore store(_folder.Path() / "plain");
    EXPECT_THROW(store.Save("k", 1), SaveWriteError);
    // The value is not kept in memory when it could not be written.
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_EQ(TempFolder::Read(_folder.Path() / "plain"), "not a folder");
}

// Makes every later write of a store in `folder` fail by putting a plain file where the folder was (which
// holds for root too, and leaves standard error writable for the test to read it).
void ReplaceFolderWithFile(const std::filesystem::path& folder) {
    // Renaming throws if the folder does not exist, so callers save once beforehand to create it.
    std::filesystem::rename(folder, folder.string() + ".moved");
    TempFolder::Write(folder, "not a folder");
}

TEST_F(SaveStoreTest, AFailedWriteIsPrintedOnceNamingTheFile) {
    const auto folder = _folder.Path() / "data";
    SaveStore store(folder);
    store.Save("Token", std::string("s3cret"));
    ReplaceFolderWithFile(folder);
    // Starts after the setup, so only output from the failing save is counted.
    testing::internal::CaptureStderr();
    EXPECT_THROW(store.Save("Token", std::string("s3cret2")), SaveWriteError);
    const std::string printed = testing::internal::GetCapturedStderr();
    // One newline means one printed line, so the fault is not reported again at another level.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_NE(printed.find(store.FilePath().string()), std::string::npos) << printed;
    // Searching for the shorter text also finds "s3cret2", so neither the old nor the new value
    // may appear in the message.
    EXPECT_EQ(printed.find("s3cret"), std::string::npos) << printed;
}

TEST_F(SaveStoreTest, AnUnreadableFileKeptAsideIsPrintedOnce) {
    TempFolder::Write(File(), R"({"Token": {"value": "s3cret")");
    // Has to start before construction, because it is the constructor that reads the file and
    // prints.
    testing::internal::CaptureStderr();
    SaveStore store(_folder.Path());
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(store.Backup().has_value());
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_NE(printed.find(store.Backup()->string()), std::string::npos) << printed;
    // The broken text contains the value, so the message must not quote the content it failed to
    // parse.
    EXPECT_EQ(printed.find("s3cret"), std::string::npos) << printed;
}

TEST_F(SaveStoreTest, ARecordKeptAsideGetsAFileOfItsOwnBesideTheSave) {
    // Level holds text where a number might be expected. To the store the record is still valid,
    // so setting it aside is the caller's decision.
    const json entry = {{"value", {{"Level", "nine"}, {"Token", "s3cret"}}}};
    TempFolder::Write(File(), json{{"General", entry}, {"Other", {{"value", 1}}}}.dump());
    SaveStore store(_folder.Path());

    testing::internal::CaptureStderr();
    const auto kept = store.KeepAside("General");
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(kept.has_value());
    // The name is built from the save file's name, the key and .bak.
    EXPECT_EQ(*kept, _folder.Path() / "save.json.General.bak");
    // The copy keeps the key around the record, so it has the same shape as a save with one entry.
    EXPECT_EQ(json::parse(TempFolder::Read(*kept)), (json{{"General", entry}}));
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_NE(printed.find(kept->string()), std::string::npos) << printed;
    EXPECT_NE(printed.find("General"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("s3cret"), std::string::npos) << printed;

    // The same damage seen twice in one run is kept once; a changed record gets a new file, and no
    // earlier copy is ever replaced (a later run starts numbering after the files it finds).
    EXPECT_EQ(store.KeepAside("General"), kept);
    store.SaveJson("General", json{{"Level", "ten"}});
    // The plain name is taken by the first copy, so numbering starts at 1.
    EXPECT_EQ(store.KeepAside("General"), _folder.Path() / "save.json.General.bak.1");
    SaveStore later(_folder.Path());
    // A new store does not know what was kept earlier. It makes another copy of the same record
    // and takes the first free number, 2.
    EXPECT_EQ(later.KeepAside("General"), _folder.Path() / "save.json.General.bak.2");
    EXPECT_EQ(json::parse(TempFolder::Read(*kept)), (json{{"General", entry}}));

    // An absent key has nothing to keep, which is an empty result and not an error.
    EXPECT_FALSE(store.KeepAside("absent").has_value());
    // A key that would not make a plain file name is spelled safely.
    store.SaveJson("a/b c", 1);
    // The slash and the space each become an underscore; a slash left in would point into a
    // subfolder.
    EXPECT_EQ(store.KeepAside("a/b c"), _folder.Path() / "save.json.a_b_c.bak");
}

TEST_F(SaveStoreTest, ARecordThatCannotBeKeptAsideIsAnError) {
    const auto folder = _folder.Path() / "data";
    SaveStore store(folder);
    store.Save("General", 1);
    ReplaceFolderWithFile(folder);
    testing::internal::CaptureStderr();
    // The record is still in memory, but its copy cannot be written. Throwing keeps the caller
    // from overwriting a record that was not kept.
    EXPECT_THROW(store.KeepAside("General"), SaveWriteError);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_NE(printed.find("General"), std::string::npos) << printed;
}

// Sets or clears environment variables for one test and restores them after.
class EnvironmentScope {
public:
    // A null value clears the variable. Changes apply to the whole process until the object is
    // destroyed.
    void Set(const char* name, const char* value) {
        // Only the first Set of a name records the old value; a second would otherwise save the
        // test's own value as the original.
        if (!_saved.contains(name)) {
            const char* old = std::getenv(name);
            // An empty optional means the variable was not set, which differs from being set to an
            // empty string. The text is copied because a later setenv may invalidate the pointer
            // from getenv.
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // Sets each recorded variable back, or removes it if it did not exist before.
    ~EnvironmentScope() {
        for (const auto& [name, value] : _saved) {
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> _saved;
};

TEST(SaveStoreDataFolder, TheOverrideWinsThenXdgThenHome) {
    struct Case {
        const char* overrideDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The override is used as it stands, while the other two get the application name appended:
    // /data becomes /data/runeclash. The third row also shows that an empty override counts as not
    // set.
    const std::vector<Case> cases = {
        {"/tmp/elsewhere", "/data", "/home/p", "/tmp/elsewhere"},
        {nullptr, "/data", "/home/p", "/data/runeclash"},
        {"", "relative", "/home/p", "/home/p/.local/share/runeclash"},  // a relative data home is ignored
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/runeclash"},
    };
    for (const auto& c : cases) {
        // Created inside the loop, so each case starts from the real environment and not from the
        // previous case.
        EnvironmentScope env;
        env.Set("RUNECLASH_DATA_DIR", c.overrideDir);
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", c.home);
        EXPECT_EQ(SaveStore::DataFolder("runeclash"), std::filesystem::path(c.expected));
    }
}

}  // namespace
