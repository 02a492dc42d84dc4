/*
 * Gives typed access to the player actions stored in a PlayerInput and passes receiver
 * registration on to it. Actions go through PlayerInput::Check and the map through ThrowIfDisposed
 * before a reference is handed out.
 */
#include "game/Core/InputSystem/PlayerActions.h"

#include <vector>

#include "game/Core/InputSystem/IPlayerActions.h"
#include "game/Core/InputSystem/PlayerInput.h"

using engine::input::InputAction;

InputAction& PlayerActions::TouchPosition() const {
    return PlayerInput::Check(_wrapper->_playerTouchPosition);
}

InputAction& PlayerActions::TouchDelta() const {
    return PlayerInput::Check(_wrapper->_playerTouchDelta);
}

InputAction& PlayerActions::Touch() const {
    return PlayerInput::Check(_wrapper->_playerTouch);
}

InputAction& PlayerActions::Move() const {
    return PlayerInput::Check(_wrapper->_playerMove);
}

InputAction& PlayerActions::Back() const {
    return PlayerInput::Check(_wrapper->_playerBack);
}

engine::input::InputActionMap& PlayerActions::Get() const {
    _wrapper->ThrowIfDisposed();
    return *_wrapper->_player;
}

void PlayerActions::AddCallbacks(IPlayerActions* receiver) const {
    _wrapper->AddPlayerCallbacks(receiver);
}

// Works on the wrapper's shared list, so a receiver added through one copy of the view can be
// removed through another.
void PlayerActions::RemoveCallbacks(IPlayerActions* receiver) const {
    PlayerInput::Remove(_wrapper->_playerActionsCallbackInterfaces, receiver);
}

// Replaces all current receivers, including those added through other copies; each is detached
// while its entry still exists, then the new one is added.
void PlayerActions::SetCallbacks(IPlayerActions* receiver) const {
    for (auto& registered : _wrapper->_playerActionsCallbackInterfaces) {
        PlayerInput::Detach(registered);
    }
    _wrapper->_playerActionsCallbackInterfaces.clear();
    AddCallbacks(receiver);
}
