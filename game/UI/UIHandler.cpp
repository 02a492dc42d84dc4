#include "game/UI/UIHandler.h"

#include <stdexcept>

#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/UI/RevivePanel.h"

namespace Velto::Runeclash::UI {

BasePanel* UIHandler::GetPanelByType(UIPanels type) const {
    for (const auto& panel : _panels) {
        if (BasePanel* p = panel.Get(); p != nullptr && p->PanelType() == type) {
            return p;
        }
    }
    return nullptr;
}

void UIHandler::ShowOnlyPanel(UIPanels type) {
    // Every screen hides, the wanted one too, so that it shows afresh (a new revive offer).
    for (const auto& panel : _panels) {
        if (BasePanel* p = panel.Get()) {
            p->Hide();
        }
    }
    if (BasePanel* shown = GetPanelByType(type)) {
        shown->Show();
    }
}

void UIHandler::ShowRevive() {
    ShowOnlyPanel(UIPanels::Revive);
}

void UIHandler::ShowBattle() {
    ShowOnlyPanel(UIPanels::Battle);
}

void UIHandler::EnabledObjectSkillFeedback(bool /*enabled*/) {
    // The battle screen has no skill feedback object yet; this forwards to it once it does.
}

engine::Event<>& UIHandler::RewardGeted() {
    if (auto* revive = GetPanel<RevivePanel>()) {
        return revive->RewardGeted;
    }
    throw std::logic_error("UIHandler has no RevivePanel registered");
}

engine::Event<>& UIHandler::OnClickCloseButton() {
    if (auto* revive = GetPanel<RevivePanel>()) {
        return revive->OnClickCloseButton;
    }
    throw std::logic_error("UIHandler has no RevivePanel registered");
}

}  // namespace Velto::Runeclash::UI
