#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "game/UI/UIPanels.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace Velto::Runeclash::UI {

// The base of every screen: two canvases (a dynamic one that is animated, and an optional static one that is
// switched on only once the show step is over), an IsShown state, and Show / Hide that do nothing when the
// panel is already in that state and otherwise await the screen's own OnShow / OnHide step.
//
// A screen derives like this:
//     class CardsPanel final : public BasePanel {
//     public:
//         using InjectBase = BasePanel;   // only when it has a Construct of its own
//         void InjectFrom(engine::di::Container& c) override { c.Inject(*this); }
//         void Construct(GameBalance* balance);
//         UIPanels PanelType() const override { return UIPanels::Cards; }
//         void Awake() override { BasePanel::Awake(); ... }
//     protected:
//         engine::async::Task<> OnShow() override;   // plays its animation, completes when it is over
//     };
// Without the InjectFrom override a Construct of the derived class would never be called.
//
// Show and Hide start a sequence on the frame loop and return at its first wait; an error escaping a step
// ends that sequence and goes to the unobserved-error report (engine/async). IsShown changes before the step
// runs, so a hide during a running show goes ahead and the show then finishes on a hidden panel. A show
// during a running hide waits for the hide's step to end and then shows (the hide does not deactivate the
// panel then), so the panel ends on screen; a hide that comes while that show waits cancels it.
// A sequence that resumes after its panel was destroyed stops there.
class BasePanel : public engine::Component, public engine::di::Injectable<BasePanel> {
public:
    static constexpr float kDefaultDistance = 60.0f;

    void Construct(GlobalGameEventBus* eventBus);

    virtual UIPanels PanelType() const = 0;

    // The creation step: IsShown takes the object's own active state, DynamicRect the dynamic canvas's
    // rectangle. An override calls this first.
    void Awake() override;

    // Runs the callback (may be empty) once fully shown; never when already shown.
    void Show(std::function<void()> callback = {});
    void Hide();

    // Both canvases render through the main camera at Distance() (the static one only when there is one).
    void SetCamera();

    bool IsShown() const { return _isShown; }
    // The dynamic canvas's rectangle, taken at creation (nullptr before, or without a dynamic canvas).
    engine::ui::RectTransform* DynamicRect() const;

    // Set by the screen's builder before the creation step.
    void SetCanvases(engine::ui::Canvas* dynamicCanvas, engine::ui::Canvas* staticCanvas = nullptr);
    engine::ui::Canvas* DynamicCanvas() const;
    engine::ui::Canvas* StaticCanvas() const;
    float Distance() const { return _distance; }
    void SetDistance(float value) { _distance = value; }

protected:
    // The show and hide steps; the base ones are already complete.
    virtual engine::async::Task<> OnShow();
    virtual engine::async::Task<> OnHide();

    // The bus for the derived screens (nullptr until injected).
    GlobalGameEventBus* EventBus() const { return _eventBus; }

private:
    engine::async::Task<> ShowSequence(int version, std::function<void()> callback);
    engine::async::Task<> HideSequence();

    GlobalGameEventBus* _eventBus = nullptr;
    engine::Ref<engine::ui::Canvas> _static;
    engine::Ref<engine::ui::Canvas> _dynamic;
    float _distance = kDefaultDistance;
    bool _isShown = false;
    bool _hiding = false;  // a hide step is running
    int _version = 0;      // grows at every accepted Show and Hide
    engine::Ref<engine::ui::RectTransform> _dynamicRect;
};

}  // namespace Velto::Runeclash::UI
