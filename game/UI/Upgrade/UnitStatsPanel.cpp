/*
 * Fills the page of one unit of a die and steps through the units unlocked at the die's level.
 * ShowPanel picks die and unit, shows the panel and calls UpdateInfo, which reads the level afresh
 * for texts, statistics, model, arrows and dots. The arrow buttons go back through ShowPanel with
 * a neighbouring index. _currentUnitIndex counts in the die's full unit list, while arrows and
 * dots count positions among the unlocked units, so the two must not be mixed.
 */
#include "game/UI/Upgrade/UnitStatsPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Data/PlayerSave.h"

namespace Velto::Runeclash::UI {

void UnitStatsPanel::Awake() {
    BasePanel::Awake();
    if (_listening) {
        return;
    }
    _listening = true;
    if (_prevUnitButton.Get() != nullptr) {
        _prevHandler = _prevUnitButton->onClick().AddListener([this] { ShowPrevUnit(); });
    }
    if (_nextUnitButton.Get() != nullptr) {
        _nextHandler = _nextUnitButton->onClick().AddListener([this] { ShowNextUnit(); });
    }
    for (const auto& button : _backButtons) {
        // A missing button still stores a 0, which keeps the handlers at the same indices as their
        // buttons for OnDestroy.
        _backHandlers.push_back(button.Get() == nullptr ? 0 : button->onClick().AddListener([this] {
            BackButtonClicked.Invoke();
        }));
    }
}

void UnitStatsPanel::OnDestroy() {
    if (!_listening) {
        return;
    }
    _listening = false;
    if (_prevUnitButton.Get() != nullptr) {
        _prevUnitButton->onClick().RemoveListener(_prevHandler);
    }
    if (_nextUnitButton.Get() != nullptr) {
        _nextUnitButton->onClick().RemoveListener(_nextHandler);
    }
    for (std::size_t i = 0; i < _backButtons.size() && i < _backHandlers.size(); ++i) {
        if (engine::ui::Button* button = _backButtons[i].Get()) {
            button->onClick().RemoveListener(_backHandlers[i]);
        }
    }
    _backHandlers.clear();
}

void UnitStatsPanel::ShowPanel(int diceId, int currentUnitIndex) {
    _dice = _collaborators.diceConfigsController != nullptr
                ? _collaborators.diceConfigsController->GetCurrentDiceConfigById(diceId)
                : nullptr;
    const int units = _dice != nullptr && _dice->DiceUnitsConfig
                          ? static_cast<int>(_dice->DiceUnitsConfig->Units.size())
                          : 0;
    // Only the range is checked, not whether the unit is unlocked: with 3 units, -1 and 3 both
    // become 0.
    _currentUnitIndex = currentUnitIndex >= 0 && currentUnitIndex < units ? currentUnitIndex : 0;
    Show();
    // Without a die this returns early, so the panel is shown with whatever its widgets held
    // before.
    UpdateInfo();
}

// Reads _dice and its units configuration unchecked, so callers test both first. The indices come
// out ascending, which lets the arrows take neighbours in the result.
std::vector<int> UnitStatsPanel::UnlockedUnits(int level) const {
    std::vector<int> unlocked;
    const auto& units = _dice->DiceUnitsConfig->Units;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (_dice->IsUnitUnlocked(units[i].Id, level)) {
            unlocked.push_back(static_cast<int>(i));
        }
    }
    return unlocked;
}

void UnitStatsPanel::UpdateInfo() {
    if (_dice == nullptr || !_dice->DiceUnitsConfig || _dice->DiceUnitsConfig->Units.empty()) {
        return;
    }
    const Data::DiceConfig& dice = *_dice;
    // 1
    const int level = _collaborators.Level(dice);
    const Data::DiceUnit& unit = dice.DiceUnitsConfig->Units[static_cast<std::size_t>(_currentUnitIndex)];
    // 2
    const Data::UnitStats stats = dice.GetUnitStatsByLvl(unit.Id, level);
    // The change to the next level, which the rows add to the present value: 120 with a change of
    // 30 gives "150.0" as the next value.
    const Data::UnitStats diff = dice.GetUnitStatsDiffByLvl(unit.Id, level, level + 1);
    // 3
    if (_weaponIcon.Get() != nullptr) {
        _weaponIcon->SetSprite(unit.WeaponButtonIcon);
    }
    if (_unitName.Get() != nullptr) {
        _unitName->SetText(unit.UnitName);
    }
    if (_unitDescription.Get() != nullptr) {
        _unitDescription->SetText(unit.UnitDescription);
    }
    // 4
    for (const auto& row : _unitStatViewers) {
        if (UnitStatViewer* viewer = row.Get()) {
            viewer->Show(StatOf(stats, viewer->Type()), StatOf(diff, viewer->Type()));
        }
    }
    // 5
    if (_rawUnitView.Get() != nullptr) {
        // The era index counts from 0 and the models from 1, so index 0, also used without a save,
        // asks for era 1.
        const int era =
            _collaborators.playerSave != nullptr ? _collaborators.playerSave->GetIndexEnvironmentView() : 0;
        _rawUnitView->Show(dice.Id, _currentUnitIndex, era + 1);
    }
    // 6 (each dot's own sprite is taken before its first change)
    if (_activeIndicatorSprites.size() != _diceIndicators.size()) {
        _activeIndicatorSprites.clear();
        for (const auto& dot : _diceIndicators) {
            _activeIndicatorSprites.push_back(dot.Get() != nullptr ? dot->sprite() : std::string());
        }
    }
    const std::vector<int> unlocked = UnlockedUnits(level);
    const int n = static_cast<int>(unlocked.size());
    const auto found = std::find(unlocked.begin(), unlocked.end(), _currentUnitIndex);
    // A current unit that is still locked is not found and counts as position 0, which lights the
    // first dot.
    const int a = found != unlocked.end() ? static_cast<int>(found - unlocked.begin()) : 0;
    if (_prevUnitButton.Get() != nullptr) {
        // With units 0, 2 and 3 unlocked and unit 2 current, a is 1 and n is 3, so both arrows
        // show. With none unlocked both are hidden.
        _prevUnitButton->gameObject().SetActive(n > 1 && a > 0);
    }
    if (_nextUnitButton.Get() != nullptr) {
        _nextUnitButton->gameObject().SetActive(a < n - 1);
    }
    for (std::size_t i = 0; i < _diceIndicators.size(); ++i) {
        engine::ui::Image* dot = _diceIndicators[i].Get();
        if (dot == nullptr) {
            continue;
        }
        dot->gameObject().SetActive(static_cast<int>(i) < n);
        dot->SetSprite(static_cast<int>(i) == a && i < _activeIndicatorSprites.size()
                           ? _activeIndicatorSprites[i]
                           : _notActiveIndicatorSprite);
    }
}

void UnitStatsPanel::ShowPrevUnit() {
    if (_dice == nullptr || !_dice->DiceUnitsConfig) {
        return;
    }
    const std::vector<int> unlocked = UnlockedUnits(_collaborators.Level(*_dice));
    const auto found = std::find(unlocked.begin(), unlocked.end(), _currentUnitIndex);
    // From unit 2 with 0, 2 and 3 unlocked this goes to 0, passing over the locked 1. A locked
    // current unit has no neighbours here, so the press does nothing.
    if (found != unlocked.end() && found != unlocked.begin()) {
        ShowPanel(_dice->Id, *(found - 1));
    }
}

void UnitStatsPanel::ShowNextUnit() {
    if (_dice == nullptr || !_dice->DiceUnitsConfig) {
        return;
    }
    const std::vector<int> unlocked = UnlockedUnits(_collaborators.Level(*_dice));
    const auto found = std::find(unlocked.begin(), unlocked.end(), _currentUnitIndex);
    // The test against the end comes first because stepping past the end iterator is undefined.
    if (found != unlocked.end() && found + 1 != unlocked.end()) {
        ShowPanel(_dice->Id, *(found + 1));
    }
}

}  // namespace Velto::Runeclash::UI
