#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

namespace engine::ui {
class Button;
class Dropdown;
}  // namespace engine::ui
namespace Velto {
class DiceConfigsController;
class GlobalGameEventBus;
}  // namespace Velto
namespace Velto::Runeclash::Data {
class GameBalance;
class PlayerSave;
}  // namespace Velto::Runeclash::Data
namespace Velto::Velto_Runeclash::Skills {
class IResourceController;
}
class Level;
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}

namespace Velto::Runeclash::UI {

class StartPanel;

// The lobby's debug tool: a level chooser ("Level 1" .. one per balance level, showing the saved level) and
// a currency gift (_currency of each owned die's current-era currency, saved at once). It exists only while
// the balance's DebugDropDownVisible is on: otherwise its object is destroyed when injected, and nothing
// of it listens. Choosing a level asks for a restart and shows the lobby; since no level is changed, the
// chooser goes back to the saved level.
class DebugChangeLevels final : public engine::Component, public engine::di::IInjectable {
public:
    static constexpr int kDefaultCurrency = 1000;

    // Authored.
    engine::Ref<engine::ui::Dropdown> _dropdown;
    engine::Ref<engine::ui::Button> _getCurrencyButton;
    int _currency = kDefaultCurrency;
    engine::Ref<StartPanel> _startPanel;

    // Takes what the scope has (a screen's test may lack some).
    void InjectFrom(engine::di::Container& container) override;
    void Construct(::Level* level, Data::PlayerSave* playerSave, Data::GameBalance* balance,
                   ::ResultOwnerSystem::ResultOwnersContainer* resultOwnersContainer,
                   GlobalGameEventBus* eventBus, DiceConfigsController* diceConfigsController,
                   Velto_Runeclash::Skills::IResourceController* resourceController);

    void Start() override;

    // The currency button's step.
    void GiveCurrency();
    // The chooser's step for entry k (0-based).
    void ChooseLevel(int k);

private:
    void ShowSavedLevel();

    ::Level* _level = nullptr;
    Data::PlayerSave* _playerSave = nullptr;
    Data::GameBalance* _balance = nullptr;
    ::ResultOwnerSystem::ResultOwnersContainer* _resultOwnersContainer = nullptr;
    GlobalGameEventBus* _eventBus = nullptr;
    DiceConfigsController* _diceConfigsController = nullptr;
    Velto_Runeclash::Skills::IResourceController* _resourceController = nullptr;
};

}  // namespace Velto::Runeclash::UI
