#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Args.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/Save/ISkillSaver.h"

namespace engine::services {
class IAnalyticsService;
}
namespace Velto::Runeclash::Data {
class PlayerSave;
}

namespace Velto::Velto_Runeclash::Skills {

class LevelSkillManager;
class SkillManager;

// The skills the player has opened, in opening order: read from the saved entries on first use, changed only
// by gains, each saved at once.
class OpenSkillManager {
public:
    using Inject = engine::di::Args<ISkillSaver*, LevelSkillManager*, SkillManager*,
                                    Runeclash::Data::PlayerSave*, engine::services::IAnalyticsService*>;

    // Throws ArgumentNullException naming "openSpellSaver", "levelSpellManager", "spellManager",
    // "playerSave" or "analyticsService".
    OpenSkillManager(ISkillSaver* openSpellSaver, LevelSkillManager* levelSpellManager,
                     SkillManager* spellManager, Runeclash::Data::PlayerSave* playerSave,
                     engine::services::IAnalyticsService* analyticsService);

    // A gain: a closed skill opens at level 1 (saved, then OpenSkillChangedEvent), an open one gains a level;
    // either is reported as the "SkillBuyBook" design event. A skill at the highest level is left as it is
    // and reported nowhere. Throws ArgumentNullException("skill") for none.
    void AddOpenSkill(ISkill* skill);
    bool HasOpenSkill(const std::string& id);
    bool HasOpenSkill(const SkillConfigBase& config) { return HasOpenSkill(config.UId()); }
    // The open skills in opening order, looked up in the registry (an id it lacks is passed over).
    std::vector<std::shared_ptr<ISkill>> GetOpenSkills();

    // Raised after a skill has opened (not on a level gain).
    engine::Event<>& OpenSkillChangedEvent() { return _openSkillChangedEvent; }

    // Tests of the offers: from now on GetOpenSkills gives these skills instead.
    void SetOpenSkills(std::vector<std::shared_ptr<ISkill>> skills) { _givenOpenSkills = std::move(skills); }

private:
    std::vector<std::string>& OpenSkills();
    void SaveOpenSkills();

    ISkillSaver* _spellSaver;
    LevelSkillManager* _levelSkillManager;
    SkillManager* _spellManager;
    Runeclash::Data::PlayerSave* _playerSave;
    engine::services::IAnalyticsService* _analyticsService;
    std::optional<std::vector<std::string>> _openSkills;
    std::optional<std::vector<std::shared_ptr<ISkill>>> _givenOpenSkills;
    engine::Event<> _openSkillChangedEvent;
};

}  // namespace Velto::Velto_Runeclash::Skills
