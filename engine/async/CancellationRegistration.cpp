/*
 * Ends a callback registration by asking the cancellation state to remove its id. The state is
 * held weakly, so a registration does not keep it alive, and id 0 marks an empty one.
 */
#include "engine/async/CancellationRegistration.h"

#include <utility>

#include "engine/async/detail/CancellationState.h"

namespace engine::async {

CancellationRegistration::CancellationRegistration(std::weak_ptr<detail::CancellationState> state,
                                                   std::uint64_t id)
    : _state(std::move(state)), _id(id) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Removes the callback held so far, which would otherwise stay registered with no owner.
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    if (_id != 0) {
        if (auto state = _state.lock()) {
            state->Remove(_id);
        }
    }
    _id = 0;
    _state.reset();
}

}  // namespace engine::async
