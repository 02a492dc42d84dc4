#pragma once

#include <memory>
#include <vector>

#include "engine/async/CancellationRegistration.h"
#include "engine/async/CancellationToken.h"

namespace engine::async {

namespace detail {
class CancellationState;
}

// The owner of a cancellation: hands out tokens and cancels them all at once. Destroying a source does not
// cancel it; its tokens then can never be cancelled.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source that is cancelled as soon as any of the given tokens is (at once when one already is).
    static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const;
    bool IsCancellationRequested() const;
    // Runs the registered callbacks at once, in registration order; the waits holding a token end with an
    // OperationCanceledException at the next task-continuation point. Later calls do nothing.
    void Cancel();
    // The same, but the tasks waiting on the tokens resume inside this call, before it returns: for an owner
    // that goes away right after (OnDestroy, a destructor), so that no waiter resumes into its freed memory.
    // What those tasks wake in turn runs at the next continuation point as usual.
    void CancelNow();

private:
    std::shared_ptr<detail::CancellationState> _state;
    std::vector<CancellationRegistration> _links;
};

}  // namespace engine::async
