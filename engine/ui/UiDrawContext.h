#pragma once

#include <optional>
#include <utility>

#include "engine/render/OverlayBatch.h"
#include "engine/render/OverlayQuad.h"
#include "engine/render/OverlayText.h"
#include "engine/render/Rect.h"
#include "engine/ui/ScreenMapping.h"

namespace engine::ui {

class UiSprites;

// What a graphic needs to turn itself into overlay items: where its plane lands on screen and what its
// canvas and ancestors impose (sorting, space, clipping, group alpha).
struct UiDrawContext {
    engine::render::OverlayBatch* batch = nullptr;
    UiSprites* sprites = nullptr;
    ScreenMapping mapping;
    float alpha = 1.0f;
    std::optional<engine::render::Rect> clip;
    int sortingOrder = 0;
    engine::render::OverlaySpace space = engine::render::OverlaySpace::Screen;

    void Add(engine::render::OverlayQuad quad) const {
        quad.sortingOrder = sortingOrder;
        quad.space = space;
        quad.clip = clip;
        batch->AddQuad(std::move(quad));
    }
    void Add(engine::render::OverlayText text) const {
        text.sortingOrder = sortingOrder;
        text.space = space;
        text.clip = clip;
        batch->AddText(std::move(text));
    }
    // A quad over a local rectangle (relative to the pivot), turned with the element.
    engine::render::OverlayQuad QuadFor(const engine::render::Rect& local) const {
        const glm::vec2 scale = mapping.Scale();
        const glm::vec2 centre = mapping.ToScreen(local.center());
        const glm::vec2 size{local.width * scale.x, local.height * scale.y};
        engine::render::OverlayQuad q;
        q.rect = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
        q.rotationDegrees = mapping.RotationDegrees();
        q.pivot = {0.5f, 0.5f};
        return q;
    }
};

}  // namespace engine::ui
