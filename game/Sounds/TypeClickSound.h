#pragma once

namespace Velto::Runeclash::Sounds {

// Which click a button makes.
enum class TypeClickSound { Default = 0, Arrow = 1, OpenScreen = 2, OpenWindow = 3 };

}  // namespace Velto::Runeclash::Sounds
