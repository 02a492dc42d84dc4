/*
 * Sets each referenced canvas group to alpha 1 on enable, overwriting whatever alpha was left
 * before.
 */
#include "game/UI/RoundEnd/PointProgressBarChest.h"

#include "engine/ui/CanvasGroup.h"

namespace Velto::Runeclash::UI {

void PointProgressBarChest::OnEnable() {
    for (const auto& group : _canvasGroups) {
        if (engine::ui::CanvasGroup* g = group.Get()) {
            g->SetAlpha(1.0f);
        }
    }
}

}  // namespace Velto::Runeclash::UI
