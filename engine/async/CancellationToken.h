#pragma once

#include <functional>
#include <memory>

#include "engine/async/CancellationRegistration.h"

namespace engine::async {

namespace detail {
class CancellationState;
}

// A cheap, copyable view of a CancellationTokenSource. The default token (None) is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state);

    static CancellationToken None() { return {}; }
    // A token that is already cancelled.
    static CancellationToken Canceled();

    bool IsCancellationRequested() const;
    // False for None and for a token whose source is gone without cancelling.
    bool CanBeCanceled() const;
    // Throws OperationCanceledException when cancelled.
    void ThrowIfCancellationRequested() const;

    // The callback runs once, inside Cancel(), in registration order; at once when already cancelled; never
    // for a token that cannot be cancelled. Keep the registration for as long as the callback may run.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace engine::async
