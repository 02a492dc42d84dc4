/*
 * Steps a progress bar in a world of its own and reads the fill of the image it drives. A plain
 * change sets the fill at once, while a smooth one only sets a target that later frames approach,
 * more slowly the fuller the bar is.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/Core/ProgressBar.h"
#include "tests/support/WorldFixture.h"

namespace {

class ProgressBarTest : public testing_support::WorldFixture {
protected:
    ProgressBarTest() {
        engine::GameObject& object = world().Scenes().CreateScene("Bar").CreateGameObject("Bar");
        line = &object.AddComponent<engine::ui::Image>();
        line->SetFillAmount(0.0f);
        bar = &object.AddComponent<ProgressBar>();
        bar->Init(line);
        Step();
    }
    engine::ui::Image* line = nullptr;
    ProgressBar* bar = nullptr;
};

TEST_F(ProgressBarTest, ChangeValueJumpsAndKeepsThePreviousTarget) {
    bar->ChangeValue(0.4f);
    EXPECT_FLOAT_EQ(line->fillAmount(), 0.4f);
    bar->ChangeValue(0.7f);
    EXPECT_FLOAT_EQ(bar->initialValue(), 0.4f);
    EXPECT_FLOAT_EQ(bar->currentValue(), 0.7f);
    Step(5);
    EXPECT_FLOAT_EQ(line->fillAmount(), 0.7f) << "already at its target";
}

TEST_F(ProgressBarTest, ASmoothChangeStartsFastSlowsDownAndStopsAtTheTarget) {
    bar->ChangeSmoothValue(1.0f);
    EXPECT_FLOAT_EQ(line->fillAmount(), 0.0f);
    std::vector<float> steps;
    float last = 0.0f;
    // 480 frames are eight seconds at 60 frames a second, about two more than the bar needs, so
    // stopping at the target is covered as well.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Step();
        steps.push_back(line->fillAmount() - last);
        last = line->fillAmount();
    }
    // At fill 0 the speed is 0.5 a second, about 0.0083 for one frame at 60 a second.
    EXPECT_NEAR(steps.front(), 0.5f * engine::Time::smoothDeltaTime(), 1e-4f);
    EXPECT_LT(steps[300], steps[10]) << "slower near the end";
    for (float step : steps) {
        EXPECT_GE(step, 0.0f);
    }
    EXPECT_FLOAT_EQ(line->fillAmount(), 1.0f);
    // About six seconds: the integral of 1 / (0.5 - 0.47 t) over the bar.
    int framesToFull = 0;
    float sum = 0.0f;
    for (float step : steps) {
        ++framesToFull;
        sum += step;
        // The steps are float differences, so their sum may end just short of 1; the small margin
        // keeps the count from running on.
        if (sum >= 1.0f - 1e-6f) {
            break;
        }
    }
    // The integral is ln(0.5 / 0.03) / 0.47, about 5.99 seconds.
    EXPECT_NEAR(framesToFull / 60.0f, 5.99f, 0.1f);
}

TEST_F(ProgressBarTest, ASmoothChangeDownwardsMovesTheOtherWay) {
    bar->ChangeValue(1.0f);
    bar->ChangeSmoothValue(0.5f);
    Step();
    EXPECT_LT(line->fillAmount(), 1.0f);
    Step(60 * 10);
    // Ten seconds is more than enough, so the fill must stop at 0.5 and not pass it.
    EXPECT_FLOAT_EQ(line->fillAmount(), 0.5f);
}

}  // namespace
