#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Velto::Runeclash::UI {

// The marks along the chest bar: every one fully shown whenever the bar comes on.
class PointProgressBarChest final : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<engine::ui::CanvasGroup>> _canvasGroups;

    void OnEnable() override;
};

}  // namespace Velto::Runeclash::UI
