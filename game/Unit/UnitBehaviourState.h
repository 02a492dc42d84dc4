#pragma once

// What a unit is doing; writing a unit's state runs the new state's entry.
enum class UnitBehaviourState {
    Waiting = 0,  // held by a stun
    Idle = 1,
    Move = 2,
    Attack = 3,
    Die = 4,
};
