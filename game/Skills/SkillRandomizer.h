#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/di/Args.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/RandomSkillOrderConfig.h"

namespace Velto {
class DiceConfigsController;
}
namespace Velto::Runeclash::Data {
class IOpenDiceChecker;
}

namespace Velto::Velto_Runeclash::Skills {

class OpenSkillManager;
class SkillManager;

// Which skill a purchase or a free reward brings: the scripted order first, then a draw weighted by level.
// Its generator is seeded from the world's seed (its own stream), so a run's draws repeat with the seed.
class SkillRandomizer {
public:
    // Unread; kept with the draw's other settings.
    static constexpr int TRY_ROLL_COUNT = 5;

    using Inject = engine::di::Args<SkillManager*, OpenSkillManager*, RandomSkillOrderConfig*,
                                    Runeclash::Data::IOpenDiceChecker*, DiceConfigsController*>;

    // Throws ArgumentNullException naming "spellManager", "openSkillManager", "randomSkillOrderConfig",
    // "openDiceChecker" or "diceConfigsController".
    SkillRandomizer(SkillManager* spellManager, OpenSkillManager* openSkillManager,
                    RandomSkillOrderConfig* randomSkillOrderConfig,
                    Runeclash::Data::IOpenDiceChecker* openDiceChecker,
                    DiceConfigsController* diceConfigsController);

    // The next scripted skill that is registered, closed and may open; else a skill of the level drawn by
    // weight. None when nothing can be drawn.
    std::shared_ptr<ISkill> GetRandomSpell();
    // Every skill that may still be drawn, lowest level first.
    std::vector<std::shared_ptr<ISkill>> GetSkillListWithSelectedRarity() const;
    // A General skill may; a coloured one while the player owns the first die of its colour; Orange never.
    bool CanOpen(const ISkill& skill) const;

    // Tests: the next level draws take these r (in [0, total weight]) instead of the generator's.
    void SetNextDraws(std::vector<float> draws) { _nextDraws.assign(draws.begin(), draws.end()); }

private:
    std::vector<std::shared_ptr<ISkill>> Candidates() const;
    float DrawWeight(float total);

    SkillManager* _skillManager;
    OpenSkillManager* _openSkillManager;
    RandomSkillOrderConfig* _randomSkillOrderConfig;
    Runeclash::Data::IOpenDiceChecker* _openDiceChecker;
    DiceConfigsController* _diceConfigsController;
    std::map<int, std::vector<std::shared_ptr<ISkill>>> _skillsByRarity;
    engine::Random _random;
    std::deque<float> _nextDraws;
};

}  // namespace Velto::Velto_Runeclash::Skills
