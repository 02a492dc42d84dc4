/*
 * Plays haptic pulses in a test world and reads back the count, preset and time the service
 * recorded. Times are world seconds, and -1 means no pulse has been played yet.
 */
#include <gtest/gtest.h>

#include "engine/haptics/HapticsService.h"
#include "support/WorldFixture.h"

using namespace engine::haptics;

namespace {

class HapticsServiceTest : public testing_support::WorldFixture {};

TEST_F(HapticsServiceTest, RecordsPulsesOnlyWhileSwitchedOn) {
    HapticsService& haptics = world().Extension<HapticsService>();
    EXPECT_TRUE(haptics.enabled());
    EXPECT_EQ(haptics.pulseCount(), 0);
    EXPECT_FLOAT_EQ(haptics.lastPulseTime(), -1.0f);

    StepSeconds(0.5f);
    haptics.Play(HapticPreset::LightImpact);
    EXPECT_EQ(haptics.pulseCount(), 1);
    EXPECT_NEAR(haptics.lastPulseTime(), 0.5f, 1e-3f);
    EXPECT_EQ(haptics.lastPreset(), HapticPreset::LightImpact);

    haptics.SetEnabled(false);
    StepSeconds(0.5f);
    // Ignored while switched off, so the next counted pulse is the second, at 0.5 + 0.5 = 1.0
    // seconds.
    haptics.Play(HapticPreset::HeavyImpact);
    EXPECT_EQ(haptics.pulseCount(), 1);
    EXPECT_NEAR(haptics.lastPulseTime(), 0.5f, 1e-3f);

    haptics.SetEnabled(true);
    haptics.Play(HapticPreset::LightImpact);
    EXPECT_EQ(haptics.pulseCount(), 2);
    EXPECT_NEAR(haptics.lastPulseTime(), 1.0f, 1e-3f);
}

}  // namespace
