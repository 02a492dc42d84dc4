#pragma once

#include <vector>

#include "game/Plugins/Utility/RoundDataBase.h"

// The data of one round. A new round has state None, result None, zeros and no dice.
class RoundData : public Velto::Utility::RoundDataBase {
public:
    float Progress = 0.0f;     // the experience shown on the bar; follows Exp over time
    int Exp = 0;               // gathered since the last in-round level-up
    int ExpCap = 0;            // needed for the next in-round level-up
    int Level = 0;             // the in-round level, 0 at the start of every round
    std::vector<int> DiceIds;  // dice placed on the board this round, in placing order, no duplicates
};
