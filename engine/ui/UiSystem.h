#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/render/Rect.h"
#include "engine/ui/CanvasGroupState.h"
#include "engine/ui/ITextMeasurer.h"
#include "engine/ui/UiDrawBatch.h"
#include "engine/ui/UiNodeCache.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::render {
class OverlayBatch;
class RenderSystem;
}  // namespace engine::render

namespace engine::ui {

class Canvas;
class Graphic;
class UiSprites;

// The world's UI: its canvases, the layout pass, drawing into the render system's overlay and the hit
// test that the event system uses. Reach it with world.Extension<UiSystem>() or UiSystem::Current().
//
// Each frame, after the components' LateUpdate, every root canvas is laid out (placement, safe area, layout
// groups, size fitters); right before the render system draws, every canvas adds its quads and texts to the
// frame's overlay. Drawing and hit testing walk the same list, so what is seen on top is what is touched.
class UiSystem {
public:
    explicit UiSystem(engine::World& world);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Of the current world; Current() makes it when needed.
    static UiSystem& Current();
    static UiSystem* TryCurrent();

    engine::World& world() { return _world; }
    engine::render::RenderSystem& renderSystem();
    UiSprites& sprites();

    // Screen pixels (the render system's screen size).
    glm::vec2 screenSize() const;
    // The part of the screen clear of notches and rounded corners, in pixels from the lower left; the whole
    // screen until the platform (or a test) says otherwise.
    engine::render::Rect safeArea() const;
    void SetSafeArea(const engine::render::Rect& area) { _safeArea = area; }
    void ResetSafeArea() { _safeArea.reset(); }

    ITextMeasurer& textMeasurer();
    // nullptr puts back the font library's metrics.
    void SetTextMeasurer(std::unique_ptr<ITextMeasurer> measurer);
    // Grows whenever the measurer changes, so texts lay out again.
    int measurerVersion() const { return _measurerVersion; }

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    const std::vector<Canvas*>& canvases() const { return _canvases; }

    // The layout pass over every root canvas, now. It runs each frame after LateUpdate, except in a world
    // whose render system is switched off (a headless simulation): there it runs only when asked, by a hit
    // test, the listing of elements or EnsureLayoutThisFrame, so whatever reads a rectangle asks first.
    void UpdateLayout();
    // The layout pass unless one already ran in this frame.
    void EnsureLayoutThisFrame();
    // Every visible graphic, batches in drawing order, back to front inside each.
    std::vector<UiDrawBatch> CollectBatches();
    void Draw(engine::render::OverlayBatch& overlay);
    // Graphics under the screen point that take touches, topmost first.
    std::vector<Graphic*> RaycastAll(const glm::vec2& screen);

    // Each object's UI components as the per-frame passes find them (see UiNodeCache).
    UiNodeCache& nodes() { return _nodes; }

    // The canvas groups above an object (and on it), combined.
    static CanvasGroupState GroupStateOf(const engine::GameObject& object);

private:
    engine::World& _world;
    engine::EventHandlerId _lateUpdateHandler = 0;
    engine::EventHandlerId _overlayHandler = 0;
    std::vector<Canvas*> _canvases;
    std::optional<engine::render::Rect> _safeArea;
    std::unique_ptr<ITextMeasurer> _measurer;
    std::unique_ptr<UiSprites> _sprites;
    int _measurerVersion = 0;
    int _layoutFrame = -1;
    // Each object's UI components, so that the per-frame passes make no type search.
    UiNodeCache _nodes;
    std::vector<engine::GameObject*> _layoutObjects;
    std::vector<const UiNode*> _layoutNodes;
};

}  // namespace engine::ui
