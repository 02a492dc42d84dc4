/*
 * Caches the saver's purchase count and takes 0 as not yet read, so GetCount asks the saver again
 * until the count is above 0.
 */
#include "game/Skills/SkillBuyCounter.h"

#include "engine/di/ArgumentNullException.h"

namespace Velto::Velto_Runeclash::Skills {

SkillBuyCounter::SkillBuyCounter(ISkillBuyCountSaver* spellBuyCountSaver)
    : _spellBuyCountSaver(spellBuyCountSaver) {
    if (spellBuyCountSaver == nullptr) {
        throw engine::di::ArgumentNullException("spellBuyCountSaver");
    }
}

int SkillBuyCounter::GetCount() {
    if (_countBuy == 0) {
        _countBuy = _spellBuyCountSaver->LoadSkillBuyCount();
    }
    return _countBuy;
}

void SkillBuyCounter::Increase() {
    // A stored 4 is read first, then 5 is cached and saved.
    _countBuy = GetCount() + 1;
    _spellBuyCountSaver->SaveSkillBuyCount(_countBuy);
}

}  // namespace Velto::Velto_Runeclash::Skills
