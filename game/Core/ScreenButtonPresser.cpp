/*
 * Finds a button in the UI listing and clicks its centre with pointer events. IsShown and Press
 * both go through Look, which takes a new listing on each call, and Press hands the rectangle on
 * to PressAt. Nothing is kept between calls.
 */
#include "game/Core/ScreenButtonPresser.h"

#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/UI/UiListing.h"

namespace {

using Velto::Runeclash::UI::UiListing;

std::optional<engine::render::Rect> Look(engine::World& world, std::string_view screen,
                                         std::string_view name) {
    auto* ui = world.TryExtension<engine::ui::UiSystem>();
    // Callers see a missing UI system as a button that is not shown, not as an error.
    if (ui == nullptr) {
        return std::nullopt;
    }
    return ScreenButtonPresser::Find(UiListing::Collect(*ui), screen, name);
}

}  // namespace

std::optional<engine::render::Rect> ScreenButtonPresser::Find(const std::vector<UiListing::Entry>& entries,
                                                              std::string_view screen,
                                                              std::string_view name) {
    for (const UiListing::Entry& entry : entries) {
        // The first match in listing order wins; one that is not interactable is passed over, so a
        // later entry of the same name can still match.
        if (entry.screen == screen && entry.element.name == name && entry.element.interactable) {
            // Returned by value, since the listing made in Look is gone when Look returns.
            return entry.element.window;
        }
    }
    return std::nullopt;
}

void ScreenButtonPresser::PressAt(engine::World& world, const engine::render::Rect& rect) {
    auto& ui = world.Extension<engine::ui::UiSystem>();
    // The listing is in window pixels from the top left; the event system takes screen pixels from the
    // lower left, and here the window is the screen.
    const glm::vec2 point{rect.x + rect.width * 0.5f, ui.screenSize().y - (rect.y + rect.height * 0.5f)};
    auto& events = world.Extension<engine::ui::EventSystem>();
    events.PointerDown(point, kPointerId);
    events.PointerUp(point, kPointerId);
}

bool ScreenButtonPresser::IsShown(engine::World& world, std::string_view screen, std::string_view name) {
    return Look(world, screen, name).has_value();
}

bool ScreenButtonPresser::Press(engine::World& world, std::string_view screen, std::string_view name) {
    const std::optional<engine::render::Rect> rect = Look(world, screen, name);
    if (!rect) {
        return false;
    }
    PressAt(world, *rect);
    return true;
}
