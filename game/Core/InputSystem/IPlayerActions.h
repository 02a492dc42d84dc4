#pragma once

#include "engine/input/InputCallbackContext.h"

// A receiver of the "Player" map's callbacks: each handler gets its action's started, performed and canceled
// phases.
class IPlayerActions {
public:
    virtual ~IPlayerActions() = default;
    virtual void OnTouchPosition(const engine::input::InputCallbackContext& context) = 0;
    virtual void OnTouchDelta(const engine::input::InputCallbackContext& context) = 0;
    virtual void OnTouch(const engine::input::InputCallbackContext& context) = 0;
    virtual void OnMove(const engine::input::InputCallbackContext& context) = 0;
    virtual void OnBack(const engine::input::InputCallbackContext& context) = 0;
};
