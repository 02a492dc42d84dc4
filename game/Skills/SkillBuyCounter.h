#pragma once

#include "engine/di/Args.h"
#include "game/Skills/Save/ISkillBuyCountSaver.h"

namespace Velto::Velto_Runeclash::Skills {

// How many skills were bought with gems (free skills and packs do not count).
class SkillBuyCounter {
public:
    using Inject = engine::di::Args<ISkillBuyCountSaver*>;

    // Throws ArgumentNullException("spellBuyCountSaver") when the saver is missing.
    explicit SkillBuyCounter(ISkillBuyCountSaver* spellBuyCountSaver);

    // Read from the saver while the cached count is 0.
    int GetCount();
    // One purchase more, saved at once; counts on from GetCount, never from an unread 0.
    void Increase();

private:
    ISkillBuyCountSaver* _spellBuyCountSaver;
    int _countBuy = 0;
};

}  // namespace Velto::Velto_Runeclash::Skills
