#pragma once

namespace Velto::Runeclash::Data {

// The health of a tower at one level.
struct TowerProperties {
    int Health = 0;
};

}  // namespace Velto::Runeclash::Data
