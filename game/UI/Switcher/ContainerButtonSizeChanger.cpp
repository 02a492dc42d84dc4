#include "game/UI/Switcher/ContainerButtonSizeChanger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Switcher/ContainedButton.h"

namespace Velto::Runeclash::UI {

void ContainerButtonSizeChanger::Awake() {
    ChangeSize(_startButton.Get());
}

void ContainerButtonSizeChanger::OnEnable() {
    if (!_handlers.empty()) {
        return;
    }
    for (const auto& button : _buttons) {
        if (ContainedButton* b = button.Get()) {
            _handlers.emplace_back(
                b, b->ClickedEvent().Add([this](ContainedButton& clicked) { ChangeSize(&clicked); }));
        }
    }
}

void ContainerButtonSizeChanger::OnDisable() {
    for (auto& [button, handler] : _handlers) {
        if (ContainedButton* b = button.Get()) {
            b->ClickedEvent().Remove(handler);
        }
    }
    _handlers.clear();
}

void ContainerButtonSizeChanger::ChangeSize(const ContainedButton* button) {
    const auto corners = engine::ui::RectTransform::Of(gameObject()).GetLocalCorners();
    const float width = corners[2].x - corners[0].x;
    for (const auto& contained : _buttons) {
        if (ContainedButton* b = contained.Get()) {
            const float w = b == button ? _clickedSize.x : _defaultSize.x;
            engine::ui::RectTransform::Of(b->gameObject()).SetSizeDelta({width / kReferenceWidth * w, 0.0f});
        }
    }
}

}  // namespace Velto::Runeclash::UI
