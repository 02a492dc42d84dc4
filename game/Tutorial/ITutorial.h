#pragma once

#include "engine/core/Event.h"

namespace Velto {

// One level-triggered tutorial: started by the controller, it locks what it guides, waits for the player's
// actions one at a time and releases its locks at its last action. TutorialEnded marks its save point.
class ITutorial {
public:
    virtual ~ITutorial() = default;

    virtual engine::Event<>& TutorialEnded() = 0;
    virtual void StartTutorial() = 0;
    virtual void EndTutorial() = 0;

    // Whether the actions the tutorial waits for can be done now; when not, it is not started.
    virtual bool CanStart() const { return true; }
    // Started and its last action not yet come.
    virtual bool IsRunning() const = 0;
    // The final releases of a tutorial still running: every lock released, its runners faded out, no wait
    // left. Not running: nothing.
    virtual void ReleaseAll() = 0;
};

}  // namespace Velto
