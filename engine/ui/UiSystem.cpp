/*
 * Lays out, draws and hit-tests the UI canvases registered with one world. A late-update handler
 * runs the layout pass, which flattens each active root canvas into a parent-first object list and
 * sweeps it several times, the horizontal axis settled before the vertical. An overlay handler
 * later calls Draw, which walks the same trees into sorted batches of graphics with their clip and
 * group state. RaycastAll builds those batches again and reads them backwards. Layout and the
 * batch walk share the node cache, so component lookups are not repeated for each step.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontMeasurer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiNodeCache.h"
#include "engine/ui/UiSprites.h"

namespace engine::ui {
namespace {

using engine::render::Rect;

// Null-tolerant check made before a cached component is used. It does not look at whether the
// owning object is active; the tree walks test that themselves.
bool Runs(const engine::Component* c) {
    return c != nullptr && c->IsAlive() && c->enabled();
}

// Active objects of a tree, parents before children, siblings in order.
void PreOrder(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    if (!object.IsAlive() || !object.activeInHierarchy()) {
        return;
    }
    out.push_back(&object);
    for (const auto& child : object.children()) {
        PreOrder(*child, out);
    }
}

// An empty clip (masks that do not meet) shows nothing, so it takes no touches either.
bool ContainsPoint(const Rect& r, const glm::vec2& p) {
    // Edges count as inside on both ends: with x = 10 and width 20, points at 10 and 30 hit and
    // 30.5 misses.
    return r.width > 0.0f && r.height > 0.0f && p.x >= r.x && p.x <= r.xMax() && p.y >= r.y &&
           p.y <= r.yMax();
}

// What a subtree inherits from its ancestors. `batch` is an index and not a pointer because the
// batch vector can reallocate as nested canvases append to it.
struct WalkState {
    std::optional<Rect> clip;
    CanvasGroupState groups;
    std::size_t batch = 0;
};

// Depth-first walk that adds an object's graphics before its children's, so children are painted
// over their parents. `state` is passed by value: a change made here reaches the descendants but
// not the siblings, which go on with the parent's clip, groups and batch.
void Walk(engine::GameObject& object, WalkState state, std::vector<UiDrawBatch>& batches, bool isRoot,
          UiNodeCache& cache) {
    if (!object.IsAlive() || !object.activeInHierarchy()) {
        return;
    }
    const UiNode& node = cache.Of(object);
    if (const RectTransform* rt = node.rect) {
        rt->Sync();
    }
    Canvas* canvas = node.canvas;
    if (canvas != nullptr) {
        // A disabled canvas hides its whole subtree, nested canvases included.
        if (!canvas->enabled()) {
            return;
        }
        // The root must open a batch, since every later entry is stored through `state.batch`. A
        // nested canvas that does not override sorting adds to the batch of the canvas above it.
        if (isRoot || canvas->overrideSorting()) {
            UiDrawBatch batch;
            batch.canvas = canvas;
            batch.sortingOrder = canvas->effectiveSortingOrder();
            batch.space = canvas->usesCamera() ? engine::render::OverlaySpace::Camera
                                               : engine::render::OverlaySpace::Screen;
            batch.worldToScreen = canvas->WorldToScreenMatrix();
            batches.push_back(std::move(batch));
            state.batch = batches.size() - 1;
        }
    }
    if (const CanvasGroup* group = node.group; Runs(group)) {
        // The reset comes before this group's own values are applied, so a group that ignores its
        // parents still counts itself. Otherwise alphas multiply: 0.5 inside 0.8 contributes 0.4.
        if (group->ignoreParentGroups()) {
            state.groups = CanvasGroupState{};
        }
        state.groups.alpha *= group->alpha();
        state.groups.interactable = state.groups.interactable && group->interactable();
        state.groups.blocksRaycasts = state.groups.blocksRaycasts && group->blocksRaycasts();
    }
    const Mask* mask = node.mask;
    const bool masking = Runs(mask);
    // Graphics are recorded before the clip is narrowed below, so a mask does not clip its own
    // graphics, only its descendants. With the mask graphic switched off the entry is still
    // stored, marked not visible: Draw skips it, while RaycastAll does not look at that flag.
    for (Graphic* g : node.graphics) {
        if (Runs(g)) {
            batches[state.batch].entries.push_back(
                UiGraphicEntry{g, state.clip, state.groups, !(masking && !mask->showMaskGraphic())});
        }
    }
    if (masking) {
        const RectTransform& rt = node.rect != nullptr ? *node.rect : RectTransform::Of(object);
        // The clip is an upright screen rectangle, so a rotated mask clips to its bounds and not
        // to its turned outline.
        const Rect box = rt.ScreenMappingWith(batches[state.batch].worldToScreen).ScreenBounds(rt.rect());
        // Nested masks only narrow the clip: x from 0 to 100 met by x from 50 to 150 leaves 50 to
        // 100.
        state.clip = state.clip ? RectUtility::Intersect(*state.clip, box) : box;
    }
    for (const auto& child : object.children()) {
        Walk(*child, state, batches, false, cache);
    }
}

}  // namespace

// Fetching the render system first matters: the sprites are built from it and the overlay handler
// is attached to it. Both handlers capture `this`, so the destructor has to remove them.
UiSystem::UiSystem(engine::World& world) : _world(world) {
    engine::render::RenderSystem& render = renderSystem();
    _sprites = std::make_unique<UiSprites>(render);
    _lateUpdateHandler = _world.AddPhaseHandler(engine::FramePhase::LateUpdate, [this] {
        // A world that draws nothing lays out only when something asks where an element is.
        const auto* drawing = _world.TryExtension<engine::render::RenderSystem>();
        if (drawing == nullptr || drawing->enabled()) {
            UpdateLayout();
        }
    });
    _overlayHandler =
        render.overlayRequested().Add([this](engine::render::OverlayBatch& overlay) { Draw(overlay); });
}

UiSystem::~UiSystem() {
    _world.RemovePhaseHandler(engine::FramePhase::LateUpdate, _lateUpdateHandler);
    // Uses the lookup that does not create, so that tearing down the UI does not bring a render
    // system into being.
    if (auto* render = _world.TryExtension<engine::render::RenderSystem>()) {
        render->overlayRequested().Remove(_overlayHandler);
    }
}

UiSystem& UiSystem::Current() {
    return engine::World::Current().Extension<UiSystem>();
}

UiSystem* UiSystem::TryCurrent() {
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr ? world->TryExtension<UiSystem>() : nullptr;
}

engine::render::RenderSystem& UiSystem::renderSystem() {
    return _world.Extension<engine::render::RenderSystem>();
}

UiSprites& UiSystem::sprites() {
    return *_sprites;
}

glm::vec2 UiSystem::screenSize() const {
    const auto* render = _world.TryExtension<engine::render::RenderSystem>();
    return render != nullptr ? glm::vec2(render->screenSize())
                             : glm::vec2(engine::render::RenderSystem::kDefaultScreenSize);
}

Rect UiSystem::safeArea() const {
    const glm::vec2 screen = screenSize();
    return _safeArea ? *_safeArea : Rect{0.0f, 0.0f, screen.x, screen.y};
}

ITextMeasurer& UiSystem::textMeasurer() {
    // Built on first use, and again on the first call after SetTextMeasurer(nullptr).
    if (!_measurer) {
        _measurer = std::make_unique<FontMeasurer>(renderSystem().fonts());
    }
    return *_measurer;
}

void UiSystem::SetTextMeasurer(std::unique_ptr<ITextMeasurer> measurer) {
    // The old measurer is destroyed here, so a reference taken earlier from textMeasurer() must
    // not be kept across this call.
    _measurer = std::move(measurer);
    ++_measurerVersion;
}

// A repeated registration is ignored, otherwise the canvas would be laid out and drawn twice.
// Registration order matters: it settles which of two root canvases with equal space and sorting
// order is drawn first.
void UiSystem::Register(Canvas& canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) {
        _canvases.push_back(&canvas);
    }
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

void UiSystem::EnsureLayoutThisFrame() {
    if (_layoutFrame != _world.GetClock().frameCount()) {
        UpdateLayout();
    }
}

// Runs the sweeps for one root canvas completely before starting the next. Nested canvases are not
// handled on their own; their objects are part of the root's list.
void UiSystem::UpdateLayout() {
    // Marked before the work starts, so a layout step that calls EnsureLayoutThisFrame does not
    // start the pass again from inside itself.
    _layoutFrame = _world.GetClock().frameCount();
    _nodes.Trim();
    // A copy, because a layout step may register or unregister a canvas, which would invalidate
    // iteration over the member.
    const std::vector<Canvas*> canvases = _canvases;
    std::vector<engine::GameObject*>& objects = _layoutObjects;
    // Copies of an object's cached lists, reused: a layout step may change the object's components under
    // them. Local, so a step that lays the UI out again does not overwrite them.
    std::vector<UiNode::Element> elements;
    std::vector<UiNode::Controller> all;
    for (Canvas* canvas : canvases) {
        if (!canvas->IsAlive() || !canvas->gameObject().activeInHierarchy() || !canvas->isRootCanvas()) {
            continue;
        }
        canvas->UpdateRootPlacement();
        objects.clear();
        PreOrder(canvas->gameObject(), objects);
        // Runs parallel to `objects`: entry i of one belongs to entry i of the other, which the
        // lambdas below depend on.
        std::vector<const UiNode*>& nodes = _layoutNodes;
        nodes.clear();
        for (engine::GameObject* o : objects) {
            nodes.push_back(&_nodes.Of(*o));
        }
        // Found once for the whole pass; an object whose components a layout step changed is asked again.
        auto node = [&](std::size_t i) -> const UiNode& {
            // The version comparison makes an unchanged object cost one integer check instead of a
            // new cache lookup.
            if (nodes[i]->version != objects[i]->componentsVersion()) {
                nodes[i] = &_nodes.Of(*objects[i]);
            }
            return *nodes[i];
        };
        auto sync = [&] {
            for (std::size_t i = 0; i < objects.size(); ++i) {
                if (const RectTransform* rt = node(i).rect; rt != nullptr && rt->IsAlive()) {
                    rt->Sync();
                }
            }
        };
        auto inputs = [&](bool horizontal) {
            // Walks the parent-first list backwards, so children report their sizes before a
            // parent adds them up. For A with child B and grandchild C the order is C, B, A.
            for (std::size_t i = objects.size(); i-- > 0;) {
                if (node(i).elements.empty()) {
                    continue;
                }
                const std::vector<UiNode::Element>& cached = node(i).elements;
                elements.assign(cached.begin(), cached.end());
                for (const UiNode::Element& e : elements) {
                    // Checked at the moment of the call, since an earlier element's step may have
                    // disabled or destroyed this one.
                    if (Runs(e.component)) {
                        horizontal ? e.element->CalculateLayoutInputHorizontal()
                                   : e.element->CalculateLayoutInputVertical();
                    }
                }
            }
        };
        auto controllers = [&](bool horizontal) {
            // Forward order, parents first: a parent gives its children their size before those
            // children arrange their own content within it.
            for (std::size_t i = 0; i < objects.size(); ++i) {
                if (node(i).controllers.empty()) {
                    continue;
                }
                const std::vector<UiNode::Controller>& cached = node(i).controllers;
                all.assign(cached.begin(), cached.end());
                // Controllers that report controlsSelf() run in the first pass and the others in
                // the second, so on one object its own size is settled before anything is placed
                // inside it.
                for (int pass = 0; pass < 2; ++pass) {
                    for (const UiNode::Controller& c : all) {
                        if (Runs(c.component) && c.controller->controlsSelf() == (pass == 0)) {
                            horizontal ? c.controller->SetLayoutHorizontal()
                                       : c.controller->SetLayoutVertical();
                        }
                    }
                }
            }
        };
        // The order is fixed: the vertical inputs are computed after the horizontal sizes are set,
        // so a height that depends on width, such as wrapped text, sees the final width. The
        // closing sync picks up the rectangles the controllers changed.
        sync();
        inputs(true);
        controllers(true);
        inputs(false);
        controllers(false);
        sync();
    }
}

std::vector<UiDrawBatch> UiSystem::CollectBatches() {
    std::vector<UiDrawBatch> batches;
    for (Canvas* canvas : _canvases) {
        // Nested canvases are skipped here because Walk reaches them from their root; starting
        // from them too would list their graphics twice.
        if (canvas->IsAlive() && canvas->isRootCanvas()) {
            Walk(canvas->gameObject(), WalkState{}, batches, true, _nodes);
        }
    }
    // Camera-space canvases first, then by sorting order; ties keep their order.
    std::stable_sort(batches.begin(), batches.end(), [](const UiDrawBatch& a, const UiDrawBatch& b) {
        // Space outranks the sorting order: a camera canvas with order 5 is drawn before a screen
        // canvas with order 0.
        const int sa = a.space == engine::render::OverlaySpace::Camera ? 0 : 1;
        const int sb = b.space == engine::render::OverlaySpace::Camera ? 0 : 1;
        return sa != sb ? sa < sb : a.sortingOrder < b.sortingOrder;
    });
    return batches;
}

void UiSystem::Draw(engine::render::OverlayBatch& overlay) {
    for (const UiDrawBatch& batch : CollectBatches()) {
        for (const UiGraphicEntry& entry : batch.entries) {
            // Filters out entries that could show nothing before any mapping is computed for them.
            if (!entry.visible || entry.groups.alpha <= 0.0f ||
                (entry.clip && (entry.clip->width <= 0.0f || entry.clip->height <= 0.0f))) {
                continue;
            }
            UiDrawContext ctx;
            ctx.batch = &overlay;
            ctx.sprites = _sprites.get();
            ctx.mapping = entry.graphic->rectTransform().ScreenMappingWith(batch.worldToScreen);
            ctx.alpha = entry.groups.alpha;
            ctx.clip = entry.clip;
            ctx.sortingOrder = batch.sortingOrder;
            ctx.space = batch.space;
            // A face turned away (past 90 degrees) is not drawn.
            if (ctx.mapping.FacesViewer()) {
                entry.graphic->Populate(ctx);
            }
        }
    }
}

// Reads batches and entries in reverse drawing order, so the first hit is the one painted last.
// The matrix is the batch's own, the same one Draw maps with.
std::vector<Graphic*> UiSystem::RaycastAll(const glm::vec2& screen) {
    std::vector<Graphic*> hits;
    const std::vector<UiDrawBatch> batches = CollectBatches();
    for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
        for (auto e = b->entries.rbegin(); e != b->entries.rend(); ++e) {
            // A group that is not interactable, or blocks nothing, lets the touch through.
            if (!e->graphic->raycastTarget() || !e->groups.blocksRaycasts || !e->groups.interactable) {
                continue;
            }
            if (e->clip && !ContainsPoint(*e->clip, screen)) {
                continue;
            }
            if (e->graphic->Raycast(screen,
                                    e->graphic->rectTransform().ScreenMappingWith(b->worldToScreen))) {
                hits.push_back(e->graphic);
            }
        }
    }
    return hits;
}

// Climbs from the object to the root instead of walking down as Walk does. A group that ignores
// its parents is applied first and then ends the climb, which matches Walk's reset. Groups that
// are disabled or on inactive objects are passed over, their ignoreParentGroups() included.
CanvasGroupState UiSystem::GroupStateOf(const engine::GameObject& object) {
    CanvasGroupState state;
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parentObject()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (!Runs(group) || !o->activeInHierarchy()) {
            continue;
        }
        state.alpha *= group->alpha();
        state.interactable = state.interactable && group->interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
        if (group->ignoreParentGroups()) {
            break;
        }
    }
    return state;
}

}  // namespace engine::ui
