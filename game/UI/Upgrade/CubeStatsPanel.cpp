/*
 * Shows one die's level, experience, units and faces, and raises its level for experience or once
 * for free. ShowPanel chooses the die; UpdateInfo then reads the level and experience afresh and
 * passes them, with the flag telling whether a paid upgrade is possible, to UpdateUnits,
 * UpdateFaces and UpdateButtons. Upgrade and RewardUpgrade check their own conditions and meet in
 * LevelUp, which saves, redraws and announces the new level. The free offer depends on a shared
 * flag and the list of dice that have used it.
 */
#include "game/UI/Upgrade/CubeStatsPanel.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Data/PlayerSave.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/SoundManager/SoundManager.h"
#include "game/UI/OptionalWidgets.h"

namespace Velto::Runeclash::UI {

// Dice 1 to 4 map to 9 to 12, so die 3 gives 11. Any other id gives 0, which RewardUpgrade takes
// as "no free upgrade for this die".
int CubeStatsPanel::AdsTypeOf(int diceId) {
    return diceId >= 1 && diceId <= 4 ? 8 + diceId : 0;
}

// The _listening flag keeps a repeated Awake from adding every listener twice, which would make
// one press upgrade twice.
void CubeStatsPanel::Awake() {
    BasePanel::Awake();
    if (_listening) {
        return;
    }
    _listening = true;
    if (_upgradeButton.Get() != nullptr) {
        _upgradeHandler = _upgradeButton->onClick().AddListener([this] { Upgrade(); });
    }
    if (_rewardButton.Get() != nullptr) {
        _rewardHandler = _rewardButton->ButtonClicked.Add([this] { RewardUpgrade(); });
    }
    if (_prevCubeButton.Get() != nullptr) {
        _prevHandler = _prevCubeButton->onClick().AddListener([this] { PrevCubeButtonClicked.Invoke(); });
    }
    if (_nextCubeButton.Get() != nullptr) {
        _nextHandler = _nextCubeButton->onClick().AddListener([this] { NextCubeButtonClicked.Invoke(); });
    }
    for (const auto& button : _weaponButtons) {
        WeaponButton* weapon = button.Get();
        // A missing button still gets an entry, 0, so that _weaponHandlers stays in step with
        // _weaponButtons; OnDestroy pairs the two by index.
        _weaponHandlers.push_back(
            weapon == nullptr ? 0 : weapon->WeaponButtonClicked.Add([this](WeaponButton* b) {
                // The event carries the button itself, so its place in the list is searched for
                // and passed on as the index.
                for (std::size_t i = 0; i < _weaponButtons.size(); ++i) {
                    if (_weaponButtons[i].Get() == b) {
                        WeaponButtonClicked.Invoke(static_cast<int>(i));
                        return;
                    }
                }
            }));
    }
}

// Mirrors Awake and resets _listening, so a later Awake can subscribe again from an empty handler
// list.
void CubeStatsPanel::OnDestroy() {
    if (!_listening) {
        return;
    }
    _listening = false;
    if (_upgradeButton.Get() != nullptr) {
        _upgradeButton->onClick().RemoveListener(_upgradeHandler);
    }
    if (_rewardButton.Get() != nullptr) {
        _rewardButton->ButtonClicked.Remove(_rewardHandler);
    }
    if (_prevCubeButton.Get() != nullptr) {
        _prevCubeButton->onClick().RemoveListener(_prevHandler);
    }
    if (_nextCubeButton.Get() != nullptr) {
        _nextCubeButton->onClick().RemoveListener(_nextHandler);
    }
    for (std::size_t i = 0; i < _weaponButtons.size() && i < _weaponHandlers.size(); ++i) {
        if (WeaponButton* weapon = _weaponButtons[i].Get()) {
            weapon->WeaponButtonClicked.Remove(_weaponHandlers[i]);
        }
    }
    _weaponHandlers.clear();
}

// Without a config controller _dice becomes null; the panel still shows, but UpdateInfo and
// ShowSwitchButtons return and leave the widgets as they were.
void CubeStatsPanel::ShowPanel(int diceId) {
    _dice = _collaborators.diceConfigsController != nullptr
                ? _collaborators.diceConfigsController->GetCurrentDiceConfigById(diceId)
                : nullptr;
    // Switched off before showing, so that the effect of an earlier level-up does not appear with
    // the new die.
    SetActiveIfSet(_upgradeVFX.Get(), false);
    Show();
    UpdateInfo();
    ShowSwitchButtons();
}

// The row count is tested first, so the configuration is asked only about levels below it. With 10
// rows, level 9 may rise and level 10 may not.
bool CubeStatsPanel::CanRise(const Data::DiceConfig& dice, int level) const {
    return level < UpgradeCollaborators::LevelRows(dice) && dice.IsDiceUpgradable(level);
}

// True for either way of rising. With a cap of 20, experience 20 is enough to pay, while 12 counts
// only if the free upgrade is on offer.
bool CubeStatsPanel::CanLevelUp(const Data::DiceConfig& dice) const {
    if (!dice.DiceLevelsConfig) {
        return false;
    }
    const int level = _collaborators.Level(dice);
    if (!CanRise(dice, level)) {
        return false;
    }
    return _collaborators.Experience(dice) >= dice.GetDiceStatsByLvl(level).ExpCap ||
           FreeUpgradeOffered(dice);
}

// Finds the die by id in the configuration; an id that is not there gives false. Ownership plays
// no part in the answer and is checked by Upgrade and RewardUpgrade.
bool CubeStatsPanel::CanLevelUp(int diceId) const {
    for (int i = 0; i < _collaborators.DiceCount(); ++i) {
        if (const auto dice = _collaborators.DiceAt(i); dice != nullptr && dice->Id == diceId) {
            return CanLevelUp(*dice);
        }
    }
    return false;
}

bool CubeStatsPanel::TookFreeUpgrade(int diceId) const {
    return std::find(_diceIdsRewardGeted.begin(), _diceIdsRewardGeted.end(), diceId) !=
           _diceIdsRewardGeted.end();
}

// The offer stands only while experience is short of the cap, so it never competes with a paid
// upgrade. Each die can use it once until RenewFreeUpgrades clears the list.
bool CubeStatsPanel::FreeUpgradeOffered(const Data::DiceConfig& dice) const {
    if (!_isCanRewardUpgrade || TookFreeUpgrade(dice.Id) || !dice.DiceLevelsConfig) {
        return false;
    }
    const int level = _collaborators.Level(dice);
    if (!CanRise(dice, level)) {
        return false;
    }
    return _collaborators.Experience(dice) < dice.GetDiceStatsByLvl(level).ExpCap;
}

// Both parts are needed: the flag opens the offer and the cleared list lets every die use it
// again. Nothing is redrawn here; an open panel picks the offer up at its next UpdateInfo.
void CubeStatsPanel::RenewFreeUpgrades() {
    _isCanRewardUpgrade = true;
    _diceIdsRewardGeted.clear();
}

void CubeStatsPanel::UpdateInfo() {
    if (_dice == nullptr || !_dice->DiceLevelsConfig) {
        return;
    }
    const Data::DiceConfig& dice = *_dice;
    // 1
    const int level = _collaborators.Level(dice);
    const int experience = _collaborators.Experience(dice);
    const Data::DiceStats stats = dice.GetDiceStatsByLvl(level);
    const int cap = stats.ExpCap;
    // Covers the paid way only. A free offer leaves it false, so the previews of the next level
    // stay off then.
    const bool can = CanRise(dice, level) && experience >= cap;
    // 2
    if (_collaborators.resultOwnersContainer != nullptr && _cubeRawImage.Get() != nullptr) {
        _collaborators.resultOwnersContainer->ShowRawCube(dice, *_cubeRawImage.Get(), _renderTexture,
                                                          nullptr);
    }
    for (const auto& icon : _cubeXPObjectIcons) {
        if (icon.Get() != nullptr && dice.DiceIconsConfig) {
            icon->SetSprite(dice.DiceIconsConfig->IconDiceExp);
        }
    }
    if (_collaborators.playerSave != nullptr) {
        SetTextIfSet(_eraText.Get(), _collaborators.playerSave->GetNameEnvironmentView());
    }
    SetTextIfSet(_levelText.Get(), "LVL " + std::to_string(level));
    // 3
    const std::string progress = std::to_string(experience) + "/" + std::to_string(cap);
    // Experience short of the cap is coloured by a rich-text tag: 12 of 20 becomes
    // "<color=orange>12</color>/20", while 20 of 20 stays plain "20/20". The reward button's texts
    // below use the plain form in both cases.
    SetTextIfSet(_upgradeButtonProgressText.Get(),
                 experience < cap
                     ? "<color=orange>" + std::to_string(experience) + "</color>/" + std::to_string(cap)
                     : progress);
    for (const auto& text : _rewardButtonProgressTexts) {
        SetTextIfSet(text.Get(), progress);
    }
    // 4
    if (_statCooldowViewer.Get() != nullptr) {
        // The second value is the change the next level brings; 0 is passed when that level cannot
        // be bought now.
        _statCooldowViewer->ShowCooldown(stats.Cooldown,
                                         can ? dice.GetDiceStatsDiffByLvl(level).Cooldown : 0.0f);
    }
    UpdateUnits(dice, level, can);
    UpdateFaces(dice, level, can);
    UpdateButtons(dice, level, can);
    // 8
    if (_upgradeButtonText.Get() != nullptr) {
        // Only the alpha changes, so the authored colour stays. At the top level the flag is
        // false, which draws "MAX" at half strength.
        glm::vec4 color = _upgradeButtonText->color();
        color.a = can ? 1.0f : 0.5f;
        _upgradeButtonText->SetColor(color);
    }
}

// Units and buttons are paired by index, and surplus ones on either side are ignored. The upgrade
// icon is meant for unlocked units only, so the locked branch hides it whatever the flag says.
void CubeStatsPanel::UpdateUnits(const Data::DiceConfig& dice, int level, bool can) {
    if (!dice.DiceUnitsConfig) {
        return;
    }
    const auto& units = dice.DiceUnitsConfig->Units;
    for (std::size_t k = 0; k < units.size() && k < _weaponButtons.size(); ++k) {
        WeaponButton* button = _weaponButtons[k].Get();
        if (button == nullptr) {
            continue;
        }
        const Data::DiceUnit& unit = units[k];
        button->SetWeaponIcon(unit.WeaponButtonIcon);
        button->SetPowerValue(WeaponButton::Power(unit, level));
        button->SetHeroName(unit.UnitName);
        if (dice.IsUnitUnlocked(unit.Id, level)) {
            button->Unlock();
            button->SetHeroIcon(unit.UpgradeUnlockIcon);
            if (can) {
                button->TryShowUpgradeIcon(dice.GetUnitStatsDiffByLvl(unit.Id, level));
            } else {
                button->ChangeVisibleUpgradeIcon(false);
            }
        } else {
            button->ChangeVisibleUpgradeIcon(false);
            button->Lock();
            button->SetHeroIcon(unit.UpgradeLockIcon);
            // Only the second and third slots have an unlock level in the configuration; a locked
            // unit in any other slot passes -1.
            button->SetLockText(k == 1   ? dice.DiceUnitsConfig->LevelUnlockEpic
                                : k == 2 ? dice.DiceUnitsConfig->LevelUnlockLegendary
                                         : -1);
        }
    }
}

void CubeStatsPanel::UpdateFaces(const Data::DiceConfig& dice, int level, bool can) {
    if (!dice.DiceSidesConfig) {
        return;
    }
    const std::string border = dice.DiceIconsConfig && !dice.DiceIconsConfig->BackgroundBorders.empty()
                                   ? dice.DiceIconsConfig->BackgroundBorders.front()
                                   : std::string();
    for (std::size_t f = 0; f < _upgradeViewers.size(); ++f) {
        UpgradeViewer* viewer = _upgradeViewers[f].Get();
        // A viewer past the die's side count is skipped and keeps whatever it showed before.
        if (viewer == nullptr || static_cast<int>(f) >= dice.SideCount) {
            continue;
        }
        const int face = static_cast<int>(f);
        const Data::DiceUnit* now = dice.GetUnitBySide(level, face);
        // The next level is asked for even at the top one. The flag is false there, so the answer
        // is not shown as a preview.
        const Data::DiceUnit* next = dice.GetUnitBySide(level + 1, face);
        const int count = dice.GetSpawnCount(level, face);
        const std::string icon = now != nullptr ? now->IconOnDice : std::string();
        // The pointers are compared, so this asks whether the face keeps the very same unit and
        // only its count can grow. A count of 1 now and 2 at the next level gives a preview of 1
        // more.
        if (now == next) {
            const int more = dice.GetSpawnCount(level + 1, face) - count;
            if (more > 0 && can) {
                viewer->Show(border, icon, count, more);
            } else {
                viewer->Show(border, icon, count);
            }
        } else if (can && next != nullptr) {
            viewer->Show(border, icon, count, next->NextUnitIcon);
        } else {
            viewer->Show(border, icon, count);
        }
    }
}

// Chooses between three states: the top level, a free offer and the paid button. The first leaves
// early with the upgrade button visible but disabled; in the other two exactly one of the two
// buttons is active.
void CubeStatsPanel::UpdateButtons(const Data::DiceConfig& dice, int level, bool can) {
    engine::ui::Button* upgrade = _upgradeButton.Get();
    if (level >= UpgradeCollaborators::LevelRows(dice)) {
        SetActiveIfSet(_rewardButton.Get(), false);
        SetActiveIfSet(upgrade, true);
        if (upgrade != nullptr) {
            upgrade->SetInteractable(false);
        }
        SetActiveIfSet(_shine.Get(), false);
        _attentionPlaying = false;
        SetTextIfSet(_upgradeButtonText.Get(), "MAX");
        return;
    }
    const bool free = FreeUpgradeOffered(dice);
    SetActiveIfSet(upgrade, !free);
    SetActiveIfSet(_rewardButton.Get(), free);
    if (free) {
        if (CubeRewardUpgradeButton* reward = _rewardButton.Get()) {
            // The type is set before UpdateView so that the refresh already works with this die's
            // value.
            reward->SetAdsType(AdsTypeOf(dice.Id));
            reward->UpdateView();
            reward->ActivateVisualEffects();
        }
        return;
    }
    SetActiveIfSet(_shine.Get(), can);
    if (upgrade != nullptr) {
        upgrade->SetInteractable(can);
    }
    SetTextIfSet(_upgradeButtonText.Get(), "UPGRADE");
    _attentionPlaying = can;
}

void CubeStatsPanel::ShowSwitchButtons() {
    if (_dice == nullptr) {
        return;
    }
    // OwnedDice fills the position of the shown die among the owned ones. A position of -1 hides
    // both arrows.
    int position = -1;
    const std::vector<std::shared_ptr<Data::DiceConfig>> owned =
        _collaborators.OwnedDice(_dice->Id, position);
    const int n = static_cast<int>(owned.size());
    // The arrows do not wrap round. With three owned dice, position 0 has only next, 1 has both
    // and 2 has only previous, which also keeps the indexes below in range.
    const bool prev = n > 1 && position > 0;
    const bool next = position >= 0 && position < n - 1;
    SetActiveIfSet(_prevCubeButton.Get(), prev);
    SetActiveIfSet(_nextCubeButton.Get(), next);
    auto mini = [](const Data::DiceConfig& dice) {
        return dice.DiceIconsConfig ? dice.DiceIconsConfig->MiniIconForSwitchButton : std::string();
    };
    if (prev && _prevCubeIcon.Get() != nullptr) {
        _prevCubeIcon->SetSprite(mini(*owned[static_cast<std::size_t>(position - 1)]));
    }
    if (next && _nextCubeIcon.Get() != nullptr) {
        _nextCubeIcon->SetSprite(mini(*owned[static_cast<std::size_t>(position + 1)]));
    }
}

// Checks everything again instead of relying on the button being disabled, since level and
// experience may have changed since the last redraw.
void CubeStatsPanel::Upgrade() {
    if (_dice == nullptr || !_dice->DiceLevelsConfig || !_collaborators.Owns(_dice->Id) ||
        _collaborators.resourceController == nullptr) {
        return;
    }
    const Data::DiceConfig& dice = *_dice;
    const int level = _collaborators.Level(dice);
    const int cap = dice.GetDiceStatsByLvl(level).ExpCap;
    if (!CanRise(dice, level) || _collaborators.Experience(dice) < cap) {
        return;
    }
    // Pays with the cap of the level being left, so a cap of 20 adds -20. Payment goes before
    // LevelUp because that redraws the panel.
    _collaborators.resourceController->Add(dice.TypeResource(), -cap);
    LevelUp(dice, level);
}

void CubeStatsPanel::RewardUpgrade() {
    // The copy keeps the configuration alive through LevelUp, whose event may lead a listener to
    // show another die and replace _dice.
    std::shared_ptr<Data::DiceConfig> dice = _dice;
    if (dice != nullptr && FreeUpgradeOffered(*dice) && _collaborators.Owns(dice->Id) &&
        AdsTypeOf(dice->Id) != 0) {
        // Recorded before LevelUp, because the redraw inside it asks FreeUpgradeOffered again and
        // would otherwise offer the new level for free as well.
        _diceIdsRewardGeted.push_back(dice->Id);
        LevelUp(*dice, _collaborators.Level(*dice));
        if (CubeRewardUpgradeButton* reward = _rewardButton.Get()) {
            reward->DeactivateVisualEffects();
        }
    }
    // Runs on every path, so the button is disabled even when no upgrade was given.
    if (CubeRewardUpgradeButton* reward = _rewardButton.Get()) {
        reward->ChangeInteractableState(false);
    }
}

// Callers must have checked the conditions and paid. The level is saved first, since UpdateInfo
// reads it back instead of taking it from here.
void CubeStatsPanel::LevelUp(const Data::DiceConfig& dice, int level) {
    if (_collaborators.playerSave != nullptr) {
        _collaborators.playerSave->SetDiceUpgradeLvl(dice.Id, level + 1);
    }
    UpdateInfo();
    // Switching off and on again restarts an effect that is still active from the previous
    // level-up.
    SetActiveIfSet(_upgradeVFX.Get(), false);
    SetActiveIfSet(_upgradeVFX.Get(), true);
    ++_effectsPlayed;
    if (!_levelUpSFX.empty()) {
        if (SoundManager* sounds = SoundManager::Instance()) {
            sounds->PlaySoundOneShot(_levelUpSFX, 1.0f);
        }
    }
    if (GlobalGameEventBus* bus = EventBus()) {
        // Sent last, when the new level is already saved. Listeners have to read the payload as
        // std::int32_t, the exact type it is stored with.
        bus->DispatchEvent(GameEvent::DiceIdleUpgraded, static_cast<std::int32_t>(dice.Id));
    }
}

// Changes only whether the arrows react; whether they are visible is decided by ShowSwitchButtons.
void CubeStatsPanel::ChangeLockStateSwitchArrows(bool interactable) {
    if (_prevCubeButton.Get() != nullptr) {
        _prevCubeButton->SetInteractable(interactable);
    }
    if (_nextCubeButton.Get() != nullptr) {
        _nextCubeButton->SetInteractable(interactable);
    }
}

}  // namespace Velto::Runeclash::UI
