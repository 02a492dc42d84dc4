#pragma once

#include "engine/core/Event.h"

namespace Velto::Velto_Runeclash::Skills {

// Whether the player has opened a skill; a skill opens at most once.
class ISkillOpen {
public:
    virtual ~ISkillOpen() = default;

    virtual bool IsOpen() const = 0;
    virtual engine::Event<>& OpenedEvent() = 0;
    virtual void Open() = 0;
};

}  // namespace Velto::Velto_Runeclash::Skills
