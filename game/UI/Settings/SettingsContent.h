#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "game/GameSettings.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace UIGame {
class Toggle;
}
namespace Velto {
class SaveRepositoryManager;
}

namespace Velto::Runeclash::UI {

class CustomSlider;

// One row of the settings screen, bound to one setting by its parameter name: a toggle row when it has a
// toggle, else a slider row when it has a slider, else a button row. Each change of its control is raised as
// StateChanged(key, value) and saved under the key as a plain entry of the save file.
class SettingsContent final : public engine::Component, public engine::di::IInjectable {
public:
    // Authored.
    std::string _key;
    std::string _name;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<UIGame::Toggle> _toggle;
    engine::Ref<CustomSlider> _customSlider;
    engine::Ref<engine::ui::Text> _title;

    engine::Event<const std::string&, const GameSettings::Value&> StateChanged;
    engine::Event<const std::string&> OnClick;

    void InjectFrom(engine::di::Container& container) override;
    // May be missing (a screen's test): nothing is written then.
    void Construct(SaveRepositoryManager* saves) { _saves = saves; }

    const std::string& Key() const { return _key; }
    bool IsToggle() const { return _toggle.Get() != nullptr; }
    bool IsSlider() const { return !IsToggle() && _customSlider.Get() != nullptr; }

    // The title, then the control set to the state (a bool for a toggle row, a float for a slider row); its
    // changes are listened to once however often the row is set up. A button row without a button throws
    // std::logic_error("No button assigned").
    void Setup(const GameSettings::Value& initialState);

    void OnDestroy() override;

private:
    void OnStateChanged(const GameSettings::Value& value);

    SaveRepositoryManager* _saves = nullptr;
    bool _listening = false;
    engine::EventHandlerId _handler = 0;
};

}  // namespace Velto::Runeclash::UI
