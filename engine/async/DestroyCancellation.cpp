#include "engine/async/DestroyCancellation.h"

#include "engine/core/GameObject.h"

namespace engine::async {

DestroyCancellation::~DestroyCancellation() {
    // Covers a component that never awoke (its object stayed inactive), which gets no OnDestroy.
    _source.CancelNow();
}

void DestroyCancellation::OnDestroy() {
    // The waiters resume here, while the object and its components are still in memory.
    _source.CancelNow();
}

CancellationToken GetCancellationTokenOnDestroy(GameObject& gameObject) {
    if (!gameObject.IsAlive()) {
        return CancellationToken::Canceled();
    }
    if (auto* existing = gameObject.GetComponent<DestroyCancellation>()) {
        return existing->Token();
    }
    return gameObject.AddComponent<DestroyCancellation>().Token();
}

CancellationToken GetCancellationTokenOnDestroy(const Component& component) {
    if (!component.IsAlive()) {
        return CancellationToken::Canceled();
    }
    return GetCancellationTokenOnDestroy(component.gameObject());
}

}  // namespace engine::async
