/*
 * Flashes a model by writing a colour into its renderers' property blocks and writing the default
 * back after a delay. Blink paints at once and then starts FlashBack, a detached task that works
 * on its own copies of the renderer references and colours. Nothing waits for that task, so Blink
 * returns immediately.
 */
#include "game/Visual/DamageViewer.h"

#include <cmath>

#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace {

using RendererRefs = std::vector<engine::Ref<engine::render::MeshRenderer>>;

void Paint(const RendererRefs& renderers, engine::render::PropertyId property,
           const engine::render::Color& color) {
    for (const auto& ref : renderers) {
        if (engine::render::MeshRenderer* renderer = ref.Get();
            renderer != nullptr && renderer->gameObject().activeInHierarchy()) {
            renderer->propertyBlock().SetColor(property, color);
        }
    }
}

// Copies what it needs, so it may outlive the viewer's owner; renderers destroyed meanwhile read as none.
engine::async::Task<> FlashBack(RendererRefs renderers, engine::render::PropertyId property,
                                engine::render::Color color, int milliseconds) {
    co_await engine::async::DelayMs(milliseconds);
    Paint(renderers, property, color);
}

}  // namespace

void DamageViewer::Blink() {
    // Counted before the empty check, so a model without renderers still counts its blinks.
    ++_blinks;
    if (_meshRenderers.empty()) {
        return;
    }
    RendererRefs renderers;
    renderers.reserve(_meshRenderers.size());
    for (engine::render::MeshRenderer* renderer : _meshRenderers) {
        // Raw pointers become references here, because the delayed paint must be able to tell that
        // a renderer is gone.
        renderers.emplace_back(renderer);
    }
    Paint(renderers, _shaderColor, _targetColor);
    // Seconds to whole milliseconds, rounded to the nearest: 0.075 gives 75.
    const int milliseconds = static_cast<int>(std::lround(_delayBack * 1000.0f));
    // The list is moved into the task, so renderers must not be used after this call.
    FlashBack(std::move(renderers), _shaderColor, _defaultColor, milliseconds).Forget();
}
