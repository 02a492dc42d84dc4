/*
 * Makes a suspended coroutine itself an entry in the scheduler's frame waits. await_ready settles
 * the cases that need no wait, Suspend queues the rest, and then either ResumeDue or OnCanceled
 * hands the coroutine on. Both clear _queued, so whichever comes first wins and the coroutine is
 * resumed once.
 */
#include "engine/async/FrameResume.h"

#include <stdexcept>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/detail/TaskStateBase.h"

namespace engine::async {

FrameResume::~FrameResume() {
    // Only a frame destroyed while suspended (its world ending) gets here still queued.
    if (_queued) {
        _scheduler->DropResume(*this);
    }
}

FrameResume::FrameResume(FrameResume&& other) : _token(other._token), _frames(other._frames) {
    if (other._queued) {
        throw std::logic_error("A FrameResume cannot be moved while a coroutine waits on it");
    }
}

bool FrameResume::await_ready() {
    if (_token.IsCancellationRequested()) {
        _canceled = true;
        return true;
    }
    if (_frames <= 0) {
        return true;
    }
    _scheduler = &TaskScheduler::Current();
    if (!_scheduler->IsAccepting()) {
        // A scheduler that is ending takes no new waits, so the await ends as a cancellation.
        _canceled = true;
        return true;
    }
    return false;
}

void FrameResume::Suspend(std::coroutine_handle<> handle) {
    _handle = handle;
    _scheduler->AddResume(*this);
    _queued = true;
    // Registered after _queued is set: a token that is already cancelled calls OnCanceled at once,
    // which would return early on an unqueued wait.
    _registration = _token.Register([this] { OnCanceled(); });
}

void FrameResume::await_resume() {
    _registration.Dispose();
    if (_canceled) {
        throw OperationCanceledException();
    }
}

void FrameResume::OnCanceled() {
    if (!_queued) {
        return;
    }
    _scheduler->DropResume(*this);
    _queued = false;
    _canceled = true;
    detail::Continuation continuation;
    continuation.resume = _handle;
    if (_link != nullptr) {
        continuation.link = *_link;
    }
    detail::DispatchContinuation(continuation, true);
}

void FrameResume::ResumeDue() {
    // Cleared before dispatching, so that a cancellation arriving before the coroutine continues
    // is ignored by OnCanceled.
    _queued = false;
    detail::Continuation continuation;
    continuation.resume = _handle;
    if (_link != nullptr) {
        continuation.link = *_link;
    }
    detail::DispatchContinuation(continuation, false);
}

}  // namespace engine::async
