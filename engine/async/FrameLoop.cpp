/*
 * Runs a step by queueing this object with the scheduler, which lets go of it before calling
 * RunStep, and queueing it again while the step returns true. _queued tells whether the scheduler
 * still holds the object, so Stop and the destructor know whether to drop it.
 */
#include "engine/async/FrameLoop.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/async/TaskScheduler.h"
#include "engine/async/UnobservedErrors.h"

namespace engine::async {

FrameLoop::~FrameLoop() {
    Stop();
}

bool FrameLoop::Start(std::function<bool()> step) {
    if (_inStep) {
        throw std::logic_error("A FrameLoop cannot be started from inside its own step");
    }
    Stop();
    TaskScheduler& scheduler = TaskScheduler::Current();
    _step = std::move(step);
    if (!_step || !scheduler.IsAccepting()) {
        return false;
    }
    _scheduler = &scheduler;
    _scheduler->AddLoop(*this);
    _queued = true;
    return true;
}

void FrameLoop::Stop() {
    if (_inStep) {
        // During the step the loop is not queued, so this flag is what keeps RunStep from queueing
        // it again.
        _stopped = true;
    }
    if (_queued) {
        _queued = false;
        _scheduler->DropLoop(*this);
    }
}

void FrameLoop::RunStep() {
    _queued = false;
    _inStep = true;
    _stopped = false;
    bool more = false;
    try {
        more = _step();
    } catch (...) {
        more = false;
        ReportUnobservedError(std::current_exception());
    }
    _inStep = false;
    if (more && !_stopped && _scheduler->IsAccepting()) {
        _scheduler->AddLoop(*this);
        _queued = true;
    }
}

}  // namespace engine::async
