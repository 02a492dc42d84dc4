#include "engine/ui/UiNodeCache.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Floor under the trim's bound, so that a small UI never trims.
constexpr std::size_t kMinKept = 1024;

}  // namespace

const UiNode& UiNodeCache::Of(const engine::GameObject& object) {
    ++_asked;
    UiNode& node = _nodes[&object];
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
    node.graphics.clear();
    node.elements.clear();
    node.controllers.clear();
    for (const auto& owned : object.components()) {
        engine::Component* c = owned.get();
        if (!c->IsAlive()) {
            continue;
        }
        const Casts& casts = CastsOf(*c);
        if (node.rect == nullptr) {
            node.rect = casts.rect.From<RectTransform>(c);
        }
        if (node.canvas == nullptr) {
            node.canvas = casts.canvas.From<Canvas>(c);
        }
        if (node.group == nullptr) {
            node.group = casts.group.From<CanvasGroup>(c);
        }
        if (node.mask == nullptr) {
            node.mask = casts.mask.From<Mask>(c);
        }
        if (auto* g = casts.graphic.From<Graphic>(c)) {
            node.graphics.push_back(g);
        }
        if (auto* e = casts.element.From<ILayoutElement>(c)) {
            node.elements.push_back({e, c});
        }
        if (auto* l = casts.controller.From<ILayoutController>(c)) {
            node.controllers.push_back({l, c});
        }
    }
}

const UiNodeCache::Casts& UiNodeCache::CastsOf(engine::Component& component) {
    const std::type_index type(typeid(component));
    if (const auto found = _casts.find(type); found != _casts.end()) {
        return found->second;
    }
    Casts casts;
    casts.rect = Cast::Of(&component, dynamic_cast<RectTransform*>(&component));
    casts.canvas = Cast::Of(&component, dynamic_cast<Canvas*>(&component));
    casts.group = Cast::Of(&component, dynamic_cast<CanvasGroup*>(&component));
    casts.mask = Cast::Of(&component, dynamic_cast<Mask*>(&component));
    casts.graphic = Cast::Of(&component, dynamic_cast<Graphic*>(&component));
    casts.element = Cast::Of(&component, dynamic_cast<ILayoutElement*>(&component));
    casts.controller = Cast::Of(&component, dynamic_cast<ILayoutController*>(&component));
    return _casts.emplace(type, casts).first->second;
}

void UiNodeCache::Trim() {
    if (_nodes.size() > 2 * _asked + kMinKept) {
        _nodes.clear();
    }
    _asked = 0;
}

}  // namespace engine::ui
