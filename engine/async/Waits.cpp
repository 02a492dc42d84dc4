/*
 * Turns each kind of wait into a task, settling at once what needs no waiting and handing frame,
 * time and condition waits to the current world's TaskScheduler. The short forms lead into the
 * general ones: NextFrame into DelayFrames, DelayMs into Delay, WaitWhile and WaitFor into
 * WaitUntil. WaitUntilCanceled bypasses the scheduler's wait list, as the token's callback ends
 * its task.
 */
#include "engine/async/Waits.h"

#include <stdexcept>
#include <utility>

#include "engine/async/CancellationRegistration.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/detail/TaskState.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/World.h"

namespace engine::async {

namespace {

// In seconds. Ten double steps of 0.1 sum to 0.9999999999999999, which this still lets count as 1.
constexpr double kDelayTolerance = 1e-5;

// A task that ends with a token's cancellation; owns its registration so both go together.
class CancellationWaitState : public detail::TaskState<void> {
public:
    CancellationRegistration registration;
};

}  // namespace

Task<> NextFrame(const CancellationToken& token) {
    return DelayFrames(1, token);
}

Task<> DelayFrames(int frames, const CancellationToken& token) {
    if (token.IsCancellationRequested()) {
        return Task<>::FromCanceled();
    }
    if (frames <= 0) {
        return {};
    }
    return TaskScheduler::Current().AddFrameWait(frames, token);
}

Task<> Delay(float seconds, DelayType type, const CancellationToken& token) {
    if (token.IsCancellationRequested()) {
        return Task<>::FromCanceled();
    }
    // Written as a negation so that NaN also ends at once; a sum compared with it would never be
    // due.
    if (!(seconds > 0.0f)) {
        return {};
    }
    return TaskScheduler::Current().AddTimeWait(seconds, kDelayTolerance, type == DelayType::RealTime, token);
}

Task<> Delay(float seconds, const CancellationToken& token) {
    return Delay(seconds, DelayType::GameTime, token);
}

Task<> DelayMs(int milliseconds, DelayType type, const CancellationToken& token) {
    // Converted before dividing, so 250 gives 0.25 where integer division would give 0.
    return Delay(static_cast<float>(milliseconds) / 1000.0f, type, token);
}

Task<> DelayMs(int milliseconds, const CancellationToken& token) {
    return DelayMs(milliseconds, DelayType::GameTime, token);
}

Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& token) {
    if (!condition) {
        throw std::invalid_argument("WaitUntil needs a condition");
    }
    if (token.IsCancellationRequested()) {
        return Task<>::FromCanceled();
    }
    try {
        if (condition()) {
            return {};
        }
    } catch (...) {
        // Kept in the task, so an error from this first check reaches the caller the same way as
        // one from a later frame.
        return Task<>::FromException(std::current_exception());
    }
    return TaskScheduler::Current().AddWait(std::move(condition), token);
}

Task<> WaitWhile(std::function<bool()> condition, const CancellationToken& token) {
    // Checked here because the lambda passed on below is never empty, so WaitUntil could not
    // notice.
    if (!condition) {
        throw std::invalid_argument("WaitWhile needs a condition");
    }
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, token);
}

Task<> WaitFor(std::shared_ptr<AsyncOperation> operation, const CancellationToken& token) {
    if (!operation) {
        return {};
    }
    return WaitUntil(
        [operation = std::move(operation)] {
            // Tested before isDone, so a failed operation faults the task through WaitUntil's
            // error path.
            if (operation->error()) {
                std::rethrow_exception(operation->error());
            }
            return operation->isDone();
        },
        token);
}

Task<> WaitUntilCanceled(const CancellationToken& token) {
    if (token.IsCancellationRequested()) {
        return {};
    }
    auto state = std::make_shared<CancellationWaitState>();
    // The callback holds the state weakly, so a token that lives long does not keep a dropped task
    // alive.
    state->registration = token.Register([weak = std::weak_ptr<CancellationWaitState>(state)] {
        if (auto s = weak.lock()) {
            s->TrySucceed(true);
        }
    });
    return Task<>(std::move(state));
}

}  // namespace engine::async
