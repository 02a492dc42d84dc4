#pragma once

#include "engine/core/Event.h"

namespace Velto::Runeclash::UI {

// What the spell book's free-skill button needs of its reward timer: whether a free skill is ready, taking
// it (the countdown starts again) and a signal when readiness changes. The timed reward currency of the
// reward buttons stands behind it.
class IFreeSkillTimer {
public:
    virtual ~IFreeSkillTimer() = default;

    virtual bool IsReady() const = 0;
    virtual void Take() = 0;
    virtual engine::Event<>& ReadyChangedEvent() = 0;
};

}  // namespace Velto::Runeclash::UI
