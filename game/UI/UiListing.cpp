/*
 * Turns the engine's list of interactive elements into plain text that a script can read. Collect
 * adds to each element the screen it sits on, Line writes one entry and Format joins the lines
 * under a counted header. Nothing is kept between calls.
 */
#include "game/UI/UiListing.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/UI/BasePanel.h"

namespace Velto::Runeclash::UI {

std::vector<UiListing::Entry> UiListing::Collect(engine::ui::UiSystem& ui, glm::vec2 windowSize) {
    std::vector<Entry> entries;
    for (engine::ui::SelectableListing::Element& element :
         engine::ui::SelectableListing::Collect(ui, windowSize)) {
        std::string screen = "-";
        // The walk starts at the element's own object, so a panel that is itself interactive
        // counts as its screen. A panel that is no longer alive is passed over and the search goes
        // on upward.
        for (const engine::GameObject* o = element.object; o != nullptr; o = o->parentObject()) {
            if (const BasePanel* panel = o->GetComponent<BasePanel>(); panel != nullptr && panel->IsAlive()) {
                screen = ScreenName(panel->PanelType());
                break;
            }
        }
        // The element is moved out here, so this has to follow the walk that reads element.object.
        entries.push_back({std::move(element), std::move(screen)});
    }
    return entries;
}

std::string UiListing::Line(const Entry& entry) {
    const engine::render::Rect& r = entry.element.window;
    // Each number is rounded alone, halves away from zero: x 10.4 and width 20.4 give 10 and 20,
    // although the right edge at 30.8 would round to 31.
    const auto whole = [](float v) { return std::to_string(std::lround(v)); };
    return "ui " + entry.screen + " " + whole(r.x) + " " + whole(r.y) + " " + whole(r.width) + " " +
           whole(r.height) + " " + (entry.element.interactable ? "1" : "0") + " " + entry.element.name;
}

// An empty list still gives its header, "ui-list 0".
std::string UiListing::Format(const std::vector<Entry>& entries) {
    std::string text = "ui-list " + std::to_string(entries.size()) + "\n";
    for (const Entry& entry : entries) {
        text += Line(entry);
        text += "\n";
    }
    return text;
}

// The switch has no default, so a compiler can warn when a new member lacks a name. The views
// point at string literals and stay valid.
std::string_view UiListing::ScreenName(UIPanels panel) {
    switch (panel) {
        case UIPanels::None:
            return "None";
        case UIPanels::Start:
            return "Start";
        case UIPanels::Battle:
            return "Battle";
        case UIPanels::Win:
            return "Win";
        case UIPanels::Lose:
            return "Lose";
        case UIPanels::BattleEndReward:
            return "BattleEndReward";
        case UIPanels::Upgrade:
            return "Upgrade";
        case UIPanels::Cards:
            return "Cards";
        case UIPanels::Settings:
            return "Settings";
        case UIPanels::CubeStats:
            return "CubeStats";
        case UIPanels::Switcher:
            return "Switcher";
        case UIPanels::MainUpgrades:
            return "MainUpgrades";
        case UIPanels::ExpView:
            return "ExpView";
        case UIPanels::Revive:
            return "Revive";
        case UIPanels::TransitionAge:
            return "TransitionAge";
        case UIPanels::TransitionUnits:
            return "TransitionUnits";
        case UIPanels::SpellBook:
            return "SpellBook";
        case UIPanels::InAppsReward:
            return "InAppsReward";
        case UIPanels::SkillPacksController:
            return "SkillPacksController";
    }
    return "-";
}

}  // namespace Velto::Runeclash::UI
