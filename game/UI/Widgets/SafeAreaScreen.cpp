/*
 * Lowers a screen's upper anchor once, in Start, and leaves it alone when there is no UI system or
 * no screen height.
 */
#include "game/UI/Widgets/SafeAreaScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// Start reads the offset once, so a value set after it does not move the anchor.
void SafeAreaScreen::SetOffset(float value) {
    _offset = std::clamp(value, kMinOffset, kMaxOffset);
}

void SafeAreaScreen::Start() {
    const auto* ui = gameObject().world().TryExtension<engine::ui::UiSystem>();
    if (ui == nullptr) {
        return;
    }
    const glm::vec2 screen = ui->screenSize();
    const engine::render::Rect safe = ui->safeArea();
    if (screen.y <= 0.0f) {
        return;
    }
    // An inset on any side counts, even one at the bottom alone.
    const bool notched = safe.x > 0.0f || safe.y > 0.0f || safe.yMax() < screen.y || safe.xMax() < screen.x;
    if (!notched) {
        return;
    }
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(gameObject());
    // A safe top of 1900 on a screen 2000 high with an offset of 0.02 gives 0.95 + 0.02 = 0.97.
    rect.SetAnchorMax({rect.anchorMax().x, (safe.y + safe.height) / screen.y + _offset});
}
