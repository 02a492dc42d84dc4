#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/UI/CardsPanel/CardCell.h"
#include "game/UI/CardsPanel/StatsViewers/CardStatsViewer.h"

namespace Velto::Runeclash::UI {

// The body of a new-die card: one icon per unit of the die (faded while locked at the die's level) and a
// cell with the die's present background and its preview.
class CardHeroViewer final : public CardStatsViewer {
public:
    CardHeroViewer() { _type = Velto::UpgradeType::Dice; }

    // Authored.
    std::vector<engine::Ref<engine::ui::Image>> _cubeUnitIcons;
    glm::vec4 _unitIconFadeColor{1.0f, 1.0f, 1.0f, 0.25f};
    engine::Ref<CardCell> _cell;

    void Show(const Velto::DiceUpgradeConfigBase& upgrade, const Data::DiceConfig* dice) override;
};

}  // namespace Velto::Runeclash::UI
