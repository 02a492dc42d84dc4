/*
 * Checks the conversion between time points and UTC text, first directly through SaveTime and then
 * through a SaveStore on disk. Valid moments have to survive the round trip to the millisecond,
 * while texts that cannot be turned into a clock value have to raise SaveReadError.
 */
#include "engine/save/SaveTime.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/save/SaveReadError.h"
#include "engine/save/SaveStore.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono;
using engine::save::SaveReadError;
using engine::save::SaveTime;

TEST(SaveTime, SpellsAMomentInUtcAndReadsItBack) {
    const auto moment = sys_days{2025y / March / 1} + 12h + 30min + 5s + 123ms;
    EXPECT_EQ(SaveTime::ToText(moment), "2025-03-01T12:30:05.123Z");
    EXPECT_EQ(SaveTime::FromText("2025-03-01T12:30:05.123Z"), moment);
    EXPECT_EQ(SaveTime::FromText("2025-03-01T12:30:05Z"), moment - 123ms);
    // A one-digit fraction means tenths, so .5 is 500 ms. The moment lies before 1970, which makes
    // the count since the epoch negative: -500 ms.
    EXPECT_EQ(SaveTime::FromText("1969-12-31T23:59:59.5Z"), sys_days{1970y / January / 1} - 500ms);
}

TEST(SaveTime, RefusesTextsThatAreNoDateOrOutsideTheClock) {
    // February 30 has the right shape but is no calendar day. The years 9999 and 0001 are real
    // dates, yet they do not fit a 64-bit nanosecond clock, which spans roughly 1677 to 2262.
    for (const char* text : {"", "2025-03-01", "2025-02-30T00:00:00Z", "2025-03-01T24:00:00Z",
                             "2025-03-01T12:30:05.Z", "2025-03-01T12:30:05+01:00", "9999-01-01T00:00:00Z",
                             "0001-01-01T00:00:00Z", "2025-03-01T12:30:05Zjunk"}) {
        EXPECT_THROW(SaveTime::FromText(text), SaveReadError) << text;
    }
}

TEST(SaveTime, TheStoreKeepsMoments) {
    TempFolder folder;
    // The sum counts in milliseconds; the cast gives it the exact type that Load asks for below.
    const auto moment = time_point_cast<system_clock::duration>(sys_days{2030y / June / 15} + 8h + 1ms);
    engine::save::SaveStore(folder.Path()).Save("RewardGemsTimer", moment);
    engine::save::SaveStore store(folder.Path());
    EXPECT_EQ(store.Load<system_clock::time_point>("RewardGemsTimer"), moment);
    // The same key now holds a string that is no time, so loading it as a moment must throw and
    // not return the older value.
    store.Save("RewardGemsTimer", std::string("tomorrow"));
    EXPECT_THROW(store.Load<system_clock::time_point>("RewardGemsTimer"), SaveReadError);
}

}  // namespace
