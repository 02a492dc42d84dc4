/*
 * Remembers which UI components each object has, so that repeated queries cost one map lookup. Of
 * returns the stored node and calls Fill only when the object's identity or its component version
 * differs from what was stored. Trim, meant to run once per pass, compares the map's size with the
 * number of queries since its last run and empties it when stale entries dominate.
 */
#include "engine/ui/UiNodeCache.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

// Floor under the trim's bound, so that a small UI never trims.
constexpr std::size_t kMinKept = 1024;

}  // namespace

// The reference stays valid while other objects are looked up, since the map does not move its
// nodes, but Trim may end it.
const UiNode& UiNodeCache::Of(const engine::GameObject& object) {
    ++_asked;
    UiNode& node = _nodes[&object];
    // The key is only an address, which a new object may reuse after the old one is gone; the
    // instance id tells the two apart.
    if (node.instanceId != object.GetInstanceID() || node.version != object.componentsVersion()) {
        Fill(node, object);
    }
    return node;
}

void UiNodeCache::Fill(UiNode& node, const engine::GameObject& object) {
    node.instanceId = object.GetInstanceID();
    node.version = object.componentsVersion();
    node.rect = nullptr;
    node.canvas = nullptr;
    node.group = nullptr;
    node.mask = nullptr;
    node.selectable = nullptr;
    node.graphics.clear();
    node.elements.clear();
    node.controllers.clear();
    for (const auto& owned : object.components()) {
        engine::Component* c = owned.get();
        if (!c->IsAlive()) {
            continue;
        }
        // For the single-valued fields the first living component wins. The tests are independent,
        // so one component can fill several fields and lists.
        if (node.rect == nullptr) {
            node.rect = engine::ComponentCast::To<RectTransform>(c);
        }
        if (node.canvas == nullptr) {
            node.canvas = engine::ComponentCast::To<Canvas>(c);
        }
        if (node.group == nullptr) {
            node.group = engine::ComponentCast::To<CanvasGroup>(c);
        }
        if (node.mask == nullptr) {
            node.mask = engine::ComponentCast::To<Mask>(c);
        }
        if (node.selectable == nullptr) {
            node.selectable = engine::ComponentCast::To<Selectable>(c);
        }
        if (auto* g = engine::ComponentCast::To<Graphic>(c)) {
            node.graphics.push_back(g);
        }
        if (auto* e = engine::ComponentCast::To<ILayoutElement>(c)) {
            node.elements.push_back({e, c});
        }
        if (auto* l = engine::ComponentCast::To<ILayoutController>(c)) {
            node.controllers.push_back({l, c});
        }
    }
}

void UiNodeCache::Trim() {
    // With 300 queries the bound is 2 * 300 + 1024 = 1624 entries. Clearing drops live entries
    // too; they are filled again when next asked for.
    if (_nodes.size() > 2 * _asked + kMinKept) {
        _nodes.clear();
    }
    _asked = 0;
}

}  // namespace engine::ui
