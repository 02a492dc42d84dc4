#pragma once

#include "game/Plugins/Utility/RoundResult.h"
#include "game/Plugins/Utility/RoundState.h"

namespace Velto::Utility {

// What every round record carries: its state and, once it has ended, its result.
class RoundDataBase {
public:
    virtual ~RoundDataBase() = default;

    RoundResult Result = RoundResult::None;

    RoundState State() const { return _state; }
    // Writes only when the value differs.
    void SetState(RoundState state) {
        if (_state != state) {
            _state = state;
        }
    }

private:
    RoundState _state = RoundState::None;
};

}  // namespace Velto::Utility
