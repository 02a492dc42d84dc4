#include "game/UI/CardsPanel/StatsViewers/CardSkillViewer.h"

#include <string>

#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/Skills/ISkill.h"

namespace Velto::Runeclash::UI {

void CardSkillViewer::Show(const Velto::DiceUpgradeConfigBase& upgrade, const Data::DiceConfig* /*dice*/) {
    const auto* card = dynamic_cast<const Velto::SkillUpgradeCardConfig*>(&upgrade);
    const Velto_Runeclash::Skills::ISkill* skill = card != nullptr ? card->PickedSkill.get() : nullptr;
    // Skills carry no display name or round icon yet: the card shows the skill's id and the card's own text
    // and first icon.
    if (engine::ui::Text* name = _skillNameText.Get()) {
        name->SetText(skill != nullptr ? skill->UId() : upgrade.Tittle());
    }
    if (engine::ui::Text* description = _descriptionText.Get()) {
        description->SetText(upgrade.Description);
    }
    if (engine::ui::Image* border = _border.Get(); border != nullptr && _slotConfig != nullptr) {
        border->SetSprite(_slotConfig
                              ->GetSprites(skill != nullptr
                                               ? skill->SkillConfig().SpellCategoryType()
                                               : Velto_Runeclash::Skills::SkillCategoryType::General)
                              .CircleBorder);
    }
    if (CardCell* cell = _cell.Get()) {
        cell->Set(upgrade.Icons.empty() ? std::string() : upgrade.Icons.front(), std::string());
    }
}

}  // namespace Velto::Runeclash::UI
