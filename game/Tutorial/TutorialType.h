#pragma once

namespace Velto {

// The level-triggered tutorials, in the controller's order; a tutorial's saved number is its value + 1.
enum class TutorialType { FirstBattle = 0, UpgradePanel = 1, SpeelBook = 2, ShopPanel = 3 };

}  // namespace Velto
