#pragma once

#include <memory>

#include "engine/di/Args.h"
#include "game/Skills/ISkill.h"

namespace Velto::Velto_Runeclash::Skills {

class ICurrency;
class OpenSkillManager;
class SkillBuyCounter;
class SkillCostGetter;
class SkillRandomizer;

// Skills for gems, and the free skill of the spell book.
class SkillBuyer {
public:
    using Inject =
        engine::di::Args<ICurrency*, SkillRandomizer*, OpenSkillManager*, SkillCostGetter*, SkillBuyCounter*>;

    // Throws ArgumentNullException naming "currency", "spellRandomizer", "spellManager", "skillCostGetter" or
    // "skillBuyCounter".
    SkillBuyer(ICurrency* currency, SkillRandomizer* spellRandomizer, OpenSkillManager* spellManager,
               SkillCostGetter* skillCostGetter, SkillBuyCounter* skillBuyCounter);

    // The gems cover the next purchase's price.
    bool CanBuy();
    // A purchase: the skill is drawn first, so that a draw finding nothing leaves the gems and the count as
    // they were (false, no skill); then the price is paid, the count saved and the skill gained.
    bool TryBuy(std::shared_ptr<ISkill>& spell);
    // A drawn skill gained without cost or count; none when nothing can be drawn.
    std::shared_ptr<ISkill> GetFreeSkill();

private:
    ICurrency* _currency;
    SkillRandomizer* _spellRandomizer;
    OpenSkillManager* _spellManager;
    SkillCostGetter* _skillCostGetter;
    SkillBuyCounter* _skillBuyCounter;
};

}  // namespace Velto::Velto_Runeclash::Skills
