/*
 * Connects the settings button to the UI handler and swaps its background sprite. Awake registers
 * the press and sets the default sprite; OnDestroy removes the listener, which holds a raw pointer
 * to this widget.
 */
#include "game/UI/Element/SettingsButtonWidget.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/UI/UIHandler.h"
#include "game/UI/UIPanels.h"

namespace Velto::Runeclash::UI {

void SettingsButtonWidget::Construct(UIHandler* uiHandler) {
    _uiHandler = uiHandler;
}

void SettingsButtonWidget::Awake() {
    if (_btn.Get() != nullptr) {
        _btn->onClick().AddListener([this] {
            // The handler is looked up at press time, so Construct may run after Awake; until then
            // a press does nothing.
            if (_uiHandler != nullptr) {
                _uiHandler->ShowByPanelType(UIPanels::Settings);
            }
        });
    }
    SetDefaultSprite();
}

void SettingsButtonWidget::OnDestroy() {
    if (_btn.Get() != nullptr) {
        _btn->onClick().RemoveAllListeners();
    }
}

void SettingsButtonWidget::SetDefaultSprite() {
    if (_back.Get() != nullptr) {
        _back->SetSprite(_defaultSprite);
    }
}

void SettingsButtonWidget::SetPauseSprite() {
    if (_back.Get() != nullptr) {
        _back->SetSprite(_pauseSprite);
    }
}

void SettingsButtonWidget::ChangeButtonActiveState(bool isIntereactable) {
    if (_btn.Get() != nullptr) {
        _btn->SetInteractable(isIntereactable);
    }
}

}  // namespace Velto::Runeclash::UI
