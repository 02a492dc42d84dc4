/*
 * Runs a reward button that alternates between an amount and a countdown. A press goes through
 * GetReward, which raises the event, writes a new end time and reloads it, and CheckBtn then picks
 * Lock or Unlock from the time left. Update rewrites the countdown texts each frame and calls
 * CheckBtn once when the time turns negative. Init has to run first, because the timer and the
 * captured colours come from it.
 */
#include "game/UI/Element/RewardButtons/RewardTimerButton.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/di/ArgumentNullException.h"

namespace Velto::Runeclash::UI {

RewardTimerButton::~RewardTimerButton() = default;

void RewardTimerButton::Init(std::shared_ptr<TimerRewardCurrency> timer) {
    if (timer == nullptr) {
        throw engine::di::ArgumentNullException("timer");
    }
    _timer = std::move(timer);
    // The colours held at this moment are the ones Unlock gives back, so icons and texts must not
    // be faded yet.
    _iconsColorSetter = IconsColorSetter(_icons);
    _textsColorSetter = TextsColorSetter(_texts);
    // The handler id is 0 until the first Init, so binding another timer does not add a second
    // press handler.
    if (_pressHandler == 0) {
        _pressHandler = ButtonClicked.Add([this] { OnPressed(); });
    }
}

void RewardTimerButton::OnPressed() {
    GetReward();
    ChangeInteractableState(false);
}

bool RewardTimerButton::CanPay() const {
    return RewardButton::CanPay() && _timer != nullptr && !_locked;
}

std::string RewardTimerButton::FormatReward(float reward) {
    // The size limit keeps the cast inside the range of long long; 250.0 gives "250", while 2.5
    // goes to the stream and gives "2.5".
    if (std::isfinite(reward) && reward == std::trunc(reward) && std::fabs(reward) < 1.0e15f) {
        return std::to_string(static_cast<long long>(reward));
    }
    std::ostringstream out;
    out.precision(7);
    out << reward;
    return out.str();
}

std::string RewardTimerButton::FormatRemaining(float seconds) {
    // Negative time counts as 0 and fractions are cut off: 3725.9 becomes 3725, then 62 % 60 = 2
    // and 3725 % 60 = 5, so "02:05m".
    const auto whole = static_cast<long long>(seconds > 0.0f ? seconds : 0.0f);
    char text[16];
    std::snprintf(text, sizeof(text), "%02lld:%02lldm", (whole / 60) % 60, whole % 60);
    return text;
}

void RewardTimerButton::UpdateInfo(float reward) {
    if (engine::ui::Text* text = _rewardCountText.Get()) {
        text->SetText("x" + FormatReward(reward));
    }
}

void RewardTimerButton::CheckBtn() {
    UpdateView();
    if (_timer != nullptr && _timer->Timer() <= 0.0f) {
        Unlock();
    } else {
        Lock();
    }
}

void RewardTimerButton::ShowTimers(bool shown) {
    for (const auto& view : _timerViews) {
        if (engine::ui::Text* text = view.Get()) {
            text->gameObject().SetActive(shown);
        }
    }
}

void RewardTimerButton::ShowRewardCount(bool shown) {
    if (engine::ui::Text* text = _rewardCountText.Get()) {
        text->gameObject().SetActive(shown);
    }
}

void RewardTimerButton::Lock() {
    _locked = true;
    ShowTimers(true);
    ShowRewardCount(false);
    ChangeInteractableState(false);
    _textsColorSetter.SetTargetColor(_fadeColor);
    _iconsColorSetter.SetTargetColor(_fadeColor);
    DeactivateVisualEffects();
}

void RewardTimerButton::Unlock() {
    _locked = false;
    ShowTimers(false);
    ShowRewardCount(true);
    ChangeInteractableState(true);
    _textsColorSetter.SetDefaultColor();
    _iconsColorSetter.SetDefaultColor();
    ActivateVisualEffects();
}

void RewardTimerButton::GetReward() {
    RewardGeted.Invoke();
    ShowRewardCount(false);
    ShowTimers(true);
    if (_timer != nullptr) {
        // StartTimer writes only the save; the reload in RefreshTotalTimer must follow it, or
        // CheckBtn would judge the old time.
        _timer->StartTimer();
    }
    RefreshTotalTimer();
}

void RewardTimerButton::RefreshTotalTimer() {
    // Clearing the flag lets Update unlock the button again when this cool-down ends.
    _isAvailable = false;
    if (_timer != nullptr) {
        _timer->SetTime();
    }
    CheckBtn();
}

void RewardTimerButton::Update() {
    if (_timer == nullptr) {
        return;
    }
    const float left = _timer->Timer();
    if (left > 0.0f) {
        const std::string text = FormatRemaining(left);
        for (const auto& view : _timerViews) {
            if (engine::ui::Text* t = view.Get()) {
                t->SetText(text);
            }
        }
    } else if (left < 0.0f && !_isAvailable) {
        _isAvailable = true;
        CheckBtn();
    }
}

}  // namespace Velto::Runeclash::UI
