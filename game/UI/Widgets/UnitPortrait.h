#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// A unit's picture with its lock: the parts are laid out by the template; showing changes nothing yet.
class UnitPortrait : public engine::Component {
public:
    void SetParts(engine::ui::Image* back, engine::ui::Image* unitIcon, engine::ui::Image* lockBackIcon,
                  engine::ui::Image* lockIcon, engine::ui::Text* lockText);
    void Show() {}

private:
    engine::Ref<engine::ui::Image> _back;
    engine::Ref<engine::ui::Image> _unitIcon;
    engine::Ref<engine::ui::Image> _lockBackIcon;
    engine::Ref<engine::ui::Image> _lockIcon;
    engine::Ref<engine::ui::Text> _lockText;
};
