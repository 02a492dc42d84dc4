#pragma once

#include "engine/core/TemplateRef.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Velto::Velto_Runeclash::Skills {
class SkillBookSlotConfig;
}
namespace Velto::Runeclash::UI {
class CardPack;
class UIHandler;
}  // namespace Velto::Runeclash::UI

// Builds the two screens that follow a purchase, for a 1080 x 1920 canvas, both hidden: the reward panel
// "InAppsReward" (a shade, a title, kLines lines "Line1".. each with "Flash", "Icon" and "Count", and the
// "Continue" button) and the skill-pack reveal "SkillPacks" (its "Window", hidden: a shade, the card grid
// "Cards", the "Open" and "Close" buttons). Built above the tab bar, so the cards fly over it.
class ShopRewardTemplateBuilder {
public:
    static constexpr const char* kRewardName = "InAppsReward";
    static constexpr const char* kPacksName = "SkillPacks";
    static constexpr const char* kWindowName = "Window";
    static constexpr const char* kCardsName = "Cards";
    static constexpr const char* kContinueName = "Continue";
    static constexpr const char* kOpenName = "Open";
    static constexpr const char* kCloseName = "Close";
    static constexpr const char* kCardName = "CardPack";
    static constexpr int kLines = 4;
    // Where the lines sit on the canvas: the first line's centre height, the step down between lines, the
    // line's size.
    static constexpr float kFirstLineY = 330.0f;
    static constexpr float kLineStep = 170.0f;
    static constexpr float kLineWidth = 760.0f;
    static constexpr float kLineHeight = 140.0f;
    static constexpr float kCardWidth = 190.0f;
    static constexpr float kCardHeight = 260.0f;

    static void BuildUnder(engine::Transform& shell);
    // The card: a back, and a front turned half round (shown once the card has turned); its sequence flies
    // it in from below, holds, turns it over, holds, and flies it to its "MoveToSpellbook" target.
    static engine::TemplateRef<Velto::Runeclash::UI::CardPack> CardTemplate(
        const Velto::Velto_Runeclash::Skills::SkillBookSlotConfig* slotConfig);
    // Registers both screens with the shell and links them to it, the tab bar and the spell book's slot
    // pictures. Throws std::logic_error when the tree lacks one of them.
    static void Link(engine::GameObject& shell, Velto::Runeclash::UI::UIHandler& handler);
};
