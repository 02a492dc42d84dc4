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
    _callbacks.push_back(Entry{id, std::move(callback), true});
    ++_liveCount;
    return id;
}

void CancellationState::Remove(std::uint64_t id) {
    // The newest registration (a wait that ends before any other registers) goes without a search or sweep.
    if (!_canceled && !_callbacks.empty() && _callbacks.back().id == id && _callbacks.back().live) {
        const std::function<void()> released = std::move(_callbacks.back().callback);
        _callbacks.pop_back();
        --_liveCount;
        return;
    }
    auto it = std::lower_bound(_callbacks.begin(), _callbacks.end(), id,
                               [](const Entry& entry, std::uint64_t key) { return entry.id < key; });
    if (it == _callbacks.end() || it->id != id || !it->live) {
        return;
    }
    it->live = false;
    // Released at the end: what it holds may remove other registrations when it goes.
    const std::function<void()> released = std::move(it->callback);
    it->callback = nullptr;
    --_liveCount;
    const std::size_t dead = _callbacks.size() - _liveCount;
    if (!_canceled && dead > _liveCount) {
        std::erase_if(_callbacks, [](const Entry& entry) { return !entry.live; });
    }
}

void CancellationState::Cancel() {
    if (_canceled) {
        return;
    }
    _canceled = true;
    // Indexed: a callback may remove later ones (marked only while cancelling), and adds run at once now.
    for (std::size_t i = 0; i < _callbacks.size(); ++i) {
        if (!_callbacks[i].live) {
            continue;
        }
        std::function<void()> callback = std::move(_callbacks[i].callback);
        _callbacks[i].live = false;
        --_liveCount;
        try {
            callback();
        } catch (...) {
            ReportUnobservedError(std::current_exception());
        }
    }
    _callbacks.clear();
    _liveCount = 0;
}

void CancellationState::DetachSource() {
    _sourceAlive = false;
    if (!_canceled) {
        // Nothing can run them any more; release what they hold.
        auto callbacks = std::move(_callbacks);
        _callbacks.clear();
        _liveCount = 0;
    }
}

}  // namespace engine::async::detail
