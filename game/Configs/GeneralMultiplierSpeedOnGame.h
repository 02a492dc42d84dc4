#pragma once

#include <string>

namespace Velto::Runeclash::Data {

// One battle-speed choice.
struct GeneralMultiplierSpeedOnGame {
    std::string Name;
    float MultiplierSpeedOnGame = 1.0f;  // time-scale factor
};

}  // namespace Velto::Runeclash::Data
