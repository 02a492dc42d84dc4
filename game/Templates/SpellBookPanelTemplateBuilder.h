#pragma once

#include <string>

#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "game/Templates/SpellBookLayout.h"

namespace Velto::Runeclash::UI {
class SpellBookPanel;
class SpellBookSlot;
}  // namespace Velto::Runeclash::UI

// Builds the spell book, named "SpellBook" and inactive, for a 1080 x 1920 canvas: the title, the gem count
// ("Gems"), the help button ("Help"), the slot grid ("Slots", a vertical scroll view of four columns), the
// purchase button ("Buy") and the free-skill button ("FreeSkill") at the bottom, and above them, hidden, the
// info window ("Info", with "InfoClose" and "InfoBack"), the open animation panel ("OpenSkill") and the help
// pages ("HelpPanel", with "HelpNext" and "HelpClose"). The slots come from SlotTemplate.
class SpellBookPanelTemplateBuilder {
public:
    static constexpr const char* kName = "SpellBook";
    static constexpr const char* kSlotName = "SpellBookSlot";

    static engine::TemplateRef<Velto::Runeclash::UI::SpellBookPanel> Build(const SpellBookLayout& layout);
    // The template, instantiated under the parent (a canvas or a screen root); not injected.
    static Velto::Runeclash::UI::SpellBookPanel& BuildUnder(engine::Transform& parent,
                                                            const SpellBookLayout& layout);
    // One grid cell: closed background, and the open part with art, name, die mark and five stars.
    static engine::TemplateRef<Velto::Runeclash::UI::SpellBookSlot> SlotTemplate();
};
