#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"

class IPlayerActions;
class PlayerInput;

// A typed view of the "Player" map of a PlayerInput; cheap to copy, valid while the PlayerInput is.
class PlayerActions {
public:
    explicit PlayerActions(PlayerInput& wrapper) : _wrapper(&wrapper) {}

    engine::input::InputAction& TouchPosition() const;
    engine::input::InputAction& TouchDelta() const;
    engine::input::InputAction& Touch() const;
    engine::input::InputAction& Move() const;
    engine::input::InputAction& Back() const;

    engine::input::InputActionMap& Get() const;
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool enabled() const { return Get().enabled(); }

    // Registers the receiver once (nullptr or one already registered is ignored) and attaches its handler of
    // each action to that action's started, performed and canceled phases.
    void AddCallbacks(IPlayerActions* receiver) const;
    // Detaches a registered receiver's handlers and forgets it.
    void RemoveCallbacks(IPlayerActions* receiver) const;
    // Detaches and forgets every receiver, then adds this one (nullptr leaves the map without receivers).
    void SetCallbacks(IPlayerActions* receiver) const;

private:
    PlayerInput* _wrapper;
};
