/*
 * Fills the name, description, border and icon of a skill card, each on its own, so a missing
 * element is skipped and the others are still drawn. The values come from the picked skill; when
 * the upgrade is of another type or holds no skill, its own title, description and first icon
 * stand in, with the border of the General category.
 */
#include "game/UI/CardsPanel/StatsViewers/CardSkillViewer.h"

#include <algorithm>
#include <string>

#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/Skills/ISkill.h"

namespace Velto::Runeclash::UI {

void CardSkillViewer::Show(const Velto::DiceUpgradeConfigBase& upgrade, const Data::DiceConfig* /*dice*/) {
    const auto* card = dynamic_cast<const Velto::SkillUpgradeCardConfig*>(&upgrade);
    const Velto_Runeclash::Skills::ISkill* skill = card != nullptr ? card->PickedSkill.get() : nullptr;
    // The skill's name and its first stat's description at its current level (plain: the text element
    // draws no colour tags).
    if (engine::ui::Text* name = _skillNameText.Get()) {
        name->SetText(skill != nullptr ? skill->SkillConfig().SpellName() : upgrade.Tittle());
    }
    if (engine::ui::Text* description = _descriptionText.Get()) {
        std::string text = upgrade.Description;
        if (skill != nullptr && !skill->SkillConfig().GetStats().empty()) {
            // The stat is asked for the level minus one, floored at zero: level 3 passes 2, while
            // levels 1 and 0 both pass 0.
            text = skill->SkillConfig().GetStats().front().GetDescription(std::max(skill->Level() - 1, 0),
                                                                          false, false);
        }
        description->SetText(text);
    }
    if (engine::ui::Image* border = _border.Get(); border != nullptr && _slotConfig != nullptr) {
        border->SetSprite(_slotConfig
                              ->GetSprites(skill != nullptr
                                               ? skill->SkillConfig().SpellCategoryType()
                                               : Velto_Runeclash::Skills::SkillCategoryType::General)
                              .CircleBorder);
    }
    if (CardCell* cell = _cell.Get()) {
        // The emptiness test must come before front(), which is undefined on an empty vector.
        const std::string icon = skill != nullptr        ? skill->SkillConfig().CircleIcon()
                                 : upgrade.Icons.empty() ? std::string()
                                                         : upgrade.Icons.front();
        cell->Set(icon, std::string());
    }
}

}  // namespace Velto::Runeclash::UI
