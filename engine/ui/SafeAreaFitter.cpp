/*
 * Expresses the safe area as fractions of the canvas's pixel rectangle and uses them as anchors,
 * with zero size delta and position. The horizontal layout pass sets both axes, so the vertical
 * one has nothing left to do.
 */
#include "engine/ui/SafeAreaFitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void SafeAreaFitter::SetLayoutHorizontal() {
    RectTransform& rt = RectTransform::Of(gameObject());
    const Canvas* canvas = rt.canvas();
    const UiSystem* ui = gameObject().world().TryExtension<UiSystem>();
    if (canvas == nullptr || ui == nullptr) {
        return;
    }
    const engine::render::Rect area = canvas->pixelRect();
    if (area.width <= 0.0f || area.height <= 0.0f) {
        return;
    }
    const engine::render::Rect safe = ui->safeArea();
    // A canvas 1000 wide at x 0 with a safe area from 50 to 950 gives 0.05 and 0.95.
    const glm::vec2 min{std::clamp((safe.x - area.x) / area.width, 0.0f, 1.0f),
                        std::clamp((safe.y - area.y) / area.height, 0.0f, 1.0f)};
    const glm::vec2 max{std::clamp((safe.xMax() - area.x) / area.width, 0.0f, 1.0f),
                        std::clamp((safe.yMax() - area.y) / area.height, 0.0f, 1.0f)};
    rt.SetAnchors(min, max);
    rt.SetSizeDelta({0.0f, 0.0f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace engine::ui
