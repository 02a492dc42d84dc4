/*
 * Writes the on-screen state of the purchase reward panel and the skill card reveal as text lines
 * for a script to read. Print finds the UI shell and the UI system in the world and writes nothing
 * if either is missing. It then handles the two windows independently, so the output may hold one,
 * both or neither. It only reads the state of the panels and cards, and it skips elements that are
 * missing or hidden.
 */
#include "game/UI/Shop/ShopRewardReport.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/UI/ReportRects.h"
#include "game/UI/Shop/CardPack.h"
#include "game/UI/Shop/InAppRewardCellView.h"
#include "game/UI/Shop/InAppsRewardPanel.h"
#include "game/UI/Shop/SkillCardPackController.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/Switcher/SwitcherButtonType.h"
#include "game/UI/Switcher/SwitcherPanelButton.h"
#include "game/UI/UIHandler.h"

namespace Velto::Runeclash::UI {

void ShopRewardReport::Print(std::ostream& out, engine::World& world, glm::vec2 windowSize) {
    auto* handler = world.Scenes().FindObjectOfType<UIHandler>();
    auto* ui = world.TryExtension<engine::ui::UiSystem>();
    if (handler == nullptr || ui == nullptr) {
        return;
    }
    const ReportRects rects(*ui, windowSize);
    // This writes only the rectangle in the middle of a line; the code around each call adds the
    // label before it and the remaining fields and line break after it.
    const auto rect = [&](engine::GameObject& object) { rects.Print(out, object); };

    InAppsRewardPanel* reward = handler->GetPanel<InAppsRewardPanel>();
    if (reward != nullptr && reward->IsShown() && reward->gameObject().activeInHierarchy()) {
        for (std::size_t i = 0; i < reward->_cellViews.size(); ++i) {
            InAppRewardCellView* line = reward->_cellViews[i].Get();
            if (line == nullptr || !line->gameObject().activeInHierarchy()) {
                continue;
            }
            if (engine::ui::Image* icon = line->_rewardIcon.Get()) {
                out << "shopreward line " << i << " icon ";
                rect(icon->gameObject());
                out << " sprite " << icon->sprite() << " began " << line->AnimatedAt() << " landed "
                    << line->LandedAt() << "\n";
            }
            // An empty count text gives no count line, although the icon line of the same slot may
            // still be printed.
            if (engine::ui::Text* count = line->_count.Get(); count != nullptr && !count->text().empty()) {
                out << "shopreward line " << i << " count ";
                rect(count->gameObject());
                out << " text " << count->text() << "\n";
            }
        }
        if (engine::ui::Button* next = reward->_continueButton.Get()) {
            out << "shopreward continue ";
            rect(next->gameObject());
            out << " available " << (reward->ContinueAvailable() ? 1 : 0) << "\n";
        }
    }

    SkillCardPackController* packs = handler->GetPanel<SkillCardPackController>();
    // The reveal is judged by its window container, which is switched on and off for each reveal,
    // and not by whether the panel itself is shown.
    engine::GameObject* window = packs != nullptr ? packs->_windowContainer.Get() : nullptr;
    if (window == nullptr || !window->activeInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < packs->CurrentCards().size(); ++i) {
        CardPack* card = packs->CurrentCards()[i].Get();
        engine::Transform* body = card != nullptr ? card->transform().Find("Body") : nullptr;
        if (body == nullptr) {
            continue;
        }
        out << "shopreward card " << i << " ";
        rect(body->gameObject());
        // The angle is the size of the rotation in whole degrees, without its axis. A half turn
        // has a quaternion w of 0, so twice its arc cosine is pi and the line says 180.
        out << " turn " << std::lround(glm::degrees(glm::angle(body->localRotation()))) << " playing "
            << (card->IsPlayed() ? 1 : 0) << "\n";
    }
    if (PanelSwitcher* switcher = handler->GetPanelSwitcher()) {
        if (SwitcherPanelButton* tab = switcher->GetSwitchPanel(SwitcherButtonType::SkillBook)) {
            out << "shopreward tab ";
            rect(tab->gameObject());
            out << "\n";
        }
    }
}

}  // namespace Velto::Runeclash::UI
