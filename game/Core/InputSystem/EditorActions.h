#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"

class IEditorActions;
class PlayerInput;

// A typed view of the developer map "Editor" of a PlayerInput; cheap to copy, valid while the PlayerInput
// is.
class EditorActions {
public:
    explicit EditorActions(PlayerInput& wrapper) : _wrapper(&wrapper) {}

    engine::input::InputAction& SpeedUp() const;
    engine::input::InputAction& SlowDown() const;
    engine::input::InputAction& PauseEditor() const;
    engine::input::InputAction& GiveExp() const;

    engine::input::InputActionMap& Get() const;
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool enabled() const { return Get().enabled(); }

    // As PlayerActions: once per receiver, all three phases of every action.
    void AddCallbacks(IEditorActions* receiver) const;
    void RemoveCallbacks(IEditorActions* receiver) const;
    void SetCallbacks(IEditorActions* receiver) const;

private:
    PlayerInput* _wrapper;
};
