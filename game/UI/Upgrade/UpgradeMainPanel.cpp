/*
 * Fills the scrolling list of dice and places the locked section under it. Tile i, locked slot i
 * and the die at index i belong together throughout. Init has to come first: it stores the
 * collaborators, checks the list sizes, hooks the tile clicks and fills the locked slots.
 * UpdateStats can then run at each showing to switch the tiles on or off by ownership, count the
 * owned dice and move the locked section to match.
 */
#include "game/UI/Upgrade/UpgradeMainPanel.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/Configs/GameBalance.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/UI/Upgrade/CubeStatsPanel.h"

namespace Velto::Runeclash::UI {

// The result indexes the two position arrays, so it has to stay within 0 and kSectionPositions -
// 1. For example 3 tiles give 0, 4 give 1, 9 give 2 and 10 give 3.
int UpgradeMainPanel::SectionPosition(int ownedTiles) {
    if (ownedTiles <= 3) {
        return 0;
    }
    if (ownedTiles <= 6) {
        return 1;
    }
    return ownedTiles <= 9 ? 2 : 3;
}

void UpgradeMainPanel::Init(const UpgradeCollaborators& collaborators, CubeStatsPanel* cubeStatsPanel) {
    _collaborators = collaborators;
    _cubeStatsPanel = cubeStatsPanel;
    const int count = _collaborators.DiceCount();
    if (static_cast<int>(_unlockCubes.size()) < count || static_cast<int>(_lockCubes.size()) < count) {
        throw std::logic_error("The upgrade list has " + std::to_string(_unlockCubes.size()) + " tiles and " +
                               std::to_string(_lockCubes.size()) + " locked slots for " +
                               std::to_string(count) + " dice");
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        CubeView* tile = _unlockCubes[i].Get();
        if (tile == nullptr) {
            continue;
        }
        tile->Init(collaborators);
        tile->ShowUnlockPart();
        tile->HideLockPart();
        // Handler ids sit at their tile's index so that OnDestroy can pair them again; a null tile
        // leaves a 0, which means nothing is hooked there.
        if (_clickHandlers.size() <= i) {
            _clickHandlers.resize(i + 1, 0);
        }
        // A second Init keeps the existing subscription, so one click is not reported twice. The
        // handler captures this panel, which is why OnDestroy has to remove it.
        if (_clickHandlers[i] == 0) {
            _clickHandlers[i] = tile->ButtonClicked.Add([this](CubeView* view) {
                if (_collaborators.resultOwnersContainer != nullptr) {
                    _collaborators.resultOwnersContainer->HideRawCubes();
                }
                CubeButtonClicked.Invoke(view);
            });
        }
    }
    for (std::size_t i = 0; i < _lockCubes.size(); ++i) {
        CubeView* slot = _lockCubes[i].Get();
        if (slot == nullptr) {
            continue;
        }
        slot->Init(collaborators);
        slot->HideUnlockPart();
        // Slots past the last die get a null die but still show their lock part.
        auto dice = static_cast<int>(i) < count ? _collaborators.DiceAt(static_cast<int>(i)) : nullptr;
        slot->SetDice(dice);
        slot->ShowLockPart();
        if (dice != nullptr && slot->_targetLevelText.Get() != nullptr && _collaborators.balance != nullptr) {
            int available = 0;
            for (const auto& entry : _collaborators.balance->DiceIds) {
                if (entry.Id == dice->Id) {
                    // The loop runs to the end, so with duplicate ids the last entry decides.
                    available = entry.AvailableAfterLevel;
                }
            }
            slot->_targetLevelText->SetText(std::to_string(available - 1));
        }
    }
}

void UpgradeMainPanel::OnDestroy() {
    for (std::size_t i = 0; i < _clickHandlers.size() && i < _unlockCubes.size(); ++i) {
        if (CubeView* tile = _unlockCubes[i].Get(); tile != nullptr && _clickHandlers[i] != 0) {
            tile->ButtonClicked.Remove(_clickHandlers[i]);
        }
    }
    _clickHandlers.clear();
}

void UpgradeMainPanel::UpdateStats() {
    if (engine::ui::ScrollRect* scroll = _scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    int shown = 0;
    const int count = _collaborators.DiceCount();
    for (int i = 0; i < count && i < static_cast<int>(_unlockCubes.size()); ++i) {
        auto dice = _collaborators.DiceAt(i);
        CubeView* tile = _unlockCubes[static_cast<std::size_t>(i)].Get();
        if (dice != nullptr && _collaborators.Owns(dice->Id)) {
            ShowTile(static_cast<std::size_t>(i), std::move(dice));
            // Counts owned dice, which is what picks the section position below, even where the
            // tile reference is null and ShowTile returns early.
            ++shown;
        } else if (tile != nullptr) {
            tile->gameObject().SetActive(false);
        }
    }
    _sectionPosition = SectionPosition(shown);
    const auto index = static_cast<std::size_t>(_sectionPosition);
    if (_lockCubesContainer.Get() != nullptr) {
        _lockCubesContainer->SetAnchoredPosition(_lockCubesTargetPositions[index]);
    }
    if (_lockCubesTittle.Get() != nullptr) {
        _lockCubesTittle->SetAnchoredPosition(_lockCubesTittlePositions[index]);
    }
}

void UpgradeMainPanel::ShowTile(std::size_t index, std::shared_ptr<Data::DiceConfig> dice) {
    CubeView* tile = _unlockCubes[index].Get();
    if (tile == nullptr) {
        return;
    }
    tile->SetDice(dice);
    tile->gameObject().SetActive(true);
    tile->UpdateUnlockState();
    // The mark is cleared first and raised below only if the offer still stands, so a refreshed
    // tile does not keep an old one.
    tile->ShowRewardIndicator(false);
    if (index < _lockCubes.size() && _lockCubes[index].Get() != nullptr) {
        _lockCubes[index]->gameObject().SetActive(false);
    }
    // No mark appears until SetCanRewardUpgrade has been called once; the flag is not lowered
    // again. The die is dereferenced here, so it must not be moved into SetDice above.
    if (_isCanRewardUpgrade && _cubeStatsPanel != nullptr && _cubeStatsPanel->FreeUpgradeOffered(*dice)) {
        tile->ShowRewardIndicator(true);
    }
}

void UpgradeMainPanel::ChangeScrollLockState(bool locked) {
    if (engine::ui::ScrollRect* scroll = _scrollRect.Get()) {
        scroll->SetVertical(!locked);
    }
}

void UpgradeMainPanel::ChangeLockStateCubeView(bool interactable, int exceptionIndex) {
    for (std::size_t i = 0; i < _unlockCubes.size(); ++i) {
        // The excepted tile keeps whatever state it had. An index that matches no tile, such as
        // -1, makes the change apply to the whole list.
        if (static_cast<int>(i) == exceptionIndex) {
            continue;
        }
        if (CubeView* tile = _unlockCubes[i].Get()) {
            tile->ChangeInteractable(interactable);
        }
    }
}

}  // namespace Velto::Runeclash::UI
