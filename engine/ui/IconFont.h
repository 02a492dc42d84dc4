#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// The icon font from the system's fonts-fork-awesome package, and the names screens use for its glyphs.
// Sprites named "Icon/<name>" are drawn from it (see UiSprites).
class IconFont {
public:
    static constexpr const char* kFontName = "Icons";
    static constexpr const char* kPath = "/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf";

    // The glyph of an icon name ("star", "lock", "gem", "coins", "settings"...), or none.
    static std::optional<char32_t> Find(std::string_view name);
    static std::vector<std::string> Names();
    static std::string ToUtf8(char32_t codepoint);
};

}  // namespace engine::ui
