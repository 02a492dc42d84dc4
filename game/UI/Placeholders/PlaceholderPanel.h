#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/BasePanel.h"

namespace engine::ui {
class Button;
}

namespace Velto::Runeclash::UI {

class UIHandler;

// A screen that stands in for one still to be built: it reports the authored type, shows its title and, when
// it has one, a continue button whose press does the authored step, as the real screen's way onwards would.
class PlaceholderPanel final : public BasePanel {
public:
    enum class ContinueStep {
        None,
        // Hides itself (a closing button).
        Hide,
        // Hides itself, then dispatches RoundEndRewardReached (the win and lose screens).
        RoundEndReward,
        // Every unlocked tab pressable again (tutorial lock on, then off), the tab bar hidden, then
        // RoundRequestRestart (the end-reward screen).
        RequestRestart,
        // The lobby (the era-change screen).
        ShowLobby,
    };

    // Authored.
    UIPanels _type = UIPanels::None;
    ContinueStep _continueStep = ContinueStep::None;
    engine::Ref<engine::ui::Button> _continueButton;
    engine::Ref<UIHandler> _uiHandler;
    // Holds the round paused while shown: RoundPauseSet true when shown, false when hidden.
    bool _pausesRound = false;

    UIPanels PanelType() const override { return _type; }

    void Awake() override;
    void OnDestroy() override;

    // The continue step, as a press of the button would do it.
    void Continue();
    int Continues() const { return _continues; }

protected:
    engine::async::Task<> OnShow() override;
    engine::async::Task<> OnHide() override;

private:
    engine::EventHandlerId _clickHandler = 0;
    bool _listening = false;
    int _continues = 0;
};

}  // namespace Velto::Runeclash::UI
