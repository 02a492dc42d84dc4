#pragma once

namespace Velto::Velto_Runeclash::Skills {

// The six currencies. The last four hold the experience of the dice of that colour.
enum class TypeResource {
    Rubin = 0,  // gems
    Gold = 1,
    Blue = 2,
    Green = 3,
    Purple = 4,
    Yellow = 5,
};

}  // namespace Velto::Velto_Runeclash::Skills
