#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine::ui {

class Graphic;

// The base of the touchable widgets: an interactable flag (combined with the canvas groups above) and a
// colour tint on its target graphic while pressed or not interactable. The target defaults to the graphic
// on the same object. While the world's render system is switched off the tint follows presses and
// interactable changes but not the canvas groups above; the next frame drawn catches up.
class Selectable : public engine::Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Own flag, switched on, and no canvas group above says otherwise.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }

    Graphic* targetGraphic() const { return _target.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const glm::vec4& normalColor() const { return _normal; }
    void SetNormalColor(const glm::vec4& value) { _normal = value; }
    const glm::vec4& pressedColor() const { return _pressedColor; }
    void SetPressedColor(const glm::vec4& value) { _pressedColor = value; }
    const glm::vec4& disabledColor() const { return _disabled; }
    void SetDisabledColor(const glm::vec4& value) { _disabled = value; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    // Puts the tint that matches the state on the target graphic.
    void RefreshTint();

private:
    engine::Ref<Graphic> _target;
    glm::vec4 _normal{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 _disabled{0.78f, 0.78f, 0.78f, 0.5f};
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace engine::ui
