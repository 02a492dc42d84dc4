#include "game/UI/UIHandler.h"

#include "game/UI/HealthBar/HealthBarsContainer.h"

namespace Velto::Runeclash::UI {

BasePanel* UIHandler::GetPanelByType(UIPanels type) const {
    for (const auto& panel : _panels) {
        if (BasePanel* p = panel.Get(); p != nullptr && p->PanelType() == type) {
            return p;
        }
    }
    return nullptr;
}

}  // namespace Velto::Runeclash::UI
