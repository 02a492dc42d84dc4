/*
 * Only records which images and text make up a portrait; each SetParts call replaces all five
 * references and changes none of the widgets.
 */
#include "game/UI/Widgets/UnitPortrait.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UnitPortrait::SetParts(engine::ui::Image* back, engine::ui::Image* unitIcon,
                            engine::ui::Image* lockBackIcon, engine::ui::Image* lockIcon,
                            engine::ui::Text* lockText) {
    _back = back;
    _unitIcon = unitIcon;
    _lockBackIcon = lockBackIcon;
    _lockIcon = lockIcon;
    _lockText = lockText;
}
