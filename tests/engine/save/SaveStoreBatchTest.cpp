/*
 * Checks that saves made inside a batch reach the disk together or not at all. Each test compares
 * two views: what the store returns from memory, and what the file holds when parsed afresh. A
 * batch takes effect at Commit; one destroyed without it restores the values from before it began.
 * Batches nest, and only the outermost commit writes the file.
 */
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/save/SaveStore.h"
#include "engine/save/SaveWriteError.h"
#include "support/TempFolder.h"

namespace {

using engine::save::SaveStore;
using engine::save::SaveWriteError;
using nlohmann::json;

class SaveStoreBatchTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return _folder.Path() / SaveStore::DefaultFileName; }
    // Parsing throws when the file is missing or malformed, which fails the test, so callers need
    // no check of their own.
    json OnDisk() const { return json::parse(TempFolder::Read(File())); }

    TempFolder _folder;
};

TEST_F(SaveStoreBatchTest, SavesInsideABatchLandTogetherAtCommit) {
    SaveStore store(_folder.Path());
    store.Save("Gems", 10);
    {
        SaveStore::Batch batch(store);
        store.Save("Gems", 110);
        store.Save("ShopReceipts", std::vector<std::string>{"t-1"});
        // Readable at once, not yet on disk.
        EXPECT_EQ(store.Load<int>("Gems"), 110);
        EXPECT_EQ(OnDisk(), json::parse(R"({"Gems": {"value": 10}})"));
        batch.Commit();
    }
    EXPECT_EQ(OnDisk(), json::parse(R"({"Gems": {"value": 110}, "ShopReceipts": {"value": ["t-1"]}})"));
    // A second store on the same folder has only the file to read from, which proves the value was
    // persisted.
    EXPECT_EQ(SaveStore(_folder.Path()).Load<int>("Gems"), 110);
}

TEST_F(SaveStoreBatchTest, ABatchLeftByAnExceptionPutsEveryValueBackAndWritesNothing) {
    SaveStore store(_folder.Path());
    store.Save("Gems", 10);
    try {
        // Declared inside the try block so that unwinding destroys it, while the store outlives it
        // and can be inspected.
        SaveStore::Batch batch(store);
        store.Save("Gems", 110);
        // Changes the same key twice, so the undo must go back to 10, not to the 110 in between.
        store.DeleteKey("Gems");
        store.Save("ShopReceipts", 1);
        throw std::runtime_error("grant failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(store.InBatch());
    EXPECT_EQ(store.Load<int>("Gems"), 10);
    EXPECT_FALSE(store.HasKey("ShopReceipts"));
    EXPECT_EQ(OnDisk(), json::parse(R"({"Gems": {"value": 10}})"));
    // Saves after it write through again.
    store.Save("Gems", 11);
    EXPECT_EQ(OnDisk()["Gems"]["value"], 11);
}

TEST_F(SaveStoreBatchTest, AnInnerBatchCommitsIntoTheOuterOneAndAnAbandonedInnerOneUndoesOnlyItself) {
    SaveStore store(_folder.Path());
    store.Save("A", 0);
    {
        SaveStore::Batch outer(store);
        store.Save("A", 1);
        {
            SaveStore::Batch inner(store);
            store.Save("B", 2);
            inner.Commit();
        }
        // The inner commit has only handed B to the outer batch, so the file still shows A as 0.
        EXPECT_EQ(OnDisk(), json::parse(R"({"A": {"value": 0}})"));
        {
            // Leaves its scope without Commit, which drops C but keeps A and B pending in the
            // outer batch.
            SaveStore::Batch abandoned(store);
            store.Save("C", 3);
        }
        EXPECT_FALSE(store.HasKey("C"));
        outer.Commit();
    }
    EXPECT_EQ(OnDisk(), json::parse(R"({"A": {"value": 1}, "B": {"value": 2}})"));
}

TEST_F(SaveStoreBatchTest, AFailedWriteAtCommitThrowsAndPutsTheValuesBack) {
    SaveStore store(_folder.Path());
    store.Save("Gems", 10);
    // A folder in the file's place: the atomic rename over it fails, whoever runs the test.
    std::filesystem::remove(File());
    // The first save created the file, so it has to be removed before a folder can take its name.
    std::filesystem::create_directory(File());
    TempFolder::Write(File() / "occupied", "x");
    SaveStore::Batch batch(store);
    store.Save("Gems", 110);
    EXPECT_THROW(batch.Commit(), SaveWriteError);
    EXPECT_EQ(store.Load<int>("Gems"), 10);
    // The failed commit has already closed the batch, although the object itself is still in
    // scope.
    EXPECT_FALSE(store.InBatch());
}

TEST_F(SaveStoreBatchTest, MisusedBatchesAreRefusedByName) {
    SaveStore store(_folder.Path());
    SaveStore::Batch outer(store);
    {
        SaveStore::Batch inner(store);
        // An outer batch cannot commit while an inner one is open. The refusal leaves it usable,
        // as its later commit shows.
        EXPECT_THROW(outer.Commit(), std::logic_error);
        inner.Commit();
        // A batch commits once; a second call is a logic error even though the object is still
        // alive.
        EXPECT_THROW(inner.Commit(), std::logic_error);
    }
    outer.Commit();
    EXPECT_FALSE(store.InBatch());
}

TEST_F(SaveStoreBatchTest, ABatchThatChangedNothingWritesNoFile) {
    SaveStore store(_folder.Path());
    SaveStore::Batch batch(store);
    batch.Commit();
    // An empty commit does not create a save file for a new player.
    EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
