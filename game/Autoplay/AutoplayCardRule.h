#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/UI/UiListing.h"

namespace Velto::Runeclash::UI {
class CardsPanel;
}

// Which card of an open offer the autoplayer takes, from what the cards show: a card that brings a new die
// first; else the card of the highest power (the units a face card adds, a skill card's level), the first
// such in the row on a tie; else take-all when the screen offers it; else the first card listed. Only cards
// listed as interactable count.
class AutoplayCardRule {
public:
    static constexpr const char* kTakeAllName = "TakeAll";

    // The listed name of the element to press on the card screen; none when it lists nothing to press.
    static std::optional<std::string> Choose(
        const Velto::Runeclash::UI::CardsPanel* panel,
        const std::vector<Velto::Runeclash::UI::UiListing::Entry>& entries);
};
