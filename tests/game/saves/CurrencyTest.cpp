/*
 * Checks how currency amounts and their short change histories behave in memory and in the save
 * file. Each test starts a new world, changes amounts through its resource controller, and
 * compares the getters with the JSON stored under "ResourceControllerKey". Event handlers added by
 * the tests show when the event comes relative to the save. Where loading matters, the world is
 * stopped and started again so that the values come from the file.
 */
#include <climits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SaveWorld.h"
#include "game/Skills/Currency/ResourceControllerRubinAdapter.h"

namespace {

using nlohmann::json;
using saves_test::SaveWorld;
using saves_test::TypeResource;
using Velto::Velto_Runeclash::Skills::ResourceControllerRubinAdapter;

class CurrencyTest : public ::testing::Test {
protected:
    void SetUp() override { _world.Start(); }

    // Both lookups use at(), which throws on a missing key, so a currency absent from the save
    // fails the test instead of comparing as null.
    json Stored(const char* member, const char* currency) const {
        return _world.Value("ResourceControllerKey").at(member).at(currency);
    }

    SaveWorld _world;
};

TEST_F(CurrencyTest, ASpendPastTheAmountLeavesZeroButTheHistoryKeepsIt) {
    auto& resources = *_world.resources;
    resources.Add(TypeResource::Gold, 20);
    std::vector<std::pair<int, TypeResource>> changes;
    resources.ResChangedEvent().Add(
        [&](int amount, TypeResource type) { changes.emplace_back(amount, type); });

    // 20 - 30 would be -10, so the amount stops at 0. The handler was added after the first change
    // and so sees only this one, and it gets the resulting amount 0, not the change.
    resources.Add(TypeResource::Gold, -30);
    EXPECT_EQ(resources.Get(TypeResource::Gold), 0);
    EXPECT_EQ(changes, (std::vector<std::pair<int, TypeResource>>{{0, TypeResource::Gold}}));
    // The history holds the requested -30, not the 20 that could really be taken.
    EXPECT_EQ(resources.GetLastAddedValue(TypeResource::Gold, 1), std::vector<int>{-30});
    EXPECT_FALSE(resources.Have(TypeResource::Gold, 1));
    EXPECT_TRUE(resources.Have(TypeResource::Gold, 0));
}

TEST_F(CurrencyTest, TheEventComesBeforeTheSaveAndEveryChangeIsSaved) {
    auto& resources = *_world.resources;
    std::vector<json> storedDuringEvent;
    resources.ResChangedEvent().Add(
        [&](int, TypeResource) { storedDuringEvent.push_back(Stored("Resources", "Rubin")); });
    resources.Add(TypeResource::Rubin, 15);
    resources.Add(TypeResource::Rubin, 5);
    // Each handler call still finds the amount from before its own change: 0 during the first Add,
    // 15 during the second.
    EXPECT_EQ(storedDuringEvent, (std::vector<json>{0, 15}));
    EXPECT_EQ(Stored("Resources", "Rubin"), 20);

    _world.Restart();
    // Read through _world again, because the reference above was taken before the restart.
    EXPECT_EQ(_world.resources->Get(TypeResource::Rubin), 20);
}

TEST_F(CurrencyTest, AThrowingChangeHandlerDoesNotSkipTheSave) {
    auto& resources = *_world.resources;
    resources.ResChangedEvent().Add(
        [](int, TypeResource) { throw std::runtime_error("counter view failed"); });
    try {
        resources.Add(TypeResource::Gold, 25);
        ADD_FAILURE() << "the handler's error was lost";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "counter view failed");
    }
    EXPECT_EQ(Stored("Resources", "Gold"), 25);
    // The braces build the one-element array [25], not the number 25.
    EXPECT_EQ(Stored("LastAddedValue", "Gold"), json{25});
    _world.Restart();
    EXPECT_EQ(_world.resources->Get(TypeResource::Gold), 25);
}

TEST_F(CurrencyTest, TheHistoryHoldsTheFiveNewestChanges) {
    auto& resources = *_world.resources;
    for (int value = 1; value <= 6; ++value) {
        resources.Add(TypeResource::Purple, value);
    }
    // Six changes go in and the 1 drops out. The getter lists the newest first, the reverse of the
    // stored order.
    EXPECT_EQ(resources.GetLastAddedValue(TypeResource::Purple, 5), (std::vector<int>{6, 5, 4, 3, 2}));
    EXPECT_EQ(Stored("LastAddedValue", "Purple"), (json{2, 3, 4, 5, 6}));  // oldest first
    EXPECT_EQ(Stored("LastAddedValue", "Gold"), json::array());
}

TEST_F(CurrencyTest, LastAddedValuesByCount) {
    auto& resources = *_world.resources;
    for (const int value : {5, 7, 9}) {
        resources.Add(TypeResource::Yellow, value);
    }
    // A count above the three changes held returns all three, and 0 returns none.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {2, {9, 7}}, {1, {9}}, {10, {9, 7, 5}}, {0, {}}};
    for (const auto& [count, expected] : cases) {
        EXPECT_EQ(resources.GetLastAddedValue(TypeResource::Yellow, count), expected) << count;
    }
    try {
        resources.GetLastAddedValue(TypeResource::Yellow, -1);
        ADD_FAILURE() << "a negative count was taken";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "The value cannot be lower than zero");
    }
}

TEST_F(CurrencyTest, AStoredHistoryOfSevenLoadsAsItsNewestFive) {
    json root = _world.ReadFile();
    // In the file each record sits inside a "value" member, which Stored() does not need to name.
    root["ResourceControllerKey"]["value"]["LastAddedValue"]["Blue"] = {1, 2, 3, 4, 5, 6, 7};
    _world.Stop();
    _world.WriteFile(root);
    _world.Start();
    // Asking for 10 would show any entry kept beyond the newest five.
    EXPECT_EQ(_world.resources->GetLastAddedValue(TypeResource::Blue, 10), (std::vector<int>{7, 6, 5, 4, 3}));
}

TEST_F(CurrencyTest, EmptiedHistoriesReachTheFileOnlyWithTheNextChange) {
    auto& resources = *_world.resources;
    resources.Add(TypeResource::Gold, 4);
    resources.Add(TypeResource::Blue, 3);
    resources.ResetAllLastEddedValue();
    EXPECT_TRUE(resources.GetLastAddedValue(TypeResource::Gold, 5).empty());
    EXPECT_EQ(Stored("LastAddedValue", "Gold"), json{4});  // quitting now keeps the old histories

    resources.ResetLastEddedValue(TypeResource::Blue);
    // A change to one currency writes the whole record, so the emptied histories of the others are
    // saved with it.
    resources.Add(TypeResource::Green, 1);
    EXPECT_EQ(Stored("LastAddedValue", "Gold"), json::array());
    EXPECT_EQ(Stored("LastAddedValue", "Blue"), json::array());
    EXPECT_EQ(Stored("LastAddedValue", "Green"), json{1});
}

TEST_F(CurrencyTest, AnAmountStaysAtTheLargestInt) {
    auto& resources = *_world.resources;
    resources.Add(TypeResource::Gold, INT_MAX - 5);
    resources.Add(TypeResource::Gold, 100);
    EXPECT_EQ(resources.Get(TypeResource::Gold), INT_MAX);
    // INT_MAX + INT_MIN is -1, which again stops at 0.
    resources.Add(TypeResource::Gold, INT_MIN);
    EXPECT_EQ(resources.Get(TypeResource::Gold), 0);
}

TEST_F(CurrencyTest, TheGemAdapterSeesOnlyGems) {
    ResourceControllerRubinAdapter gems(_world.resources.get());
    int updates = 0;
    gems.ValueUpdatedEvent().Add([&] { ++updates; });

    _world.resources->Add(TypeResource::Rubin, 10);
    EXPECT_EQ(updates, 1);
    _world.resources->Add(TypeResource::Gold, 10);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(gems.Get(), 10);
    EXPECT_TRUE(gems.Have(10));
    gems.Reduce(5);
    EXPECT_EQ(gems.Get(), 5);
    gems.Reduce(50);
    EXPECT_EQ(gems.Get(), 0);
    gems.Add(7);
    EXPECT_EQ(_world.resources->Get(TypeResource::Rubin), 7);
    // Four gem changes were made: +10, -5, -50 and +7. The gold change is not counted, while the
    // spend that stopped at 0 is.
    EXPECT_EQ(updates, 4);

    gems.Dispose();
    _world.resources->Add(TypeResource::Rubin, 1);
    EXPECT_EQ(updates, 4);
    // Dispose() must take the adapter's handler off the controller, which lives on after it.
    EXPECT_EQ(_world.resources->ResChangedEvent().Count(), 0u);
}

}  // namespace
