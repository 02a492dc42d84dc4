/*
 * Forwards each call to the PlayerInput behind the view, which holds the actions, the map and the
 * list of registered receivers. The view keeps no state of its own, so copies made from one
 * PlayerInput act on the same registrations.
 */
#include "game/Core/InputSystem/EditorActions.h"

#include <vector>

#include "game/Core/InputSystem/IEditorActions.h"
#include "game/Core/InputSystem/PlayerInput.h"

using engine::input::InputAction;

InputAction& EditorActions::SpeedUp() const {
    return PlayerInput::Check(_wrapper->_editorSpeedUp);
}

InputAction& EditorActions::SlowDown() const {
    return PlayerInput::Check(_wrapper->_editorSlowDown);
}

InputAction& EditorActions::PauseEditor() const {
    return PlayerInput::Check(_wrapper->_editorPauseEditor);
}

InputAction& EditorActions::GiveExp() const {
    return PlayerInput::Check(_wrapper->_editorGiveExp);
}

engine::input::InputActionMap& EditorActions::Get() const {
    _wrapper->ThrowIfDisposed();
    return *_wrapper->_editor;
}

void EditorActions::AddCallbacks(IEditorActions* receiver) const {
    _wrapper->AddEditorCallbacks(receiver);
}

void EditorActions::RemoveCallbacks(IEditorActions* receiver) const {
    PlayerInput::Remove(_wrapper->_editorActionsCallbackInterfaces, receiver);
}

// Makes the receiver the sole one registered. Detaching comes before the clear because the list
// entries are what Detach works on.
void EditorActions::SetCallbacks(IEditorActions* receiver) const {
    for (auto& registered : _wrapper->_editorActionsCallbackInterfaces) {
        PlayerInput::Detach(registered);
    }
    _wrapper->_editorActionsCallbackInterfaces.clear();
    AddCallbacks(receiver);
}
