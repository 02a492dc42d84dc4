/*
 * Hands out randomly drawn skills, either for a price that follows the purchase count or for free.
 * CanBuy and TryBuy work out the price from the same counter and cost getter, so the count must
 * not move between check and payment. Both ways open the skill through AddOpenSkill, but only a
 * paid one raises the count.
 */
#include "game/Skills/SkillBuyer.h"

#include "engine/di/ArgumentNullException.h"
#include "game/Skills/Currency/ICurrency.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillCostGetter.h"
#include "game/Skills/SkillRandomizer.h"

namespace Velto::Velto_Runeclash::Skills {

SkillBuyer::SkillBuyer(ICurrency* currency, SkillRandomizer* spellRandomizer, OpenSkillManager* spellManager,
                       SkillCostGetter* skillCostGetter, SkillBuyCounter* skillBuyCounter)
    : _currency(currency),
      _spellRandomizer(spellRandomizer),
      _spellManager(spellManager),
      _skillCostGetter(skillCostGetter),
      _skillBuyCounter(skillBuyCounter) {
    if (currency == nullptr) {
        throw engine::di::ArgumentNullException("currency");
    }
    if (spellRandomizer == nullptr) {
        throw engine::di::ArgumentNullException("spellRandomizer");
    }
    if (spellManager == nullptr) {
        throw engine::di::ArgumentNullException("spellManager");
    }
    if (skillCostGetter == nullptr) {
        throw engine::di::ArgumentNullException("skillCostGetter");
    }
    if (skillBuyCounter == nullptr) {
        throw engine::di::ArgumentNullException("skillBuyCounter");
    }
}

bool SkillBuyer::CanBuy() {
    return _currency->Have(_skillCostGetter->GetCost(_skillBuyCounter->GetCount()));
}

bool SkillBuyer::TryBuy(std::shared_ptr<ISkill>& spell) {
    // Cleared first, so a failed purchase never leaves the caller's earlier skill in place.
    spell = nullptr;
    if (!CanBuy()) {
        return false;
    }
    std::shared_ptr<ISkill> drawn = _spellRandomizer->GetRandomSpell();
    if (drawn == nullptr) {
        return false;
    }
    // Must come before Increase: at count 3 this charges GetCost(3), the price CanBuy checked, not
    // GetCost(4).
    _currency->Reduce(_skillCostGetter->GetCost(_skillBuyCounter->GetCount()));
    _skillBuyCounter->Increase();
    // Has to precede the move below, which leaves drawn empty.
    _spellManager->AddOpenSkill(drawn.get());
    spell = std::move(drawn);
    return true;
}

// The next purchase keeps its price, since the counter is not touched.
std::shared_ptr<ISkill> SkillBuyer::GetFreeSkill() {
    std::shared_ptr<ISkill> drawn = _spellRandomizer->GetRandomSpell();
    if (drawn != nullptr) {
        _spellManager->AddOpenSkill(drawn.get());
    }
    return drawn;
}

}  // namespace Velto::Velto_Runeclash::Skills
