/*
 * Owns a cancellation state, shares it with the tokens it hands out and cancels it on request. A
 * linked source also registers a callback on the given tokens that cancels its own state. Those
 * registrations live in _links, so the links end with the source.
 */
#include "engine/async/CancellationTokenSource.h"

#include <utility>

#include "engine/async/detail/CancellationState.h"
#include "engine/async/detail/TaskStateBase.h"

namespace engine::async {

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() {
    // Unlinked first, so that no parent token can still cancel the state once its source is
    // detached.
    _links.clear();
    if (_state) {
        _state->DetachSource();
    }
}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : _state(std::move(other._state)), _links(std::move(other._links)) {
    // The moved-from source gets a fresh state because IsCancellationRequested and Cancel use
    // _state without a null check.
    other._state = std::make_shared<detail::CancellationState>();
}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        _links.clear();
        if (_state) {
            _state->DetachSource();
        }
        _state = std::exchange(other._state, std::make_shared<detail::CancellationState>());
        _links = std::move(other._links);
    }
    return *this;
}

CancellationTokenSource CancellationTokenSource::CreateLinked(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    // The callbacks capture the state rather than the source, so they still work after the source
    // is returned; the weak pointer lets a parent outlive it without keeping the state alive.
    std::weak_ptr<detail::CancellationState> weak = source._state;
    for (const CancellationToken& token : tokens) {
        source._links.push_back(token.Register([weak] {
            if (auto state = weak.lock()) {
                state->Cancel();
            }
        }));
        // An already cancelled token runs its callback inside Register, so the remaining tokens
        // need no link.
        if (source.IsCancellationRequested()) {
            break;
        }
    }
    return source;
}

CancellationToken CancellationTokenSource::Token() const {
    return CancellationToken(_state);
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return _state->IsCanceled();
}

void CancellationTokenSource::Cancel() {
    // Held locally: a callback may destroy this source.
    std::shared_ptr<detail::CancellationState> state = _state;
    state->Cancel();
}

void CancellationTokenSource::CancelNow() {
    detail::TaskStateBase::ResumeNowScope now;
    Cancel();
}

}  // namespace engine::async
