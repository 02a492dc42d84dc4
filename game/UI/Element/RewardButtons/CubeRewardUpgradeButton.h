#pragma once

#include "game/UI/Element/RewardButtons/RewardButton.h"

namespace Velto::Runeclash::UI {

// The free die level-up button of the idle dice-upgrade screen: a reward button that carries the
// advertisement type its die's level-up pays with (0: none).
class CubeRewardUpgradeButton final : public RewardButton {
public:
    int AdsType() const { return _adsType; }
    void SetAdsType(int value) { _adsType = value; }

private:
    int _adsType = 0;
};

}  // namespace Velto::Runeclash::UI
