#pragma once

#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ITextMeasurer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/WorldFixture.h"

namespace ui_test {

// Every character as wide as half its size, so layouts can be checked to the pixel.
class MonospaceMeasurer : public engine::ui::ITextMeasurer {
public:
    float Width(std::string_view text, const std::string&, int size) override {
        float n = 0.0f;
        for (unsigned char c : text) {
            n += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
        }
        return n * static_cast<float>(size) * 0.5f;
    }
    float LineHeight(const std::string&, int size) override { return static_cast<float>(size) * 1.25f; }
    float Ascent(const std::string&, int size) override { return static_cast<float>(size); }
    float Descent(const std::string&, int size) override { return static_cast<float>(size) * 0.25f; }
};

// A world with a 1080 x 1920 screen and an overlay canvas at one pixel per unit.
class UiFixture : public testing_support::WorldFixture {
protected:
    static constexpr glm::ivec2 kScreen{1080, 1920};

    void SetUp() override {
        render().SetScreenSize(kScreen);
        _canvas = &MakeCanvas("Canvas", 0);
    }

    engine::render::RenderSystem& render() { return world().Extension<engine::render::RenderSystem>(); }
    engine::ui::UiSystem& ui() { return world().Extension<engine::ui::UiSystem>(); }
    engine::ui::EventSystem& events() { return world().Extension<engine::ui::EventSystem>(); }
    engine::ui::Canvas& canvas() { return *_canvas; }
    engine::Transform& root() { return _canvas->transform(); }

    engine::ui::Canvas& MakeCanvas(const std::string& name, int sortingOrder) {
        engine::GameObject& object = engine::GameObject::Create(name);
        engine::ui::Canvas& c = object.AddComponent<engine::ui::Canvas>();
        c.SetSortingOrder(sortingOrder);
        ui().UpdateLayout();
        return c;
    }

    // A child rectangle of `parent` at an anchored position (centre anchors and pivot).
    engine::ui::RectTransform& Rect(engine::Transform& parent, const std::string& name, glm::vec2 position,
                                    glm::vec2 size) {
        engine::GameObject& o = parent.gameObject().CreateChild(name);
        engine::ui::RectTransform& rt = engine::ui::RectTransform::Of(o);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }

    void UseMonospace() { ui().SetTextMeasurer(std::make_unique<MonospaceMeasurer>()); }

    // Screen point of a canvas-local point (the canvas's centre is the screen's centre here).
    static glm::vec2 Screen(glm::vec2 fromCentre) { return glm::vec2(kScreen) * 0.5f + fromCentre; }

    void Tap(glm::vec2 screen) {
        events().PointerDown(screen);
        events().PointerUp(screen);
    }

private:
    engine::ui::Canvas* _canvas = nullptr;
};

}  // namespace ui_test
