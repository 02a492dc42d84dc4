#include "engine/async/detail/CancellationState.h"

#include <algorithm>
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
    _callbacks.emplace_back(id, std::move(callback));
    return id;
}

void CancellationState::Remove(std::uint64_t id) {
    auto it = std::lower_bound(_callbacks.begin(), _callbacks.end(), id,
                               [](const auto& entry, std::uint64_t key) { return entry.first < key; });
    if (it != _callbacks.end() && it->first == id) {
        _callbacks.erase(it);
    }
}

void CancellationState::Cancel() {
    if (_canceled) {
        return;
    }
    _canceled = true;
    while (!_callbacks.empty()) {
        std::function<void()> callback = std::move(_callbacks.front().second);
        _callbacks.erase(_callbacks.begin());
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
