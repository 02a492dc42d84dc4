#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine::async::detail {

// Shared by a cancellation source and its tokens and registrations.
class CancellationState {
public:
    bool IsCanceled() const { return _canceled; }
    // False once the source is gone without cancelling: the state can never be cancelled then.
    bool CanBeCanceled() const { return _canceled || _sourceAlive; }

    // Returns an id for Remove. When already cancelled the callback runs at once and 0 is returned; when the
    // source is gone the callback is dropped and 0 is returned.
    std::uint64_t Add(std::function<void()> callback);
    void Remove(std::uint64_t id);

    // Runs the callbacks in registration order; each runs at most once. A callback removed by an earlier one
    // does not run. Errors thrown by callbacks go to the unobserved-error report.
    void Cancel();
    // The source was destroyed without cancelling.
    void DetachSource();

private:
    struct Entry {
        std::uint64_t id = 0;
        std::function<void()> callback;
        bool live = true;
    };

    // Ordered by id (ids only grow). Removing only marks an entry; the dead ones are swept once they
    // outnumber the live ones, so registering and removing cost no allocation and no shift in the steady
    // state, however many callbacks a token holds.
    std::vector<Entry> _callbacks;
    std::size_t _liveCount = 0;
    std::uint64_t _lastId = 0;
    bool _canceled = false;
    bool _sourceAlive = true;
};

}  // namespace engine::async::detail
