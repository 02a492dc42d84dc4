#pragma once

// What the round flow asks of the two sides (the players container): prepare a level's waves and towers, put
// them back for a new round, let the battle run, and stop it.
class IRoundPlayers {
public:
    virtual ~IRoundPlayers() = default;

    // The level's waves and both towers prepared.
    virtual void PreActivate() = 0;
    // Towers back to full health and placed, wave counter 0.
    virtual void Restart() = 0;
    // Both towers accept units, the enemy waves begin, the player's input is enabled, the revive is
    // available.
    virtual void Activate() = 0;
    // Towers stop accepting units, the waves are cancelled, the health bars hidden, the input disabled.
    virtual void Deactivate() = 0;
};
