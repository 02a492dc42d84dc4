#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/BasePanel.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace Velto::Runeclash::UI {

// The revive offer shown when the player's tower falls: a revive button, a close button and a countdown
// whose ring empties. Each show opens one offer, and each offer has one answer: the first press (revive or
// close) or the countdown's end (as a close) raises RewardGeted or OnClickCloseButton once and ends the
// offer; later presses and a countdown stopped by that answer do nothing. The show step waits 1 s, then
// fades in over 0.5 s, then starts the countdown; a press during the fade-in is final, so no countdown
// follows it. Hiding the panel ends an open offer without an answer and stops its countdown. With
// _unscaledTime the fades and the countdown follow real time (the game's time scale may be 0 meanwhile).
class RevivePanel final : public BasePanel {
public:
    static constexpr float kDefaultTimeWait = 10.0f;
    static constexpr float kFadeInDelay = 1.0f;
    static constexpr float kFadeInDuration = 0.5f;
    static constexpr float kFadeOutDuration = 0.3f;
    static constexpr float kPulseSize = 15.0f;  // font size swing around the authored size
    static constexpr float kPulseSpeed = 4.0f;  // radians per second left

    // Authored.
    engine::Ref<engine::ui::Button> _reviveButton;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Text> _timerText;
    engine::Ref<engine::ui::Image> _fillCircle;
    std::string _reviveButtonBackground;  // sprite put on the revive button at each show
    float _timeWait = kDefaultTimeWait;
    bool _unscaledTime = false;
    // The group faded in and out; when none is set, the one on the dynamic canvas's object.
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;

    engine::Event<> RewardGeted;
    engine::Event<> OnClickCloseButton;

    UIPanels PanelType() const override { return UIPanels::Revive; }

    // Wires the buttons and takes the timer's authored font size and the canvas group. Throws
    // std::invalid_argument naming a missing button, text, ring or canvas group.
    void Awake() override;
    void OnDestroy() override;

    // An offer is shown and not yet answered.
    bool OfferOpen() const { return _offerOpen; }
    bool CountingDown() const { return _countingDown; }
    float CurrentTime() const { return _currentTime; }
    int FontSizeDefault() const { return _fontSizeDefault; }

    // "10" for 9.2 seconds left: the seconds rounded up.
    static std::string TimerLabel(float secondsLeft);

protected:
    engine::async::Task<> OnShow() override;
    engine::async::Task<> OnHide() override;

private:
    engine::async::Task<> Countdown(engine::async::CancellationToken token);
    // Ends the open offer with that answer; nothing when no offer is open.
    void Answer(bool revive);
    void SetButtonsInteractable(bool value);
    void ShowTime();
    float FrameStep() const;

    int _fontSizeDefault = 0;
    float _currentTime = 0.0f;
    bool _offerOpen = false;
    bool _countingDown = false;
    bool _awoken = false;
    engine::async::CancellationTokenSource _tokenSource;
    engine::EventHandlerId _reviveHandler = 0;
    engine::EventHandlerId _closeHandler = 0;
};

}  // namespace Velto::Runeclash::UI
