#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Image.h"

namespace engine::render {
class RenderSystem;
}

namespace engine::ui {

// Sprites by name for UI images, kept in the render system's sprite library. Generated shapes and icons are
// made on first use, so screens can name them now and real art can replace them later (register a picture
// under the same name, with SetBorder for sliced drawing):
// - "RoundedPanel" (64 x 64, corner radius 16, border 16), "RoundedOutline" (the same, 4 pixels of edge),
//   "Circle", "Ring", "Bar" (64 x 32 with round ends, border 16), "Square" (plain white);
// - "Icon/<name>": a glyph of the icon font (IconFont), white on transparent, 96 pixels.
// An unknown name draws as a plain rectangle.
class UiSprites {
public:
    static constexpr const char* kRoundedPanel = "RoundedPanel";
    static constexpr const char* kRoundedOutline = "RoundedOutline";
    static constexpr const char* kCircle = "Circle";
    static constexpr const char* kRing = "Ring";
    static constexpr const char* kBar = "Bar";
    static constexpr const char* kSquare = "Square";
    static constexpr const char* kIconPrefix = "Icon/";

    explicit UiSprites(engine::render::RenderSystem& render);

    // Makes a generated sprite when the name asks for one (a built-in shape, an icon, or a name given a
    // maker); true when the library has the name now.
    bool Ensure(const std::string& name);
    // Paints the picture of that name on its first use, so pictures nobody draws cost nothing (a headless
    // run draws none). A name already in the library, or already given a maker, keeps what it has: false.
    bool AddMaker(const std::string& name, std::function<engine::render::Image()> make);
    bool HasMaker(const std::string& name) const { return _makers.count(name) != 0; }
    // Pixel size of the picture; zero when unknown.
    glm::vec2 Size(const std::string& name);
    // The picture of that name, made when it has a maker; nullptr when unknown.
    const engine::render::Image* Picture(const std::string& name);
    // Sliced borders in pixels: left, bottom, right, top.
    glm::vec4 Border(const std::string& name) const;
    void SetBorder(const std::string& name, const glm::vec4& border);
    // The nine parts of a sliced sprite, made on first use: index row * 3 + column, from the lower left.
    // Empty names for parts with no pixels.
    const std::array<std::string, 9>& Slices(const std::string& name);

    static engine::render::Image MakeRoundedRect(int width, int height, float radius, float thickness = 0.0f);
    static engine::render::Image MakeRing(int size, float thickness);

private:
    struct SliceSet {
        int sourceVersion = 0;
        glm::vec4 border{0.0f};
        std::array<std::string, 9> names;
    };

    engine::render::Image MakeIcon(char32_t codepoint);

    engine::render::RenderSystem& _render;
    std::map<std::string, glm::vec4> _borders;
    std::map<std::string, SliceSet> _slices;
    std::map<std::string, std::function<engine::render::Image()>> _makers;
    bool _iconFontRegistered = false;
};

}  // namespace engine::ui
