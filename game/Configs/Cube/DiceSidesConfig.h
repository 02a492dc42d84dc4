#pragma once

#include "game/TArray/Runtime/TArray.h"

namespace Velto {

// The face set of a die per level row: x is the face, y the level row.
class DiceSidesConfig {
public:
    // The rarity of the unit on a face; the face's unit id is the rarity + 1.
    enum class UnitRare {
        A = 0,
        B = 1,
        C = 2,
    };

    static constexpr int kDefaultWidth = 6;
    static constexpr int kDefaultHeight = 10;

    Extensions::TArray<UnitRare> TypeUnit{kDefaultWidth, kDefaultHeight};
    Extensions::TArray<int> Count{kDefaultWidth, kDefaultHeight};
};

}  // namespace Velto
