/*
 * Checks when a haptic request becomes a pulse in the engine's haptics service. A request passes
 * after the first frame, with vibration switched on and at least a fifth of a second of real time
 * since the last pulse; otherwise it is dropped.
 */
#include <gtest/gtest.h>

#include "engine/haptics/HapticsService.h"
#include "game/HapticManager/HapticManager.h"
#include "support/WorldFixture.h"

namespace {

using engine::haptics::HapticPreset;

class HapticManagerTest : public testing_support::WorldFixture {
protected:
    engine::haptics::HapticsService& Service() {
        return world().Extension<engine::haptics::HapticsService>();
    }
};

TEST_F(HapticManagerTest, NoPulseBeforeTheFirstFrameHasPassed) {
    HapticManager* haptics = HapticManager::Instance();
    haptics->PlayLightHaptic(HapticPreset::LightImpact);
    EXPECT_EQ(Service().pulseCount(), 0);
    Step();
    haptics->PlayLightHaptic(HapticPreset::LightImpact);
    EXPECT_EQ(Service().pulseCount(), 1);
    EXPECT_EQ(Service().lastPreset(), HapticPreset::LightImpact);
}

TEST_F(HapticManagerTest, PulsesStayAFifthOfASecondOfRealTimeApart) {
    struct Case {
        float apart;
        int pulses;
    };
    const Case cases[] = {{0.1f, 1}, {0.15f, 1}, {0.25f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apart);
        // Each case gets a world of its own, so its pulse count and cooldown start afresh. The
        // manager is fetched after that world exists, and the pulses are counted in that world's
        // service.
        engine::World own;
        HapticManager* haptics = HapticManager::Instance();
        own.StepFrames(1, kDt);
        haptics->PlayLightHaptic(HapticPreset::LightImpact);
        own.StepSeconds(c.apart, kDt);
        haptics->PlayLightHaptic(HapticPreset::LightImpact);
        EXPECT_EQ(own.Extension<engine::haptics::HapticsService>().pulseCount(), c.pulses);
    }
}

TEST_F(HapticManagerTest, TheCooldownRunsInRealTimeWhileTheGameIsPaused) {
    HapticManager* haptics = HapticManager::Instance();
    Step();
    haptics->PlayLightHaptic(HapticPreset::LightImpact);
    // With a time scale of 0 game time stands still, yet 0.25 s of steps exceeds the 0.2 s
    // cooldown, so the second request pulses too.
    world().GetClock().SetTimeScale(0.0f);
    StepSeconds(0.25f);
    haptics->PlayLightHaptic(HapticPreset::LightImpact);
    EXPECT_EQ(Service().pulseCount(), 2);
}

TEST_F(HapticManagerTest, TheVibrationSwitchIsTheServicesAndOffPlaysNothing) {
    HapticManager* haptics = HapticManager::Instance();
    haptics->SetIsVibration(false);
    EXPECT_FALSE(Service().enabled());
    EXPECT_FALSE(haptics->IsVibration());
    // The step gets past the first frame, which leaves the switch as the reason for the silence.
    Step();
    haptics->PlayLightHaptic(HapticPreset::LightImpact);
    EXPECT_EQ(Service().pulseCount(), 0);
}

}  // namespace
