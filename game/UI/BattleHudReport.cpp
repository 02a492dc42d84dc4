/*
 * Writes the battle screen's current layout and texts to a stream as lines of plain words. It
 * reads the live widgets through the panel's references, turns each rectangle into numbers with
 * one shared ReportRects, and leaves out the lines of a widget that is missing.
 */
#include "game/UI/BattleHudReport.h"

#include <iomanip>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/UI/BattleRoundPanel.h"
#include "game/UI/ReportRects.h"

namespace Velto::Runeclash::UI {

void BattleHudReport::Print(std::ostream& out, engine::World& world, glm::vec2 windowSize) {
    auto* panel = world.Scenes().FindObjectOfType<BattleRoundPanel>();
    auto* ui = world.TryExtension<engine::ui::UiSystem>();
    // The shown flag alone is not enough, since it rises before the object is activated and a
    // parent may be inactive.
    if (panel == nullptr || ui == nullptr || !panel->IsShown() || !panel->gameObject().activeInHierarchy()) {
        return;
    }
    const ReportRects rects(*ui, windowSize);
    const auto rect = [&](const engine::ui::RectTransform& rt) { rects.Print(out, rt); };
    if (engine::ui::Slider* bar = panel->_sliderUpgradeProgress.Get();
        bar != nullptr && bar->gameObject().activeInHierarchy()) {
        out << "hud ExpBar ";
        rect(engine::ui::RectTransform::Of(bar->gameObject()));
        float alpha = 1.0f;
        // Opacities multiply up the parent chain, starting with the bar itself: a group at 0.5
        // under another at 0.5 gives 0.25.
        for (const engine::GameObject* o = &bar->gameObject(); o != nullptr; o = o->parentObject()) {
            if (const auto* group = o->GetComponent<engine::ui::CanvasGroup>()) {
                alpha *= group->alpha();
            }
        }
        // A separate stream keeps the fixed format and the precision from sticking to the caller's
        // stream.
        std::ostringstream numbers;
        numbers << std::fixed << std::setprecision(4) << bar->normalizedValue() << " alpha "
                << std::setprecision(2) << alpha;
        out << " value " << numbers.str() << "\n";
        if (const engine::ui::RectTransform* fill = bar->fillRect()) {
            out << "hud ExpFill ";
            rect(*fill);
            out << "\n";
        }
    }
    if (const engine::ui::Text* wave = panel->_waveText.Get()) {
        out << "hud WaveText ";
        rect(engine::ui::RectTransform::Of(wave->gameObject()));
        out << "\n";
        out << "text WaveText " << wave->text() << "\n";
    }
    if (const engine::ui::Text* exp = panel->_expText.Get()) {
        out << "text ExpText " << exp->text() << "\n";
    }
}

}  // namespace Velto::Runeclash::UI
