/*
 * Turns a chest's item list into visible content lines, pairing items and lines by index.
 * FillContent checks the sizes first, hides the lines, then shows the used ones and lets Init
 * write picture and text into them. Lines and their widgets are optional references, so a missing
 * one is skipped.
 */
#include "game/UI/Shop/InAppCellItem.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/IAPShop/ChestConfig.h"
#include "game/IAPShop/CurrencyConfig.h"
#include "game/IAPShop/SkillPackConfig.h"

namespace Velto::IAPShop {

void InAppCellItem::Init(const std::string& picture, const std::string& text) {
    if (engine::ui::Image* icon = _icon.Get()) {
        icon->SetSprite(picture);
    }
    if (engine::ui::Text* label = _text.Get()) {
        label->SetText(text);
    }
}

void InAppCellItem::FillContent(const std::vector<engine::Ref<InAppCellItem>>& lines,
                                const ChestConfig& chest) {
    const auto& items = chest.Items();
    // Checked before anything is hidden, so a chest that does not fit throws with the lines
    // untouched: 4 items on 3 lines throw, 2 items on 3 lines leave the third hidden.
    if (items.size() > lines.size()) {
        throw std::invalid_argument("the offer of \"" + chest.CurrentStoreProductId() + "\" has " +
                                    std::to_string(lines.size()) + " content lines for " +
                                    std::to_string(items.size()) + " items");
    }
    for (const auto& line : lines) {
        if (InAppCellItem* item = line.Get()) {
            item->gameObject().SetActive(false);
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        InAppCellItem* line = lines[i].Get();
        if (line == nullptr) {
            continue;
        }
        line->gameObject().SetActive(true);
        if (const auto* currency = dynamic_cast<const CurrencyConfig*>(items[i].get())) {
            line->Init(currency->Icon(), std::to_string(currency->Count()));
        } else if (const auto* pack = dynamic_cast<const SkillPackConfig*>(items[i].get())) {
            line->Init(pack->Icon(), std::to_string(pack->Count()));
        }
    }
}

}  // namespace Velto::IAPShop
