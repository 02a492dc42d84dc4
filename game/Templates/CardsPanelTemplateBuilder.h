#pragma once

#include <string>

#include "engine/core/TemplateRef.h"
#include "game/Templates/CardsPanelLayout.h"

namespace Velto::Runeclash::UI {
class CardsPanel;
}

// Builds the card panel, named "Cards" and inactive: a dark shade over the battle, the title, a row of
// CardsPanelLayout::kSlotCount card slots ("Card1", "Card2", ... in slot order; each a button with its
// bodies, die preview, pick effect and feedbacks) and the take-all button "TakeAll" below them. Laid out for
// a 1080 x 1920 canvas.
class CardsPanelTemplateBuilder {
public:
    static constexpr const char* kName = "Cards";
    static constexpr const char* kTakeAllName = "TakeAll";

    // pickClip: the sound of a pick (may be empty).
    static engine::TemplateRef<Velto::Runeclash::UI::CardsPanel> Build(const CardsPanelLayout& layout,
                                                                       const std::string& pickClip);
    // "Card1" for slot 0.
    static std::string SlotName(int slot);
};
