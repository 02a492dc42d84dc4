#include "game/UI/BasePanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderMode.h"
#include "engine/ui/RectTransform.h"

namespace Velto::Runeclash::UI {

namespace {

void SetCanvasActive(engine::ui::Canvas* canvas, bool value) {
    if (canvas != nullptr) {
        canvas->gameObject().SetActive(value);
    }
}

void PlaceOnCamera(engine::ui::Canvas* canvas, engine::render::Camera* camera, float distance) {
    if (canvas == nullptr) {
        return;
    }
    canvas->SetRenderMode(engine::ui::CanvasRenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(distance);
}

}  // namespace

void BasePanel::Construct(GlobalGameEventBus* eventBus) {
    _eventBus = eventBus;
}

void BasePanel::Awake() {
    _isShown = gameObject().activeSelf();
    engine::ui::Canvas* dynamicCanvas = _dynamic.Get();
    _dynamicRect = dynamicCanvas != nullptr ? &dynamicCanvas->rectTransform() : nullptr;
}

void BasePanel::Show(std::function<void()> callback) {
    if (_isShown) {
        return;
    }
    ShowSequence(std::move(callback)).Forget();
}

void BasePanel::Hide() {
    if (!_isShown) {
        return;
    }
    HideSequence().Forget();
}

engine::async::Task<> BasePanel::ShowSequence(std::function<void()> callback) {
    _isShown = true;
    gameObject().SetActive(true);
    SetCanvasActive(_dynamic.Get(), true);

    const engine::Ref<BasePanel> self(this);
    engine::async::Task<> step = OnShow();
    co_await step;
    if (!self) {
        co_return;
    }

    SetCanvasActive(_static.Get(), true);
    if (callback) {
        callback();
    }
}

engine::async::Task<> BasePanel::HideSequence() {
    _isShown = false;

    const engine::Ref<BasePanel> self(this);
    engine::async::Task<> step = OnHide();
    co_await step;
    if (!self) {
        co_return;
    }

    gameObject().SetActive(false);
    SetCanvasActive(_dynamic.Get(), false);
    SetCanvasActive(_static.Get(), false);
}

void BasePanel::SetCamera() {
    engine::render::Camera* camera = engine::render::Camera::main();
    PlaceOnCamera(_dynamic.Get(), camera, _distance);
    PlaceOnCamera(_static.Get(), camera, _distance);
}

engine::ui::RectTransform* BasePanel::DynamicRect() const {
    return _dynamicRect.Get();
}

void BasePanel::SetCanvases(engine::ui::Canvas* dynamicCanvas, engine::ui::Canvas* staticCanvas) {
    _dynamic = dynamicCanvas;
    _static = staticCanvas;
}

engine::ui::Canvas* BasePanel::DynamicCanvas() const {
    return _dynamic.Get();
}
engine::ui::Canvas* BasePanel::StaticCanvas() const {
    return _static.Get();
}

engine::async::Task<> BasePanel::OnShow() {
    return {};
}
engine::async::Task<> BasePanel::OnHide() {
    return {};
}

}  // namespace Velto::Runeclash::UI
