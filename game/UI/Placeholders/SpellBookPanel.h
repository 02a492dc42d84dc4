#pragma once

#include "game/UI/BasePanel.h"

namespace Velto::Runeclash::UI {

class ITimerRewardCurrency;

// The spell-book screen, so far a titled stand-in that keeps the free-skill cool-down it is given.
class SpellBookPanel final : public BasePanel {
public:
    UIPanels PanelType() const override { return UIPanels::SpellBook; }

    void Init(ITimerRewardCurrency* timerRewardCurrency) { _timer = timerRewardCurrency; }
    ITimerRewardCurrency* Timer() const { return _timer; }

private:
    ITimerRewardCurrency* _timer = nullptr;
};

}  // namespace Velto::Runeclash::UI
