#pragma once

#include <string>

#include "engine/di/Args.h"
#include "game/Saves/Repositories/ISkillCatalogueCheck.h"

namespace Velto::Velto_Runeclash::Skills {

class SkillBuyCounter;
class SkillCollectionConfig;
class SkillCostGetter;

// The skills record's check against the catalogue and the purchase prices; set on the record before the
// profile loads, so that skills the catalogue no longer has are refunded with the rest of the load.
class SkillCatalogueCheck : public Runeclash::Saves::Repositories::ISkillCatalogueCheck {
public:
    using Inject = engine::di::Args<SkillCollectionConfig*, SkillCostGetter*, SkillBuyCounter*>;

    // Throws ArgumentNullException naming "spellCollectionConfig", "skillCostGetter" or "skillBuyCounter".
    SkillCatalogueCheck(SkillCollectionConfig* spellCollectionConfig, SkillCostGetter* skillCostGetter,
                        SkillBuyCounter* skillBuyCounter);

    bool HasSkill(const std::string& id) override;
    // The level is clamped to 0..5, so a damaged level neither loops long nor overflows.
    int GetRefund(int level) override;

private:
    SkillCollectionConfig* _spellCollectionConfig;
    SkillCostGetter* _skillCostGetter;
    SkillBuyCounter* _skillBuyCounter;
};

}  // namespace Velto::Velto_Runeclash::Skills
