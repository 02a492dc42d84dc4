#pragma once

#include <string>

namespace Velto::Runeclash::Data {

// An enemy unit template under the name the level tables use.
struct EnemyNameAndPrefab {
    std::string Name;
    std::string Prefab;  // unit template name
};

}  // namespace Velto::Runeclash::Data
