#pragma once

#include <string>

namespace Velto::Runeclash::Data {

// One entry of an enemy wave: how many units of which template.
struct EnemiesWavePropirty {
    std::string UnitPrefab;  // unit template name
    int Count = 0;
};

}  // namespace Velto::Runeclash::Data
