/*
 * Walks from the UI handler to the win and lose panels and writes one text line per visible icon,
 * count and chest. Sprites and texts are read from the live components, so a count still running
 * is reported at its momentary value. Rectangles go through one shared ReportRects, which gives
 * both panels the same window scale. The call changes nothing on the panels.
 */
#include "game/UI/RoundEnd/RoundEndReport.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/RoundReward/RewardManager.h"
#include "game/UI/ReportRects.h"
#include "game/UI/RoundEnd/BattleLosePanel.h"
#include "game/UI/RoundEnd/BattleWinPanel.h"
#include "game/UI/RoundEnd/EndBattleRewadCell.h"
#include "game/UI/RoundEnd/EndBattleRewardsViewer.h"
#include "game/UI/RoundEnd/ProgressBarChest.h"
#include "game/UI/UIHandler.h"

namespace Velto::Runeclash::UI {

void RoundEndReport::Print(std::ostream& out, engine::World& world, glm::vec2 windowSize) {
    auto* handler = world.Scenes().FindObjectOfType<UIHandler>();
    auto* ui = world.TryExtension<engine::ui::UiSystem>();
    // Without a handler or a UI system nothing is written, not even a partial line.
    if (handler == nullptr || ui == nullptr) {
        return;
    }
    const ReportRects rects(*ui, windowSize);
    const auto rect = [&](engine::GameObject& object) { rects.Print(out, object); };
    const auto print = [&](BattleResultPanel* panel, const char* name) {
        // Being marked as shown is not enough: a panel under an inactive parent is left out as
        // well.
        if (panel == nullptr || !panel->IsShown() || !panel->gameObject().activeInHierarchy()) {
            return;
        }
        if (EndBattleRewardsViewer* view = panel->_rewardsView.Get()) {
            for (int i = 0; i < view->CellCount(); ++i) {
                EndBattleRewadCell* cell = view->_cells[static_cast<std::size_t>(i)].Get();
                // Skipped cells keep their number: if cell 0 is hidden, the first line printed
                // says cell 1. The number is therefore the position in _cells, not a running count
                // of lines.
                if (cell == nullptr || !cell->gameObject().activeInHierarchy()) {
                    continue;
                }
                if (engine::ui::Image* icon = cell->_icon.Get()) {
                    out << "endscreen " << name << " cell " << i << " icon ";
                    // The rectangle goes to the same stream between the two halves of the line, so
                    // the order of these statements is the output format.
                    rect(icon->gameObject());
                    out << " sprite " << icon->sprite() << "\n";
                }
                if (engine::ui::Text* count = cell->_text.Get()) {
                    out << "endscreen " << name << " cell " << i << " count ";
                    rect(count->gameObject());
                    out << " text " << count->text() << "\n";
                }
            }
        }
        if (ProgressBarChest* bar = panel->_progressBarChest.Get()) {
            engine::ui::Image* chest = bar->_chest.Get();
            // An inactive chest image gets no line, which is the case after UpdateIconChest met an
            // index outside the tables.
            if (chest != nullptr && chest->gameObject().activeInHierarchy()) {
                out << "endscreen " << name << " chest ";
                rect(chest->gameObject());
                out << " sprite " << chest->sprite() << " index " << bar->ChestIndex() << "\n";
            }
        }
    };
    print(handler->GetPanel<BattleWinPanel>(), "Win");
    print(handler->GetPanel<BattleLosePanel>(), "Lose");
}

}  // namespace Velto::Runeclash::UI
