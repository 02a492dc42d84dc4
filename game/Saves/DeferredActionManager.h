#pragma once

#include <deque>
#include <functional>

namespace Velto {

// Work queued while the save is loading, run once loading has finished (e.g. the refunds of skills
// that no longer exist, which must land after the currency record has been written back).
class DeferredActionManager {
public:
    using Action = std::function<void()>;

    // Throws std::invalid_argument("Action cannot be null") for an empty action.
    void Add(Action action);
    // Runs the actions queued when the call began, oldest first; actions they queue wait for the
    // next call.
    void InvokeAllAction();

    int Count() const { return static_cast<int>(_queue.size()); }

private:
    std::deque<Action> _queue;
};

}  // namespace Velto
