#pragma once

namespace Velto::Runeclash::Data {

// One key of an authored curve.
struct CurveKey {
    float Time = 0.0f;
    float Value = 0.0f;
};

}  // namespace Velto::Runeclash::Data
