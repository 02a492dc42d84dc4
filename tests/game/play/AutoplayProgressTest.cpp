#include <gtest/gtest.h>

#include "game/Autoplay/AutoplayProgress.h"

namespace {

// Presses every 20 frames going round `screens`, the state key unchanged; the frames from the last progress
// at the end.
int Loop(AutoplayProgress& progress, std::initializer_list<const char*> screens, int presses, int& frame) {
    for (int i = 0; i < presses; ++i) {
        frame += 20;
        progress.State("round 1", frame);
        progress.Press(screens.begin()[i % screens.size()], frame);
    }
    return progress.Since(frame);
}

TEST(AutoplayProgressTest, GoingRoundTwoScreensIsNoProgressOnceBothWereSeen) {
    AutoplayProgress progress;
    int frame = 0;
    progress.Mark(frame);
    const int since = Loop(progress, {"Switcher,Upgrade,", "SpellBook,Switcher,"}, 100, frame);
    // Only the first press on each of the two was new.
    EXPECT_EQ(since, frame - 40);
}

TEST(AutoplayProgressTest, AScreenNotAmongTheLastPressesIsProgress) {
    AutoplayProgress progress;
    int frame = 0;
    Loop(progress, {"Win,"}, 1, frame);
    // More screens than the presses remembered: each comes back after it was forgotten.
    const char* many[AutoplayProgress::kRecentPresses + 1] = {"a,", "b,", "c,", "d,", "e,",
                                                              "f,", "g,", "h,", "i,"};
    for (int i = 0; i < 30; ++i) {
        frame += 20;
        progress.Press(many[i % (AutoplayProgress::kRecentPresses + 1)], frame);
        EXPECT_EQ(progress.Since(frame), 0) << i;
    }
}

TEST(AutoplayProgressTest, AChangeOfTheStateIsProgressAndTheSameStateIsNot) {
    AutoplayProgress progress;
    progress.State("round 1 Gold 10", 100);
    progress.State("round 1 Gold 10", 700);
    EXPECT_EQ(progress.Since(700), 600);
    progress.State("round 1 Gold 20", 800);
    EXPECT_EQ(progress.Since(800), 0);
    progress.Mark(900);
    EXPECT_EQ(progress.Since(1000), 100);
}

}  // namespace
