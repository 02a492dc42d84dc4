/*
 * Draws the body of a new-die card from the die's configuration, its level in the profile and the
 * board. Show clears the unit icons, lights one per unit, then fills the cell and hands its raw
 * image to the board for the preview. Without a die it stops after the clearing, and without a
 * cell it stops after the icons. With no profile the level counts as 1.
 */
#include "game/UI/CardsPanel/StatsViewers/CardHeroViewer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Data/PlayerSave.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"

namespace Velto::Runeclash::UI {

namespace {

// Clamps the index into the list: with three names, 5 gives the third and -1 the first. The
// fallback is static because the function returns a reference.
const std::string& At(const std::vector<std::string>& names, int index) {
    static const std::string none;
    if (names.empty()) {
        return none;
    }
    return names[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(names.size()) - 1))];
}

}  // namespace

void CardHeroViewer::Show(const Velto::DiceUpgradeConfigBase& upgrade, const Data::DiceConfig* dice) {
    // Hiding all icons first keeps those beyond this die's unit count from lingering after an
    // earlier card.
    for (const auto& icon : _cubeUnitIcons) {
        if (engine::ui::Image* image = icon.Get()) {
            image->gameObject().SetActive(false);
        }
    }
    if (dice == nullptr) {
        return;
    }
    const int level = PlayerSave() != nullptr ? PlayerSave()->GetDiceUpgradeLvl(dice->Id) : 1;
    static const std::vector<std::string> noIcons;
    const std::vector<std::string>& unitIcons =
        dice->DiceIconsConfig ? dice->DiceIconsConfig->UnitIcons : noIcons;
    if (dice->DiceUnitsConfig) {
        const auto& units = dice->DiceUnitsConfig->Units;
        for (std::size_t i = 0; i < units.size() && i < _cubeUnitIcons.size(); ++i) {
            engine::ui::Image* image = _cubeUnitIcons[i].Get();
            if (image == nullptr) {
                continue;
            }
            image->gameObject().SetActive(true);
            image->SetSprite(At(unitIcons, static_cast<int>(i)));
            image->SetColor(dice->IsUnitUnlocked(units[i].Id, level) ? glm::vec4(1.0f) : _unitIconFadeColor);
        }
    }
    CardCell* cell = _cell.Get();
    if (cell == nullptr) {
        return;
    }
    const std::vector<std::string>& presents =
        dice->DiceIconsConfig ? dice->DiceIconsConfig->BackgroundPresents : noIcons;
    cell->Set(At(presents, dice->GetBestUnlockUnitsIndex(level)), std::string());
    if (RawCubeImage* raw = cell->RawImage()) {
        // Without a board there is nothing to draw the preview, so the raw image is switched off.
        raw->gameObject().SetActive(Board() != nullptr);
        if (Board() != nullptr) {
            Board()->ShowRawCube(*dice, *raw, cell->RenderTexture(), &upgrade);
        }
    }
}

}  // namespace Velto::Runeclash::UI
