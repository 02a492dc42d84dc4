#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class BattleSpeedController;

// The speed selector's button: a press moves the selector to the next speed; the label and the sprite show
// the current choice by its place in the list ("Speed x1", "Speed x2", ...), not by its factor.
class BattleSpeedButton : public engine::Component {
public:
    // The label, the image that shows the sprite, and one sprite name per speed index; any may be missing.
    void Setup(engine::ui::Text* label, engine::ui::Image* image, std::vector<std::string> sprites);

    // "Speed x{index + 1}".
    static std::string Label(int index);

    // Finds the selector above it and the button on its own object, and listens to its clicks.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ClickButton();

private:
    void Refresh();

    // Handles, not pointers: the selector or the button may go before this component.
    engine::Ref<BattleSpeedController> _battleSpeedController;
    engine::Ref<engine::ui::Text> _tmpText;
    engine::Ref<engine::ui::Image> _image;
    std::vector<std::string> _sprites;
    engine::Ref<engine::ui::Button> _button;
    engine::EventHandlerId _clickHandler = 0;
};
