/*
 * Notes the frame a step starts on, so polling first tests its condition a frame later and then
 * ends the step through Stop.
 */
#include "game/CoreTutorial/TutorialStep.h"

#include "engine/core/Time.h"

namespace CoreTutorial {

void TutorialStep::Run(std::function<void()> /*callback*/) {
    Run();
}

void TutorialStep::Run() {
    _running = true;
    _startFrame = engine::Time::frameCount();
}

void TutorialStep::Poll() {
    if (!_running || engine::Time::frameCount() <= _startFrame) {
        return;
    }
    if (Condition()) {
        Stop();
    }
}

void TutorialStep::OnDestroy() {
    _running = false;
}

}  // namespace CoreTutorial
