#pragma once

#include "game/UI/BasePanel.h"

namespace Velto::Runeclash::UI {

// A panel that adds nothing to the base; it reports None.
class EmptyPanel final : public BasePanel {
public:
    UIPanels PanelType() const override { return UIPanels::None; }
};

}  // namespace Velto::Runeclash::UI
