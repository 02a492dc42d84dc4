/*
 * Passes clicks to the speed controller above it and shows the controller's current index as a
 * label and a sprite. It keeps no index of its own: Refresh reads it again on each enable and
 * after each click, so the display follows the controller.
 */
#include "game/UI/Element/SpeedContoller/BattleSpeedButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Element/SpeedContoller/BattleSpeedController.h"

void BattleSpeedButton::Setup(engine::ui::Text* label, engine::ui::Image* image,
                              std::vector<std::string> sprites) {
    _tmpText = label;
    _image = image;
    _sprites = std::move(sprites);
}

std::string BattleSpeedButton::Label(int index) {
    return "Speed x" + std::to_string(index + 1);
}

void BattleSpeedButton::Awake() {
    _battleSpeedController = GetComponentInParent<BattleSpeedController>(true);
    _button = GetComponent<engine::ui::Button>();
    if (_button) {
        _clickHandler = _button->onClick().AddListener([this] { ClickButton(); });
    }
}

void BattleSpeedButton::OnEnable() {
    Refresh();
}

void BattleSpeedButton::OnDestroy() {
    if (_button) {
        // The listener captures this component, so it has to be removed before the component goes.
        _button->onClick().RemoveListener(_clickHandler);
    }
    _button.Reset();
}

void BattleSpeedButton::ClickButton() {
    if (_battleSpeedController) {
        // The controller moves first, so the Refresh below shows the new index.
        _battleSpeedController->ClickSpeedUp();
    }
    Refresh();
}

void BattleSpeedButton::Refresh() {
    const int index = _battleSpeedController ? _battleSpeedController->IndexSpeedMultiplier() : 0;
    if (_tmpText) {
        _tmpText->SetText(Label(index));
    }
    // An index without a sprite leaves the previous image in place, while the label still changes.
    if (_image && index >= 0 && index < static_cast<int>(_sprites.size())) {
        _image->SetSprite(_sprites[static_cast<std::size_t>(index)]);
    }
}
