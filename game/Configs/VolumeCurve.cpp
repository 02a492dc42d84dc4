/*
 * Finds the first key at or after the requested time and interpolates in a straight line from the
 * key before it.
 */
#include "game/Configs/VolumeCurve.h"

namespace Velto::Runeclash::Data {

float VolumeCurve::Evaluate(float time) const {
    if (Keys.empty()) {
        return 0.0f;
    }
    if (time <= Keys.front().Time) {
        return Keys.front().Value;
    }
    for (std::size_t i = 1; i < Keys.size(); ++i) {
        const CurveKey& a = Keys[i - 1];
        const CurveKey& b = Keys[i];
        if (time <= b.Time) {
            const float span = b.Time - a.Time;
            if (span <= 0.0f) {
                return b.Value;
            }
            // Keys (0, -80) and (1, 0) read at 0.25 give -80 + 80 * 0.25 = -60.
            return a.Value + (b.Value - a.Value) * ((time - a.Time) / span);
        }
    }
    return Keys.back().Value;
}

}  // namespace Velto::Runeclash::Data
