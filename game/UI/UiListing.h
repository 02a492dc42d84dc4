#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/SelectableListing.h"
#include "game/UI/UIPanels.h"

namespace engine::ui {
class UiSystem;
}

namespace Velto::Runeclash::UI {

// The shown interactive elements with the screen each belongs to (the nearest BasePanel above it), for
// scripts that drive the game by clicks. One line per element:
//   ui <screen> <x> <y> <width> <height> <interactable> <name>
// screen: the UIPanels name ("Cards"), "-" outside every screen; the rectangle in whole window pixels from
// the top left corner; interactable 1 or 0; the object's name to the end of the line (it may hold spaces).
// A listing is a header "ui-list <count>" followed by that many lines.
class UiListing {
public:
    struct Entry {
        engine::ui::SelectableListing::Element element;
        std::string screen;  // "-" when no screen holds it
    };

    static std::vector<Entry> Collect(engine::ui::UiSystem& ui, glm::vec2 windowSize = {0.0f, 0.0f});
    static std::string Line(const Entry& entry);
    // The header and one line per entry, each ending in a newline.
    static std::string Format(const std::vector<Entry>& entries);
    // The member's name ("Cards"); "-" for a value that is not a member.
    static std::string_view ScreenName(UIPanels panel);
};

}  // namespace Velto::Runeclash::UI
