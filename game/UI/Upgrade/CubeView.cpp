/*
 * Draws one tile of the upgrade list from the die given by SetDice and reports a press with the
 * tile itself as argument. UpdateUnlockState reads level and experience through the collaborators
 * given to Init and keeps no copy, so the tile shows new values only once it is called again. The
 * locked and unlocked parts are switched separately: showing one does not hide the other.
 */
#include "game/UI/Upgrade/CubeView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/UI/OptionalWidgets.h"

namespace Velto::Runeclash::UI {

void CubeView::Awake() {
    // The flag stops a second Awake from adding a second listener, which would raise ButtonClicked
    // twice for one press.
    if (_back.Get() != nullptr && !_listening) {
        _clickHandler = _back->onClick().AddListener([this] { ButtonClicked.Invoke(this); });
        _listening = true;
    }
}

void CubeView::OnDestroy() {
    // The listener captures this tile, so it must not stay on the button after the tile is gone.
    if (_listening && _back.Get() != nullptr) {
        _back->onClick().RemoveListener(_clickHandler);
    }
    _listening = false;
}

void CubeView::ShowUnlockPart() {
    SetActiveIfSet(_unlockTransform.Get(), true);
}
void CubeView::HideUnlockPart() {
    SetActiveIfSet(_unlockTransform.Get(), false);
}

void CubeView::ShowLockPart() {
    SetActiveIfSet(_lockTransform.Get(), true);
    SetActiveIfSet(_lockTextTransform.Get(), _dice != nullptr);
    SetActiveIfSet(_lockComingSoonTransform.Get(), _dice == nullptr);
}

void CubeView::HideLockPart() {
    SetActiveIfSet(_lockTransform.Get(), false);
}

void CubeView::UpdateUnlockState() {
    if (_dice == nullptr) {
        return;
    }
    ShowUnlockPart();
    const Data::DiceConfig& dice = *_dice;
    const int level = _collaborators.Level(dice);
    const int experience = _collaborators.Experience(dice);
    const int cap = dice.DiceLevelsConfig ? dice.GetDiceStatsByLvl(level).ExpCap : 0;
    const bool belowMax = level < UpgradeCollaborators::LevelRows(dice);
    if (_backImage.Get() != nullptr && dice.DiceIconsConfig) {
        const auto& icons = dice.DiceIconsConfig->CubeViewPresentIcons;
        const int best = dice.GetBestUnlockUnitsIndex(level);
        if (!icons.empty()) {
            // The index is held inside the list: with 4 icons, -1 takes icon 0 and 6 takes icon 3.
            _backImage->SetSprite(
                icons[static_cast<std::size_t>(std::clamp(best, 0, static_cast<int>(icons.size()) - 1))]);
        }
    }
    if (_fill.Get() != nullptr && dice.DiceIconsConfig) {
        _fill->SetSprite(dice.DiceIconsConfig->ProgressBarIcon);
    }
    if (_progressText.Get() != nullptr) {
        _progressText->SetText(belowMax ? std::to_string(experience) + "/" + std::to_string(cap) : "MAX");
    }
    if (_progressSlider.Get() != nullptr) {
        // 30 of 40 fills 0.75 of the bar and 50 of 40 is cut to 1. A cap of 0, as without a levels
        // configuration, counts as full and avoids the division.
        const float share = cap > 0 ? static_cast<float>(experience) / static_cast<float>(cap) : 1.0f;
        _progressSlider->SetValueWithoutNotify(std::clamp(share, 0.0f, 1.0f));
    }
    if (_levelText.Get() != nullptr) {
        _levelText->SetText(std::to_string(level));
    }
    const bool affordable = experience >= cap && belowMax;
    for (const auto& icon : _upgradeIcons) {
        SetActiveIfSet(icon.Get(), affordable);
    }
}

void CubeView::ShowRewardIndicator(bool value) {
    SetActiveIfSet(_rewardUpgradeIcon.Get(), value);
}

bool CubeView::RewardIndicatorShown() const {
    return _rewardUpgradeIcon.Get() != nullptr && _rewardUpgradeIcon->gameObject().activeSelf();
}

bool CubeView::UpgradeIconsShown() const {
    // The first icon answers for the list, since UpdateUnlockState gives every icon the same
    // state.
    return !_upgradeIcons.empty() && _upgradeIcons.front().Get() != nullptr &&
           _upgradeIcons.front()->gameObject().activeSelf();
}

void CubeView::ChangeInteractable(bool value) {
    if (_back.Get() != nullptr) {
        _back->SetInteractable(value);
    }
}

}  // namespace Velto::Runeclash::UI
