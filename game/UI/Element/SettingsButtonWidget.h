#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Velto::Runeclash::UI {

class UIHandler;

// The settings button: a press shows the settings screen over whatever is on screen. Its background shows
// the default sprite in the lobby and the pause sprite in battle.
class SettingsButtonWidget final : public engine::Component,
                                   public engine::di::Injectable<SettingsButtonWidget> {
public:
    // Authored.
    engine::Ref<engine::ui::Button> _btn;
    engine::Ref<engine::ui::Image> _back;
    std::string _defaultSprite;
    std::string _pauseSprite;

    void Construct(UIHandler* uiHandler);

    // The press and the default sprite.
    void Awake() override;
    // Drops every listener of its button.
    void OnDestroy() override;

    void SetDefaultSprite();
    void SetPauseSprite();
    void ChangeButtonActiveState(bool isIntereactable);

private:
    UIHandler* _uiHandler = nullptr;
};

}  // namespace Velto::Runeclash::UI
