/*
 * Enters the light in its world's render system on Awake and takes it out again on destruction.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

void Light::Awake() {
    gameObject().world().Extension<RenderSystem>().Register(*this);
    _registered = true;
}

void Light::OnDestroy() {
    // Undoes only what Awake did; a second call does nothing.
    if (_registered) {
        if (auto* system = gameObject().world().TryExtension<RenderSystem>()) {
            system->Unregister(*this);
        }
        _registered = false;
    }
}

}  // namespace engine::render
