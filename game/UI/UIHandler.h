#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Players/IPlayersScreens.h"
#include "game/UI/BasePanel.h"

class HealthBarsContainer;

namespace Velto::Runeclash::UI {

// The game scene's screen shell. So far it holds the registry of screens and the link to the health-bar
// container; showing screens by type, the tab bar and the reward timers come with the lobby.
class UIHandler final : public engine::Component, public IPlayersScreens {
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

    // --- IPlayersScreens ---
    // Hide every registered screen and show the revive screen, or the battle screen.
    void ShowRevive() override;
    void ShowBattle() override;
    void EnabledObjectSkillFeedback(bool enabled) override;
    // The registered RevivePanel's events; throw std::logic_error when none is registered.
    engine::Event<>& RewardGeted() override;
    engine::Event<>& OnClickCloseButton() override;

private:
    void ShowOnlyPanel(UIPanels type);
};

}  // namespace Velto::Runeclash::UI
