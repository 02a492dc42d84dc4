#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

namespace engine::ui {
class Button;
}
namespace Velto {
class GlobalGameEventBus;
}
namespace Velto::Runeclash::Data {
class GameBalance;
class PlayerSave;
}  // namespace Velto::Runeclash::Data
class SceneLoader;

namespace Velto::Runeclash::UI {

// The settings' debug button that wipes the saved progress ("General" and "Dice", on disk and in the
// profile) and reloads the game scene. It exists only while the balance's DebugDropDownVisible is on (its
// object is destroyed when injected otherwise). A second press before the reload does nothing.
class ResetProgress final : public engine::Component, public engine::di::IInjectable {
public:
    // Authored.
    engine::Ref<engine::ui::Button> _button;

    void InjectFrom(engine::di::Container& container) override;
    void Construct(SceneLoader* sceneLoader, Data::PlayerSave* playerSave, GlobalGameEventBus* eventBus,
                   Data::GameBalance* balance);

    void Start() override;
    // The button's step.
    void Reset();
    bool pressed() const { return _pressed; }

private:
    SceneLoader* _sceneLoader = nullptr;
    Data::PlayerSave* _playerSave = nullptr;
    GlobalGameEventBus* _eventBus = nullptr;
    Data::GameBalance* _balance = nullptr;
    bool _pressed = false;
};

}  // namespace Velto::Runeclash::UI
