#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/BasePanel.h"

class HealthBarsContainer;

namespace Velto::Runeclash::UI {

// The game scene's screen shell. So far it holds the registry of screens and the link to the health-bar
// container; showing screens by type, the tab bar and the reward timers come with the lobby.
class UIHandler final : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<BasePanel>> _panels;
    engine::Ref<HealthBarsContainer> _healthBarsContainer;

    // The first registered panel that is a T; none when no panel is.
    template <class T>
    T* GetPanel() const {
        for (const auto& panel : _panels) {
            if (auto* typed = dynamic_cast<T*>(panel.Get())) {
                return typed;
            }
        }
        return nullptr;
    }
    // The first registered panel reporting that type; none when no panel does.
    BasePanel* GetPanelByType(UIPanels type) const;

    HealthBarsContainer* HealthBars() const { return _healthBarsContainer.Get(); }
};

}  // namespace Velto::Runeclash::UI
