/*
 * Holds callbacks in a first-in, first-out queue until they are invoked.
 */
#include "game/Saves/DeferredActionManager.h"

#include <stdexcept>
#include <utility>

namespace Velto {

void DeferredActionManager::Add(Action action) {
    if (!action) {
        throw std::invalid_argument("Action cannot be null");
    }
    _queue.push_back(std::move(action));
}

void DeferredActionManager::InvokeAllAction() {
    const std::size_t count = _queue.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Taken off the queue before it runs: the action may call Add on this deque, and if it
        // throws, it is not run again.
        Action action = std::move(_queue.front());
        _queue.pop_front();
        action();
    }
}

}  // namespace Velto
