#include "engine/ui/SelectableListing.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

bool Runs(const engine::Component* c) {
    return c != nullptr && c->IsAlive() && c->enabled();
}

struct Walker {
    glm::vec2 screen;
    glm::vec2 scale;
    std::vector<SelectableListing::Element>& out;
    UiNodeCache& nodes;

    // `alpha`: the canvas groups above, multiplied (a group that ignores its parents starts afresh).
    void Walk(engine::GameObject& object, const glm::mat4& worldToScreen, float alpha) {
        if (!object.IsAlive() || !object.activeInHierarchy()) {
            return;
        }
        const UiNode& node = nodes.Of(object);
        if (const Canvas* canvas = node.canvas; canvas != nullptr && !canvas->enabled()) {
            return;  // a switched-off canvas draws nothing below it
        }
        if (const CanvasGroup* group = node.group; Runs(group)) {
            alpha = (group->ignoreParentGroups() ? 1.0f : alpha) * group->alpha();
        }
        // Faded out, but a group further down that ignores its parents shows again: walk on.
        if (const Selectable* selectable = node.selectable; alpha > 0.0f && Runs(selectable)) {
            const RectTransform& rt = node.rect != nullptr ? *node.rect : RectTransform::Of(object);
            rt.Sync();
            const engine::render::Rect box = rt.ScreenMappingWith(worldToScreen).ScreenBounds(rt.rect());
            SelectableListing::Element element;
            element.object = &object;
            element.name = object.name();
            element.window = {box.x * scale.x, (screen.y - box.yMax()) * scale.y, box.width * scale.x,
                              box.height * scale.y};
            element.interactable = selectable->IsInteractable();
            out.push_back(std::move(element));
        }
        for (const auto& child : object.children()) {
            Walk(*child, worldToScreen, alpha);
        }
    }
};

}  // namespace

std::vector<SelectableListing::Element> SelectableListing::Collect(UiSystem& ui, glm::vec2 windowSize) {
    ui.EnsureLayoutThisFrame();
    const glm::vec2 screen = ui.screenSize();
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) {
        windowSize = screen;
    }
    const glm::vec2 scale{screen.x > 0.0f ? windowSize.x / screen.x : 1.0f,
                          screen.y > 0.0f ? windowSize.y / screen.y : 1.0f};
    std::vector<Element> out;
    Walker walker{screen, scale, out, ui.nodes()};
    // A copy: nothing here changes the list, but a canvas's own callbacks are not ours to trust.
    const std::vector<Canvas*> canvases = ui.canvases();
    for (Canvas* canvas : canvases) {
        if (!canvas->IsAlive() || !canvas->enabled() || !canvas->isRootCanvas()) {
            continue;
        }
        engine::GameObject& root = canvas->gameObject();
        // Groups above the root canvas's object still fade it; its own is met by the walk.
        const engine::GameObject* parent = root.parentObject();
        const float alpha = parent != nullptr ? UiSystem::GroupStateOf(*parent).alpha : 1.0f;
        walker.Walk(root, canvas->WorldToScreenMatrix(), alpha);
    }
    return out;
}

}  // namespace engine::ui
