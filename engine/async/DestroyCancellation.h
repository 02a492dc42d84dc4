#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::async {

// Cancels its token when its game object is destroyed (at the end of the frame of the Destroy call, or when
// the scene unloads). The tasks waiting on it resume inside its OnDestroy, before the object is freed, so
// their catch blocks and destructors may still use the object's components. Added by
// GetCancellationTokenOnDestroy; one per object.
class DestroyCancellation final : public Component {
public:
    DestroyCancellation() = default;
    ~DestroyCancellation() override;

    CancellationToken Token() const { return _source.Token(); }

    void OnDestroy() override;

private:
    CancellationTokenSource _source;
};

// A token cancelled when the object is destroyed; already cancelled for an object that is being destroyed.
CancellationToken GetCancellationTokenOnDestroy(GameObject& gameObject);
CancellationToken GetCancellationTokenOnDestroy(const Component& component);

}  // namespace engine::async
