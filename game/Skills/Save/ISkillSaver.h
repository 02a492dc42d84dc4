#pragma once

#include <vector>

#include "game/Saves/Data/SkillSaveData.h"

namespace Velto::Velto_Runeclash::Skills {

// The opened skills as the save keeps them.
class ISkillSaver {
public:
    virtual ~ISkillSaver() = default;

    virtual std::vector<SkillSaveData> LoadSkills() = 0;
    virtual void SaveSkills(const std::vector<SkillSaveData>& skills) = 0;
};

}  // namespace Velto::Velto_Runeclash::Skills
