#include "engine/async/detail/CancellationState.h"

#include <exception>
#include <utility>

#include "engine/async/UnobservedErrors.h"

namespace engine::async::detail {

std::uint64_t CancellationState::Add(std::function<void()> callback) {
    if (_canceled) {
        try {
            callback();
        } catch (...) {
            ReportUnobservedError(std::current_exception());
        }
        return 0;
    }
    if (!_sourceAlive) {
        return 0;
    }
    const std::uint64_t id = ++_lastId;
    _callbacks.emplace(id, std::move(callback));
    return id;
}

void CancellationState::Remove(std::uint64_t id) {
    _callbacks.erase(id);
}

void CancellationState::Cancel() {
    if (_canceled) {
        return;
    }
    _canceled = true;
    while (!_callbacks.empty()) {
        auto first = _callbacks.begin();
        std::function<void()> callback = std::move(first->second);
        _callbacks.erase(first);
        try {
            callback();
        } catch (...) {
            ReportUnobservedError(std::current_exception());
        }
    }
}

void CancellationState::DetachSource() {
    _sourceAlive = false;
    if (!_canceled) {
        // Nothing can run them any more; release what they hold.
        auto callbacks = std::move(_callbacks);
        _callbacks.clear();
    }
}

}  // namespace engine::async::detail
