#pragma once

#include "game/UI/BasePanel.h"

namespace Velto::Runeclash::UI {

// The Tower tab's screen: nothing beyond the base; its type is never set, so it reports None.
class TowerPanel final : public BasePanel {
public:
    UIPanels PanelType() const override { return _type; }

private:
    UIPanels _type = UIPanels::None;
};

}  // namespace Velto::Runeclash::UI
