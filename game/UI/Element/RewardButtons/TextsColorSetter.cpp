/*
 * Remembers each text's colour at construction, so a shared tint can be undone text by text. Empty
 * references are left out.
 */
#include "game/UI/Element/RewardButtons/TextsColorSetter.h"

namespace Velto::Runeclash::UI {

TextsColorSetter::TextsColorSetter(const std::vector<engine::Ref<engine::ui::Text>>& texts) {
    for (const auto& text : texts) {
        if (engine::ui::Text* i = text.Get()) {
            _texts.emplace_back(text, i->color());
        }
    }
}

void TextsColorSetter::SetTargetColor(const glm::vec4& color) {
    for (auto& [text, captured] : _texts) {
        if (engine::ui::Text* i = text.Get()) {
            i->SetColor(color);
        }
    }
}

void TextsColorSetter::SetDefaultColor() {
    for (auto& [text, captured] : _texts) {
        if (engine::ui::Text* i = text.Get()) {
            // The captured colour is not touched by tinting, so several tints in a row still lead
            // back to the first colour.
            i->SetColor(captured);
        }
    }
}

}  // namespace Velto::Runeclash::UI
