/*
 * Shares out a row's width among its buttons, giving the clicked one a larger part. Clicks arrive
 * through the handlers added in OnEnable and go through ChangeSize to Resize, which records the
 * button and the width it used. Start and LateUpdate reuse that record to repeat the sizing once
 * the width is known or has changed.
 */
#include "game/UI/Switcher/ContainerButtonSizeChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/UI/Switcher/ContainedButton.h"

namespace Velto::Runeclash::UI {

void ContainerButtonSizeChanger::Awake() {
    Resize(_startButton.Get());
}

void ContainerButtonSizeChanger::Start() {
    // The canvas has its size from its first layout on; a run without a window lays out only when asked.
    auto* ui = gameObject().world().TryExtension<engine::ui::UiSystem>();
    if (ui != nullptr && _layOutAtStart) {
        ui->EnsureLayoutThisFrame();
    }
    Resize(_sizedFor.Get());
}

void ContainerButtonSizeChanger::LateUpdate() {
    if (Width() != _sizedWidth) {
        Resize(_sizedFor.Get());
    }
}

void ContainerButtonSizeChanger::OnEnable() {
    // Existing handlers mean the row is already subscribed; adding more would size it repeatedly
    // per click.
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

float ContainerButtonSizeChanger::Width() const {
    const auto corners = engine::ui::RectTransform::Of(gameObject()).GetLocalCorners();
    // Corners 0 and 2 are diagonally opposite, so their x difference is the width.
    return corners[2].x - corners[0].x;
}

void ContainerButtonSizeChanger::Resize(const ContainedButton* button) {
    const float width = Width();
    for (const auto& contained : _buttons) {
        if (ContainedButton* b = contained.Get()) {
            const float w = b == button ? _clickedSize.x : _defaultSize.x;
            // At a width of 1080 the clicked 200 becomes 1080 / 720 x 200 = 300, and the default
            // 130 becomes 195.
            engine::ui::RectTransform::Of(b->gameObject()).SetSizeDelta({width / kReferenceWidth * w, 0.0f});
        }
    }
    _sizedFor = const_cast<ContainedButton*>(button);
    _sizedWidth = width;
}

void ContainerButtonSizeChanger::ChangeSize(const ContainedButton* button) {
    Resize(button);
    if (auto* ui = gameObject().world().TryExtension<engine::ui::UiSystem>()) {
        ui->UpdateLayout();
    }
}

}  // namespace Velto::Runeclash::UI
