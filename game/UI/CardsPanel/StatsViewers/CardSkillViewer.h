#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Skills/SkillBookSlotConfig.h"
#include "game/UI/CardsPanel/CardCell.h"
#include "game/UI/CardsPanel/StatsViewers/CardStatsViewer.h"

namespace Velto::Runeclash::UI {

// The body of a skill card: the skill's name, its description, the border of its category and a cell with
// its round icon.
class CardSkillViewer final : public CardStatsViewer {
public:
    CardSkillViewer() { _type = Velto::UpgradeType::Skill; }

    // Authored.
    engine::Ref<engine::ui::Text> _skillNameText;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::Image> _border;
    engine::Ref<CardCell> _cell;
    const Velto_Runeclash::Skills::SkillBookSlotConfig* _slotConfig = nullptr;  // the panel's, outlives it

    void Show(const Velto::DiceUpgradeConfigBase& upgrade, const Data::DiceConfig* dice) override;
};

}  // namespace Velto::Runeclash::UI
