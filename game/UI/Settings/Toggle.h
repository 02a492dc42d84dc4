#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class FeedbackPlayer;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace UIGame {

// The settings screen's on/off switch: a button that flips the state, two labels (0 shown when off, 1 when
// on), a handle, and a feedback player for each state. StateChanged carries the state on every showing,
// the first one at Setup too. Presses count only after Setup.
class Toggle final : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Image> _handleImage;
    std::array<engine::Ref<engine::GameObject>, 2> _tmpText;
    engine::Ref<engine::ui::FeedbackPlayer> _enabledMmf;
    engine::Ref<engine::ui::FeedbackPlayer> _disabledMmf;

    engine::Event<bool> StateChanged;

    // Stores the state, takes the button's presses (once, however often it is set up), shows the state.
    void Setup(bool initialState);
    // A press: the state flips and shows.
    void Press();
    bool State() const { return _currentState; }

    void OnDestroy() override;

private:
    void ShowState();

    engine::Ref<engine::ui::RectTransform> _handle;
    bool _currentState = false;
    bool _setUp = false;
    bool _listening = false;
    engine::EventHandlerId _clickHandler = 0;
};

}  // namespace UIGame
