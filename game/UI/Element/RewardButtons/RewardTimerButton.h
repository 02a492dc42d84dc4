#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Element/RewardButtons/IconsColorSetter.h"
#include "game/UI/Element/RewardButtons/RewardButton.h"
#include "game/UI/Element/RewardButtons/TextsColorSetter.h"
#include "game/UI/Element/RewardButtons/TimerRewardCurrency.h"

namespace Velto::Runeclash::UI {

// A reward button behind a saved real-time cool-down (the lobby's free gems, the spell book's free skill).
// Unlocked it shows the amount and can be pressed; a press raises RewardGeted (the owner grants), starts the
// cool-down and locks the button, which then shows the time left ("03:59m") until the cool-down has passed.
class RewardTimerButton final : public RewardButton {
public:
    static constexpr const char* kRewardFormat = "x{0}";

    // Authored.
    std::vector<engine::Ref<engine::ui::Text>> _timerViews;
    engine::Ref<engine::ui::Text> _rewardCountText;  // may be none
    std::vector<engine::Ref<engine::ui::Image>> _icons;
    std::vector<engine::Ref<engine::ui::Text>> _texts;
    glm::vec4 _fadeColor{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Event<> RewardGeted;

    ~RewardTimerButton() override;

    // Binds the cool-down, captures the colours and takes its own presses. Throws
    // ArgumentNullException("timer") without one; a second Init rebinds.
    void Init(std::shared_ptr<TimerRewardCurrency> timer);
    // The amount text shows "x" and the value.
    void UpdateInfo(float reward);
    // Ready view, then unlocked while the cool-down's Timer is 0 or below, locked otherwise.
    void CheckBtn();
    void Lock();
    void Unlock();
    // Raises RewardGeted, starts the cool-down and locks.
    void GetReward();
    void RefreshTotalTimer();

    bool IsLocked() const { return _locked; }
    bool IsAvailable() const { return _isAvailable; }
    // Locked or not yet bound, it pays nothing.
    bool CanPay() const override;

    // The time left as its minute and second components, "mm:ssm" (hours are not shown).
    static std::string FormatRemaining(float seconds);
    // A value as the amount text shows it: whole numbers without a fraction, others with up to seven
    // significant digits.
    static std::string FormatReward(float reward);

    void Update() override;

private:
    void ShowTimers(bool shown);
    void ShowRewardCount(bool shown);
    void OnPressed();

    std::shared_ptr<TimerRewardCurrency> _timer;
    bool _isAvailable = false;
    bool _locked = true;
    IconsColorSetter _iconsColorSetter;
    TextsColorSetter _textsColorSetter;
    engine::EventHandlerId _pressHandler = 0;
};

}  // namespace Velto::Runeclash::UI
