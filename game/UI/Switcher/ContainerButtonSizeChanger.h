#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Velto::Runeclash::UI {

class ContainedButton;

// Sizes a row of buttons for the one last pressed: with W the width of this object's rectangle, every
// button gets the size delta (W / 720 x w, 0), w being the clicked width for the pressed button and the
// default width for the others (only the widths of the two sizes are read). Sizes for the start button
// when created; while enabled it follows its buttons' clicks. A sizing lays the screens out again at once,
// so that a second press in the same frame meets the row as it now is; and the row is sized again whenever
// its width changes (the canvas takes its size after creation, or the window is resized).
class ContainerButtonSizeChanger final : public engine::Component {
public:
    static constexpr float kReferenceWidth = 720.0f;

    // Authored.
    std::vector<engine::Ref<ContainedButton>> _buttons;
    engine::Ref<ContainedButton> _startButton;
    glm::vec2 _defaultSize{130.0f, 0.0f};
    glm::vec2 _clickedSize{200.0f, 0.0f};
    // Lay the screens out at start, so that the row has the canvas's width before anything is drawn or
    // pressed. Off (a battle that never shows the row), the row is sized at the first layout asked for.
    bool _layOutAtStart = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

    // Sizes the row for `button` (one of the row or not: then every button takes the default width).
    void ChangeSize(const ContainedButton* button);

private:
    float Width() const;
    void Resize(const ContainedButton* button);

    engine::Ref<ContainedButton> _sizedFor;
    float _sizedWidth = 0.0f;
    std::vector<std::pair<engine::Ref<ContainedButton>, engine::EventHandlerId>> _handlers;
};

}  // namespace Velto::Runeclash::UI
