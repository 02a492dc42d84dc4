#pragma once

#include <functional>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/DelayType.h"
#include "engine/async/FrameResume.h"
#include "engine/async/Task.h"

namespace engine {
class AsyncOperation;
}

namespace engine::async {

// The frame waits. Each returns a task of the current world's TaskScheduler that ends at a task-continuation
// point; checks run once a frame, from the frame after the call on. With a token that is (or becomes)
// cancelled the task ends with an OperationCanceledException instead, at the next continuation point. The
// ones that need to wait throw std::logic_error when there is no world.

// The next frame's continuation point.
Task<> NextFrame(const CancellationToken& token = {});
// After `frames` frames (none: ends at once).
Task<> DelayFrames(int frames, const CancellationToken& token = {});
// `co_await AwaitNextFrame(token)` and `co_await AwaitFrames(frames, token)` wait as NextFrame and
// DelayFrames do, with no task made (see FrameResume): for coroutines that wait a frame at a time.
inline FrameResume AwaitNextFrame(const CancellationToken& token = {}) {
    return FrameResume(1, token);
}
inline FrameResume AwaitFrames(int frames, const CancellationToken& token = {}) {
    return FrameResume(frames, token);
}

// At the first frame at which the frame times summed since the call reach `seconds` (game time stands still
// while the time scale is 0; real time does not). The frame of the call does not count. A duration that is
// not positive ends at once. Sums are compared within 10 microseconds, which absorbs the rounding of frame
// times.
Task<> Delay(float seconds, DelayType type = DelayType::GameTime, const CancellationToken& token = {});
Task<> Delay(float seconds, const CancellationToken& token);
Task<> DelayMs(int milliseconds, DelayType type = DelayType::GameTime, const CancellationToken& token = {});
Task<> DelayMs(int milliseconds, const CancellationToken& token);

// Ends once the condition holds: checked now (no wait when it already holds), then once a frame. An error the
// condition throws ends the task with it. Throws std::invalid_argument for an empty condition.
Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& token = {});
// Ends once the condition no longer holds.
Task<> WaitWhile(std::function<bool()> condition, const CancellationToken& token = {});

// Ends when a scene load or unload is done; fails with the error that building the scene threw. A null
// operation (an unload of a scene that was not loaded) ends at once. `co_await operation` inside a task does
// the same.
Task<> WaitFor(std::shared_ptr<AsyncOperation> operation, const CancellationToken& token = {});

// Ends (successfully) when the token is cancelled, at the next continuation point; at once when it already
// is. Never ends for a token that cannot be cancelled.
Task<> WaitUntilCanceled(const CancellationToken& token);

}  // namespace engine::async
