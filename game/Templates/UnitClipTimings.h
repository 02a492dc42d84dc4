#pragma once

// The timings that stand in for a unit template's animation clips (seconds at speed 1).
struct UnitClipTimings {
    float AttackCycle = 1.0f;  // one attack, played at the "SpeedAttack" speed
    float AttackBlow = 0.5f;   // when in the cycle the blow lands
    float Die = 1.0f;
    float Win = 1.0f;
    float Move = 0.8f;
    float Idle = 1.0f;
};
