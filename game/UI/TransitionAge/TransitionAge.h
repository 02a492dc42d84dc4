#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/UI/BasePanel.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
namespace Velto::Runeclash::Data {
class PlayerSave;
}

namespace Velto::Runeclash::UI {

class UIHandler;
class WindowUnitsEvolution;

// The era change after a win that opens a new era: the old era's tower and people slide away for the new
// era's, the lock opens and the continue button grows; continue opens the "NEW AGE" window over the lobby,
// once per transition. A transition cut short (the screen hidden, or a new one started) puts the slots, the
// shackle and the lock back where they started.
class TransitionAge final : public BasePanel {
public:
    static constexpr float kStartDelay = 0.6f;
    static constexpr float kShackleAngle = -67.73f;

    // Authored: the sprite and description arrays hold one entry per era.
    std::vector<std::string> _towerSprites;
    std::vector<std::string> _peopleSprites;
    engine::Ref<engine::ui::Button> _continueButton;
    std::array<engine::Ref<engine::ui::Image>, 2> _towersIcon;
    std::array<engine::Ref<engine::ui::Image>, 2> _peoplesIcon;
    std::array<engine::Ref<engine::ui::RectTransform>, 2> _towersTransform;
    // 0 the lock, 1 its shackle.
    std::array<engine::Ref<engine::ui::RectTransform>, 2> _lockPart;
    engine::Ref<WindowUnitsEvolution> _windowUnitsEvolution;
    engine::Ref<engine::ui::Text> _nameStage;
    std::array<engine::Ref<engine::ui::Text>, 2> _fieldDescription;
    std::vector<std::string> _descriptions;
    engine::Ref<UIHandler> _uiHandler;

    UIPanels PanelType() const override { return UIPanels::TransitionAge; }

    using InjectBase = BasePanel;
    void InjectFrom(engine::di::Container& container) override;
    // May be missing (a screen's test): the first era's change then.
    void Construct(Data::PlayerSave* playerSave) { _playerSave = playerSave; }

    void Awake() override;
    void OnDestroy() override;

    // The continue button's step: the window with the era's tower, then the lobby. Once per transition.
    void Continue();

    // From the show until everything is put back at the end (or the transition is cut short).
    bool IsTransitionRunning() const { return _running; }
    int Transitions() const { return _transitions; }

protected:
    engine::async::Task<> OnShow() override;
    engine::async::Task<> OnHide() override;

private:
    engine::async::Task<> Transition(int version);
    // Ends a running transition and puts everything back.
    void EndTransition();
    void PutBack(int era);
    void ShowEra(int slot, int era);
    int CurrentEra() const;

    Data::PlayerSave* _playerSave = nullptr;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::tween::Sequence _sequence;
    std::array<glm::vec2, 2> _slotPositions{};
    bool _continueArmed = false;
    bool _running = false;
    int _version = 0;
    int _transitions = 0;
    engine::EventHandlerId _continueHandler = 0;
    bool _listening = false;
};

}  // namespace Velto::Runeclash::UI
