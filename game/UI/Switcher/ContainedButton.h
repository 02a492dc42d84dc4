#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

namespace Velto::Runeclash::UI {

// A button whose width a ContainerButtonSizeChanger sets: while enabled, each click of the button on its own
// object raises ClickedEvent(self).
class ContainedButton final : public engine::Component {
public:
    // Takes the button on its object; throws std::logic_error when there is none.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::ui::Button* Btn() const { return _btn.Get(); }
    engine::Event<ContainedButton&>& ClickedEvent() { return _clickedEvent; }

private:
    engine::Ref<engine::ui::Button> _btn;
    engine::EventHandlerId _clickHandler = 0;
    bool _listening = false;
    engine::Event<ContainedButton&> _clickedEvent;
};

}  // namespace Velto::Runeclash::UI
