#pragma once

#include <string>

#include "game/Plugins/Utility/EventBusBase.h"
#include "game/Utils/GameEvent.h"

namespace Velto {

// The one bus of the application, built by the project container and injected wherever round events are sent
// or heard. A component subscribes a method `void OnX(GameEvent e, const std::any& payload)`:
//   _bus->SubscribeTo(GameEvent::RoundStarted, this, &MyComponent::OnX);
//   _bus->UnsubscribeFrom(GameEvent::RoundStarted, this, &MyComponent::OnX);
class GlobalGameEventBus : public Utility::EventBusBase<GameEvent> {
public:
    GlobalGameEventBus();

protected:
    // The member's name ("RoundStarted").
    std::string EventName(GameEvent e) const override;
};

}  // namespace Velto
