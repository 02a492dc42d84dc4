/*
 * Answers a token's queries from the cancellation state it shares with its source; a token without
 * a state reports false and registers nothing.
 */
#include "engine/async/CancellationToken.h"

#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/detail/CancellationState.h"

namespace engine::async {

CancellationToken::CancellationToken(std::shared_ptr<detail::CancellationState> state)
    : _state(std::move(state)) {}

CancellationToken CancellationToken::Canceled() {
    auto state = std::make_shared<detail::CancellationState>();
    // Cancelled before the token exists, so nobody can register on it while it is still pending.
    state->Cancel();
    return CancellationToken(std::move(state));
}

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->IsCanceled();
}

bool CancellationToken::CanBeCanceled() const {
    return _state && _state->CanBeCanceled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) {
        return {};
    }
    const std::uint64_t id = _state->Add(std::move(callback));
    // Id 0 is the empty registration's own value, so there is nothing to remove later.
    if (id == 0) {
        return {};
    }
    return CancellationRegistration(_state, id);
}

}  // namespace engine::async
