#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/GameSettings.h"
#include "game/UI/BasePanel.h"

namespace engine::ui {
class Button;
class CanvasGroupFeedback;
class FeedbackPlayer;
class Text;
}  // namespace engine::ui
namespace Velto::Runeclash::Data {
class GameBalance;
}

namespace Velto::Runeclash::UI {

class BattleRoundPanel;
class SettingsContent;
class UIHandler;

// The settings screen, over whatever is shown: rows bound to the settings store, each change stored and
// applied (volumes, the sound and music switches, vibration, the battle's damage texts and health bars). It
// holds the round paused while open: RoundPauseSet true when it shows, false once its fade-out has ended,
// one release for each opening however the shows and hides interleave.
class SettingsPanel final : public BasePanel {
public:
    // Authored.
    std::vector<engine::Ref<engine::ui::Button>> _close;
    engine::Ref<engine::ui::Text> _version;
    engine::Ref<engine::ui::FeedbackPlayer> _feedbackPlayer;
    engine::Ref<UIHandler> _uiHandler;

    UIPanels PanelType() const override { return UIPanels::Settings; }

    using InjectBase = BasePanel;
    void InjectFrom(engine::di::Container& container) override;
    // Any may be missing (a screen's test): what needs it does nothing then.
    void Construct(GameSettings* settings, Data::GameBalance* balance);

    // Binds the close buttons and sets every active row up with its stored value.
    void Awake() override;
    void OnDestroy() override;
    // Once, from the shell: fetches the battle HUD, then applies every active row's stored value.
    void Init();

    // Stores the value and applies it. Volumes are held to 0..1.
    void ChangeSetting(const std::string& key, const GameSettings::Value& value);

    // The row's stored value in the row's kind: a float for a slider row, a bool otherwise; a stored value of
    // another type (or none) gives that key's default.
    GameSettings::Value StoredValue(const SettingsContent& row) const;

    const std::vector<engine::Ref<SettingsContent>>& Rows() const { return _rows; }
    bool HoldsPause() const { return _pauseHeld; }

protected:
    engine::async::Task<> OnShow() override;
    engine::async::Task<> OnHide() override;

private:
    void PlayFade(float from, float to);
    void CollectRows();

    GameSettings* _settings = nullptr;
    Data::GameBalance* _balance = nullptr;
    engine::Ref<BattleRoundPanel> _battleRoundPanel;
    std::vector<engine::ui::CanvasGroupFeedback*> _feedbackCanvasGroups;
    std::vector<engine::Ref<SettingsContent>> _rows;
    std::vector<engine::EventHandlerId> _rowHandlers;
    std::vector<engine::EventHandlerId> _closeHandlers;
    bool _bound = false;
    bool _rowsCollected = false;
    bool _pauseHeld = false;
};

}  // namespace Velto::Runeclash::UI
