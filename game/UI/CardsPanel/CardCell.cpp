/*
 * Fills one cell and switches its optional parts on or off, so a reused cell shows nothing of its
 * previous content. Each widget may be missing.
 */
#include "game/UI/CardsPanel/CardCell.h"

#include "game/UI/OptionalWidgets.h"

namespace Velto::Runeclash::UI {

void CardCell::Set(const std::string& background, const std::string& icon, int count, int bonus) {
    if (engine::ui::Image* image = _background.Get()) {
        image->SetSprite(background);
    }
    const bool hasCount = count != kNone;
    engine::ui::Image* offset = _iconOffsetted.Get();
    engine::ui::Image* centred = _iconCentered.Get();
    // At most one of the two icons is visible: the offset one with a count, the centred one
    // without. A count with an empty icon hides both.
    if (hasCount && !icon.empty()) {
        if (offset != nullptr) {
            offset->SetSprite(icon);
        }
        SetActiveIfSet(offset, true);
        SetActiveIfSet(centred, false);
    } else {
        if (centred != nullptr && !icon.empty()) {
            centred->SetSprite(icon);
        }
        SetActiveIfSet(centred, !hasCount && !icon.empty());
        SetActiveIfSet(offset, false);
    }
    if (engine::ui::Text* text = _count.Get()) {
        // Zero is a real count and is shown as "0"; only kNone hides the text.
        if (hasCount) {
            text->SetText(std::to_string(count));
        }
        text->gameObject().SetActive(hasCount);
    }
    const bool hasBonus = bonus != kNone;
    if (engine::ui::Text* text = _bonusCount.Get(); text != nullptr && hasBonus) {
        text->SetText("+" + std::to_string(bonus));
    }
    if (engine::GameObject* group = _bonusTransform.Get()) {
        group->SetActive(hasBonus);
    }
}

}  // namespace Velto::Runeclash::UI
