/*
 * Turns a screen on and off through coroutines that the public calls start and forget. Show and
 * Hide flip the shown flag and raise a version number at once, then the sequence waits for the
 * derived screen's step and switches the object and its canvases. A second flag marks a running
 * hide, so one hide runs at a time and a show arriving meanwhile waits for it, using the version
 * to learn whether it is still wanted.
 */
#include "game/UI/BasePanel.h"

#include <utility>

#include "engine/async/Waits.h"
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
    // Take the state from the object, so a panel that starts active ignores a first Show and
    // accepts a Hide.
    _isShown = gameObject().activeSelf();
    engine::ui::Canvas* dynamicCanvas = _dynamic.Get();
    _dynamicRect = dynamicCanvas != nullptr ? &dynamicCanvas->rectTransform() : nullptr;
}

void BasePanel::Show(std::function<void()> callback) {
    if (_isShown) {
        return;
    }
    _isShown = true;
    ++_version;
    ShowSequence(_version, std::move(callback)).Forget();
}

void BasePanel::Hide() {
    if (!_isShown) {
        return;
    }
    _isShown = false;
    ++_version;
    if (_hiding) {
        return;  // the running hide ends the panel hidden; a show waiting for it gives up
    }
    HideSequence().Forget();
}

engine::async::Task<> BasePanel::ShowSequence(int version, std::function<void()> callback) {
    const engine::Ref<BasePanel> self(this);
    if (_hiding) {
        // Else the running hide would deactivate the panel under this show and leave it marked shown.
        engine::async::Task<> wait = engine::async::WaitWhile([self] { return self && self->_hiding; });
        co_await wait;
        // Each accepted call raised the version. If show 1 waits, a hide makes it 2 and another
        // show 3, both waiters wake but only the one holding 3 goes on.
        if (!self || _version != version) {
            co_return;
        }
    }

    gameObject().SetActive(true);
    SetCanvasActive(_dynamic.Get(), true);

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
    const engine::Ref<BasePanel> self(this);
    _hiding = true;
    try {
        engine::async::Task<> step = OnHide();
        co_await step;
    } catch (...) {
        // Clear the flag before rethrowing, or a waiting show would never get past its wait and
        // later hides would return early.
        if (self) {
            _hiding = false;
        }
        throw;
    }
    if (!self) {
        co_return;
    }
    // Lowered before the shown check, so that a waiting show is released whichever way the check
    // goes.
    _hiding = false;
    if (_isShown) {
        co_return;  // a show came during the step; it takes over from here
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
