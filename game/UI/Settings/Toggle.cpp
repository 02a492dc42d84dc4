/*
 * Holds a bool and shows it through labels, a handle and feedback. Setup and Press both set the
 * state and end in ShowState, which tells the listeners first and then updates the visuals. A
 * listener that wants the initial state must therefore subscribe before Setup.
 */
#include "game/UI/Settings/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UIGame {

void Toggle::Setup(bool initialState) {
    _currentState = initialState;
    _setUp = true;
    if (!_listening && _button.Get() != nullptr) {
        _clickHandler = _button->onClick().AddListener([this] { Press(); });
        _listening = true;
    }
    // Looked up before ShowState, which places the handle through this reference.
    if (_handleImage.Get() != nullptr) {
        _handle = &_handleImage->rectTransform();
    }
    ShowState();
}

void Toggle::Press() {
    if (!_setUp) {
        return;
    }
    _currentState = !_currentState;
    ShowState();
}

void Toggle::ShowState() {
    StateChanged.Invoke(_currentState);
    if (engine::ui::FeedbackPlayer* player = (_currentState ? _enabledMmf : _disabledMmf).Get()) {
        player->Play();
    }
    if (_tmpText[1].Get() != nullptr) {
        _tmpText[1]->SetActive(_currentState);
    }
    if (_tmpText[0].Get() != nullptr) {
        _tmpText[0]->SetActive(!_currentState);
    }
    if (engine::ui::RectTransform* handle = _handle.Get()) {
        // The handle sits at the side of the state.
        const float side = _currentState ? 1.0f : 0.0f;
        // Anchors and pivot share one point, so a zero offset puts the handle flush with its
        // parent's edge: x = 1 is the right edge for on, x = 0 the left for off.
        handle->SetAnchors({side, 0.5f}, {side, 0.5f});
        handle->SetPivot({side, 0.5f});
        handle->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void Toggle::OnDestroy() {
    if (_listening && _button.Get() != nullptr) {
        _button->onClick().RemoveListener(_clickHandler);
    }
    _listening = false;
}

}  // namespace UIGame
