#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Velto::IAPShop {

class ChestConfig;

// One content line of an offer: a picture and a text.
class InAppCellItem final : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Text> _text;

    void Init(const std::string& picture, const std::string& text);

    // An offer's lines from its chest: every line hidden, then line i shown for item i; a currency or a skill
    // pack gives its icon and count, any other kind keeps the line as authored. Throws std::invalid_argument
    // when the chest has more items than there are lines.
    static void FillContent(const std::vector<engine::Ref<InAppCellItem>>& lines, const ChestConfig& chest);
};

}  // namespace Velto::IAPShop
