#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/IInjectable.h"
#include "game/Utils/GameEvent.h"

namespace Velto {
class GlobalGameEventBus;
}
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}

namespace Velto::Runeclash {

// Clears the board when a round ends. Sits on the board's object.
class DiceBattleHandler final : public engine::Component, public engine::di::IInjectable {
public:
    DiceBattleHandler() = default;

    // Runs the injection method below (its collaborators are resolved where they are complete).
    void InjectFrom(engine::di::Container& container) override;

    void Construct(GlobalGameEventBus* eventBus);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnRoundEnded(GameEvent e, const std::any& payload);

    GlobalGameEventBus* _eventBus = nullptr;
    ResultOwnerSystem::ResultOwnersContainer* _board = nullptr;
    bool _subscribed = false;
};

}  // namespace Velto::Runeclash
