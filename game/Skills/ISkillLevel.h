#pragma once

#include "engine/core/Event.h"

namespace Velto::Velto_Runeclash::Skills {

// A skill's level: 0 while closed, 1 to 5 once opened.
class ISkillLevel {
public:
    virtual ~ISkillLevel() = default;

    virtual int Level() const = 0;
    virtual void IncreaseLevel() = 0;
    virtual engine::Event<>& LevelIncreasedEvent() = 0;
};

}  // namespace Velto::Velto_Runeclash::Skills
