#pragma once

namespace Velto::Velto_Runeclash::Skills {

// The number of gem purchases of skills, as the save keeps it.
class ISkillBuyCountSaver {
public:
    virtual ~ISkillBuyCountSaver() = default;

    virtual int LoadSkillBuyCount() = 0;
    virtual void SaveSkillBuyCount(int countBuy) = 0;
};

}  // namespace Velto::Velto_Runeclash::Skills
