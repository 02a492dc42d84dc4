#pragma once

#include <string>

#include "engine/core/Template.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
}
namespace Velto::IAPShop {
class ShopPanel;
}

// Builds the shop tab, named "Shop" and inactive, for a 1080 x 1920 canvas: the title, the placeholder
// ("Loading", until the store is ready) and the content ("Content": a vertical scroll view "Scroll" of three
// sections, "Chests", "SkillPacks" and "Gems", in the catalogue's section order). The cells and the lobby's
// offer pop-up come from templates registered as resources under the catalogue's names: "ChestCell",
// "SkillPackCell", "CurrencyCell" and "PopupChest". The item pictures ("icon_rubin", ...) are registered as
// sprites of the icon font. Over the sections lies the shop tutorial's free pack ("FreePack", hidden).
class ShopPanelTemplateBuilder {
public:
    static constexpr const char* kName = "Shop";
    static constexpr const char* kChestCellName = "ChestCell";
    static constexpr const char* kSkillPackCellName = "SkillPackCell";
    static constexpr const char* kCurrencyCellName = "CurrencyCell";
    static constexpr const char* kPopupChestName = "PopupChest";
    // The buy button of a cell or pop-up, and a pop-up's exit button.
    static constexpr const char* kBuyName = "Buy";
    static constexpr const char* kCloseName = "Close";
    // The pop-up's appearance: it fades in from nothing while its window grows from this share of its size.
    static constexpr float kPopupAppearSeconds = 0.25f;
    static constexpr float kPopupAppearScale = 0.8f;
    // The shop tutorial's free pack and its button.
    static constexpr const char* kFreePackName = "FreePack";

    // The screen, instantiated under the parent (the shell); not injected. Registers the cell and pop-up
    // templates and the item pictures in the current world first.
    static Velto::IAPShop::ShopPanel& BuildUnder(engine::Transform& parent);
    static void RegisterTemplates();
    // Makes a lobby button an offer button of that product: its label ("Offer", or "..." until the store is
    // ready) and the pop-up placed over `container`.
    static void AddOfferButton(engine::ui::Button& button, const std::string& productId,
                               engine::Transform& container);

    static engine::Template ChestCellTemplate();
    static engine::Template SkillPackCellTemplate();
    static engine::Template CurrencyCellTemplate();
    static engine::Template PopupChestTemplate();
};
