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
#include "engine/ui/UiSprites.h"

namespace engine::ui {
namespace {

using engine::render::Rect;

bool Runs(const engine::Component* c) {
    return c != nullptr && c->IsAlive() && c->enabled();
}

template <class T>
bool Enabled(const T* t) {
    const auto* c = dynamic_cast<const engine::Component*>(t);
    return Runs(c);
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
    return r.width > 0.0f && r.height > 0.0f && p.x >= r.x && p.x <= r.xMax() && p.y >= r.y &&
           p.y <= r.yMax();
}

struct WalkState {
    std::optional<Rect> clip;
    CanvasGroupState groups;
    std::size_t batch = 0;
};

void Walk(engine::GameObject& object, WalkState state, std::vector<UiDrawBatch>& batches, bool isRoot) {
    if (!object.IsAlive() || !object.activeInHierarchy()) {
        return;
    }
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
        rt->Sync();
    }
    Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas != nullptr) {
        if (!canvas->enabled()) {
            return;
        }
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
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); Runs(group)) {
        if (group->ignoreParentGroups()) {
            state.groups = CanvasGroupState{};
        }
        state.groups.alpha *= group->alpha();
        state.groups.interactable = state.groups.interactable && group->interactable();
        state.groups.blocksRaycasts = state.groups.blocksRaycasts && group->blocksRaycasts();
    }
    const Mask* mask = object.GetComponent<Mask>();
    const bool masking = Runs(mask);
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (Runs(g)) {
            batches[state.batch].entries.push_back(
                UiGraphicEntry{g, state.clip, state.groups, !(masking && !mask->showMaskGraphic())});
        }
    }
    if (masking) {
        const RectTransform& rt = RectTransform::Of(object);
        const Rect box = rt.ScreenMappingWith(batches[state.batch].worldToScreen).ScreenBounds(rt.rect());
        state.clip = state.clip ? RectUtility::Intersect(*state.clip, box) : box;
    }
    for (const auto& child : object.children()) {
        Walk(*child, state, batches, false);
    }
}

}  // namespace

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
    if (!_measurer) {
        _measurer = std::make_unique<FontMeasurer>(renderSystem().fonts());
    }
    return *_measurer;
}

void UiSystem::SetTextMeasurer(std::unique_ptr<ITextMeasurer> measurer) {
    _measurer = std::move(measurer);
    ++_measurerVersion;
}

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

void UiSystem::UpdateLayout() {
    _layoutFrame = _world.GetClock().frameCount();
    const std::vector<Canvas*> canvases = _canvases;
    for (Canvas* canvas : canvases) {
        if (!canvas->IsAlive() || !canvas->gameObject().activeInHierarchy() || !canvas->isRootCanvas()) {
            continue;
        }
        canvas->UpdateRootPlacement();
        std::vector<engine::GameObject*> objects;
        PreOrder(canvas->gameObject(), objects);
        auto sync = [&] {
            for (engine::GameObject* o : objects) {
                if (const RectTransform* rt = o->GetComponent<RectTransform>()) {
                    rt->Sync();
                }
            }
        };
        auto inputs = [&](bool horizontal) {
            for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
                for (ILayoutElement* e : (*it)->GetComponents<ILayoutElement>()) {
                    if (Enabled(e)) {
                        horizontal ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
                    }
                }
            }
        };
        auto controllers = [&](bool horizontal) {
            for (engine::GameObject* o : objects) {
                const std::vector<ILayoutController*> all = o->GetComponents<ILayoutController>();
                for (int pass = 0; pass < 2; ++pass) {
                    for (ILayoutController* c : all) {
                        if (Enabled(c) && c->controlsSelf() == (pass == 0)) {
                            horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
                        }
                    }
                }
            }
        };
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
        if (canvas->IsAlive() && canvas->isRootCanvas()) {
            Walk(canvas->gameObject(), WalkState{}, batches, true);
        }
    }
    // Camera-space canvases first, then by sorting order; ties keep their order.
    std::stable_sort(batches.begin(), batches.end(), [](const UiDrawBatch& a, const UiDrawBatch& b) {
        const int sa = a.space == engine::render::OverlaySpace::Camera ? 0 : 1;
        const int sb = b.space == engine::render::OverlaySpace::Camera ? 0 : 1;
        return sa != sb ? sa < sb : a.sortingOrder < b.sortingOrder;
    });
    return batches;
}

void UiSystem::Draw(engine::render::OverlayBatch& overlay) {
    for (const UiDrawBatch& batch : CollectBatches()) {
        for (const UiGraphicEntry& entry : batch.entries) {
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
            entry.graphic->Populate(ctx);
        }
    }
}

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
