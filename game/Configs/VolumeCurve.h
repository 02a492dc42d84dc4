#pragma once

#include <vector>

#include "game/Configs/CurveKey.h"

namespace Velto::Runeclash::Data {

// A curve of keys sorted by time, read with straight lines between keys and held flat past the ends.
// Maps a 0-to-1 volume setting to a mixer level in decibels.
class VolumeCurve {
public:
    std::vector<CurveKey> Keys;

    // 0 for a curve without keys.
    float Evaluate(float time) const;
};

}  // namespace Velto::Runeclash::Data
