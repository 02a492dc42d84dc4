#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Velto::Runeclash::UI {

// A template may leave a widget reference empty (a layout without that label or icon): these then do nothing.
inline void SetActiveIfSet(engine::Component* component, bool value) {
    if (component != nullptr) {
        component->gameObject().SetActive(value);
    }
}

inline void SetTextIfSet(engine::ui::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

}  // namespace Velto::Runeclash::UI
