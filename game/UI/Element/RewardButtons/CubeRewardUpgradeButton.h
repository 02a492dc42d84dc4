#pragma once

#include "game/UI/Element/RewardButtons/RewardButton.h"

namespace Velto::Runeclash::UI {

// The free die level-up button of the idle dice-upgrade screen: a plain reward button.
class CubeRewardUpgradeButton final : public RewardButton {};

}  // namespace Velto::Runeclash::UI
