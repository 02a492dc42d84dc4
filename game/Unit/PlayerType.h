#pragma once

// The side a tower and its units fight for.
enum class PlayerType {
    None = 0,
    Blue = 1,  // the player
    Red = 2,   // the enemy
};
