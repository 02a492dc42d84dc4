#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/CancellationRegistration.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/detail/PromiseBase.h"
#include "engine/async/detail/SchedulerLink.h"

namespace engine::async {

class TaskScheduler;

// What AwaitNextFrame and AwaitFrames return: for co_await only. The awaiting coroutine itself is the
// scheduler's frame wait, with no task made for it, so a coroutine that waits a frame at a time (a
// countdown, a per-frame loop) allocates nothing per frame. It resumes exactly as `co_await
// DelayFrames(frames, token)` would: at the same continuation point, in the same order among the other
// waits (the order they began), and with an OperationCanceledException when the token is (or becomes)
// cancelled, inside CancellationTokenSource::CancelNow or at the next continuation point after Cancel.
// Awaited with no world it throws std::logic_error, as DelayFrames does.
//
// The scheduler holds its address while the coroutine waits, so it may be moved only before it is awaited
// (the compiler moves the awaited temporary into the coroutine frame); moving a waiting one throws
// std::logic_error.
class [[nodiscard]] FrameResume {
public:
    FrameResume(int frames, CancellationToken token) : _token(std::move(token)), _frames(frames) {}
    ~FrameResume();
    FrameResume(FrameResume&& other);
    FrameResume(const FrameResume&) = delete;
    FrameResume& operator=(const FrameResume&) = delete;
    FrameResume& operator=(FrameResume&&) = delete;

    bool await_ready();
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        if constexpr (std::is_base_of_v<detail::PromiseBase, P>) {
            _link = &handle.promise().Link();
        }
        Suspend(handle);
    }
    // Throws OperationCanceledException when the token was cancelled.
    void await_resume();

private:
    friend class TaskScheduler;

    void Suspend(std::coroutine_handle<> handle);
    void OnCanceled();
    // The wait is due (the scheduler has already let go of it).
    void ResumeDue();

    CancellationToken _token;
    CancellationRegistration _registration;
    TaskScheduler* _scheduler = nullptr;
    std::coroutine_handle<> _handle;
    const std::shared_ptr<detail::SchedulerLink>* _link =
        nullptr;  // the awaiting coroutine's, when it has one
    int _frames = 0;
    bool _queued = false;  // the scheduler holds it
    bool _canceled = false;
};

}  // namespace engine::async
