/*
 * Declares a pure virtual handler for each editor action, so a concrete receiver must define them
 * all, with an empty body for those it ignores.
 */
#pragma once

#include "engine/input/InputCallbackContext.h"

// A receiver of the developer map "Editor"'s callbacks.
class IEditorActions {
public:
    virtual ~IEditorActions() = default;
    virtual void OnSpeedUp(const engine::input::InputCallbackContext& context) = 0;
    virtual void OnSlowDown(const engine::input::InputCallbackContext& context) = 0;
    virtual void OnPauseEditor(const engine::input::InputCallbackContext& context) = 0;
    virtual void OnGiveExp(const engine::input::InputCallbackContext& context) = 0;
};
