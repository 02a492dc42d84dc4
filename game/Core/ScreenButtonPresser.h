#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Rect.h"
#include "game/UI/UiListing.h"

namespace engine {
class World;
}

// Presses a shown, interactable button of a screen as a player's touch would: pointer down and up at the
// centre of its listed rectangle, through the UI's event system (see UiListing for the screen and element
// names). For headless runs that play through the screens.
class ScreenButtonPresser {
public:
    // The pointer it presses with, apart from the mouse, the fingers and the offer picker's.
    static constexpr int kPointerId = 78;

    // That button's rectangle in a listing when it is there and interactable.
    static std::optional<engine::render::Rect> Find(
        const std::vector<Velto::Runeclash::UI::UiListing::Entry>& entries, std::string_view screen,
        std::string_view name);
    // Pointer down and up at the centre of a listed rectangle.
    static void PressAt(engine::World& world, const engine::render::Rect& rect);
    // Whether that button is listed on that screen, shown and interactable (lays the screens out).
    static bool IsShown(engine::World& world, std::string_view screen, std::string_view name);
    // Presses it when it is; false (nothing pressed) otherwise.
    static bool Press(engine::World& world, std::string_view screen, std::string_view name);
};
