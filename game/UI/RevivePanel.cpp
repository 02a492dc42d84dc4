/*
 * Runs a timed offer as two linked coroutines: OnShow opens the offer and waits out the fade, then
 * starts Countdown, which redraws the timer frame by frame. Both button presses and the end of the
 * countdown meet in Answer, where _offerOpen lets only the first one through. A token source
 * shared by all of them ends whichever wait is still running when the offer is answered, hidden or
 * shown anew. Awake has to finish before the first show, because OnShow uses the canvas group
 * without testing it.
 */
#include "game/UI/RevivePanel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velto::Runeclash::UI {

std::string RevivePanel::TimerLabel(float secondsLeft) {
    // 0.1 seconds left still reads "1", so the label does not drop to "0" while time remains.
    return std::to_string(static_cast<int>(std::ceil(secondsLeft)));
}

void RevivePanel::Awake() {
    BasePanel::Awake();
    if (_reviveButton.Get() == nullptr || _closeButton.Get() == nullptr) {
        throw std::invalid_argument("RevivePanel needs its revive and close buttons");
    }
    if (_timerText.Get() == nullptr || _fillCircle.Get() == nullptr) {
        throw std::invalid_argument("RevivePanel needs its timer text and its ring image");
    }
    if (_canvasGroup.Get() == nullptr && DynamicCanvas() != nullptr) {
        _canvasGroup = DynamicCanvas()->gameObject().GetComponent<engine::ui::CanvasGroup>();
    }
    if (_canvasGroup.Get() == nullptr) {
        throw std::invalid_argument("RevivePanel needs a canvas group on its dynamic canvas");
    }
    SetCamera();
    // Read once, before anything pulses: Countdown overwrites the text's size, and both it and
    // OnShow start again from this value.
    _fontSizeDefault = _timerText->fontSize();
    _reviveHandler = _reviveButton->onClick().AddListener([this] { Answer(true); });
    _closeHandler = _closeButton->onClick().AddListener([this] { Answer(false); });
    // Set last. When a check above throws, no listener was added and the handler ids are still 0,
    // so OnDestroy must skip the removal.
    _awoken = true;
}

void RevivePanel::OnDestroy() {
    _offerOpen = false;
    _countingDown = false;
    // Nothing may resume into this panel once it is freed.
    _tokenSource.CancelNow();
    if (!_awoken) {
        return;
    }
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        engine::tween::KillTweensOf(group);
    }
    if (engine::ui::Button* button = _reviveButton.Get()) {
        button->onClick().RemoveListener(_reviveHandler);
    }
    if (engine::ui::Button* button = _closeButton.Get()) {
        button->onClick().RemoveListener(_closeHandler);
    }
}

void RevivePanel::SetButtonsInteractable(bool value) {
    if (engine::ui::Button* button = _reviveButton.Get()) {
        button->SetInteractable(value);
    }
    if (engine::ui::Button* button = _closeButton.Get()) {
        button->SetInteractable(value);
    }
}

// The same flag goes to SetUpdate on both fades, which keeps them on the countdown's clock. On
// scaled time with a scale of 0 the step is 0, and the countdown stands still.
float RevivePanel::FrameStep() const {
    return _unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void RevivePanel::ShowTime() {
    if (engine::ui::Text* text = _timerText.Get()) {
        text->SetText(TimerLabel(_currentTime));
    }
    if (engine::ui::Image* ring = _fillCircle.Get()) {
        // The share of time left: 7.5 of 10 seconds fills 0.75. A wait of zero or less gives an
        // empty ring instead of a division by zero.
        ring->SetFillAmount(_timeWait > 0.0f ? std::clamp(_currentTime / _timeWait, 0.0f, 1.0f) : 0.0f);
    }
}

engine::async::Task<> RevivePanel::OnShow() {
    const engine::Ref<RevivePanel> self(this);
    // A new offer: whatever the last one left running stops here.
    _tokenSource.Cancel();
    // A cancelled source stays cancelled, so each offer needs a new one. The local token still
    // belongs to this offer after a later show replaces the member.
    _tokenSource = engine::async::CancellationTokenSource();
    const engine::async::CancellationToken token = _tokenSource.Token();
    _offerOpen = true;
    _countingDown = false;

    SetButtonsInteractable(true);
    if (engine::ui::Button* button = _reviveButton.Get()) {
        if (auto* image = dynamic_cast<engine::ui::Image*>(button->targetGraphic())) {
            if (!_reviveButtonBackground.empty()) {
                image->SetSprite(_reviveButtonBackground);
            }
        }
    }
    _currentTime = _timeWait;
    if (engine::ui::Text* text = _timerText.Get()) {
        text->SetFontSize(_fontSizeDefault);
    }
    ShowTime();
    // ShowTime has already filled the ring for a positive wait; this line matters when _timeWait
    // is zero or less, where it left the ring empty.
    if (engine::ui::Image* ring = _fillCircle.Get()) {
        ring->SetFillAmount(1.0f);
    }

    engine::ui::CanvasGroup& group = *_canvasGroup;
    // A fade-out from the last answer may still be running and would pull the alpha down against
    // the new fade.
    engine::tween::KillTweensOf(&group);
    group.SetAlpha(0.0f);
    group.SetBlocksRaycasts(true);
    const engine::tween::Tween fade =
        engine::tween::FadeTo(group, 1.0f, kFadeInDuration).SetDelay(kFadeInDelay).SetUpdate(_unscaledTime);
    // The wait is a named task, not a temporary of the co_await (the compiler mishandles those).
    engine::async::Task<> fadeIn = engine::async::WaitWhile([fade] { return fade.IsActive(); }, token);
    try {
        co_await fadeIn;
    } catch (const engine::async::OperationCanceledException&) {
        co_return;  // answered or hidden during the fade-in: no countdown
    }
    // self comes first because the panel may have been freed during the wait, and _offerOpen is a
    // member of it.
    if (!self || token.IsCancellationRequested() || !_offerOpen) {
        co_return;
    }
    // Detached, so the show step completes with the fade and does not last as long as the
    // countdown.
    Countdown(token).Forget();
}

engine::async::Task<> RevivePanel::OnHide() {
    // The offer ends unanswered; a countdown left running would close a later round's offer.
    _offerOpen = false;
    _countingDown = false;
    _tokenSource.Cancel();
    return {};
}

// The token is taken by value so that this coroutine holds its own copy after OnShow's frame is
// gone.
engine::async::Task<> RevivePanel::Countdown(engine::async::CancellationToken token) {
    const engine::Ref<RevivePanel> self(this);
    _countingDown = true;
    while (true) {
        _currentTime -= FrameStep();
        if (_currentTime <= 0.0f) {
            break;
        }
        ShowTime();
        if (engine::ui::Text* text = _timerText.Get()) {
            // An authored size of 60 swings between 45 and 75, and one full swing takes about 1.57
            // seconds.
            const float pulse = kPulseSize * std::sin(kPulseSpeed * _currentTime);
            text->SetFontSize(static_cast<int>(std::lround(static_cast<float>(_fontSizeDefault) + pulse)));
        }
        engine::async::Task<> frame = engine::async::NextFrame(token);
        try {
            co_await frame;
        } catch (const engine::async::OperationCanceledException&) {
            co_return;
        }
        if (!self || token.IsCancellationRequested()) {
            co_return;
        }
    }
    // The loop leaves before ShowTime once time is up, so the ring is emptied here; the label
    // keeps the last number drawn.
    if (engine::ui::Image* ring = _fillCircle.Get()) {
        ring->SetFillAmount(0.0f);
    }
    Answer(false);
}

void RevivePanel::Answer(bool revive) {
    if (!_offerOpen) {
        return;  // one answer per offer
    }
    // Closed before the events are raised, so a handler that leads back here finds no open offer.
    // The events come last for the same reason: a handler may hide or reopen the panel, and
    // nothing after it touches the new state.
    _offerOpen = false;
    _countingDown = false;
    SetButtonsInteractable(false);
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        engine::tween::KillTweensOf(group);
        engine::tween::FadeTo(*group, 0.0f, kFadeOutDuration).SetUpdate(_unscaledTime);
        // Answered, it stays until the shell hides it; meanwhile the battle behind takes the touches.
        group->SetBlocksRaycasts(false);
    }
    _tokenSource.Cancel();
    if (revive) {
        RewardGeted.Invoke();
    } else {
        OnClickCloseButton.Invoke();
    }
}

}  // namespace Velto::Runeclash::UI
