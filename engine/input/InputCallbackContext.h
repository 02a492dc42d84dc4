#pragma once

#include <string>

#include "engine/input/InputActionPhase.h"
#include "engine/input/InputInteraction.h"
#include "engine/input/InputValue.h"

namespace engine::input {

class InputAction;

// What an action's started, performed and canceled callbacks receive.
struct InputCallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    InputValue value;
    double time = 0.0;        // real time of the change
    double startTime = 0.0;   // real time the action started
    std::string controlPath;  // the binding path that drove it ("" for a composite)
    InputInteraction::Kind interaction = InputInteraction::Kind::None;

    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }

    template <class T>
    T ReadValue() const {
        return value.As<T>();
    }
    bool ReadValueAsButton() const { return value.As<bool>(); }
};

}  // namespace engine::input
