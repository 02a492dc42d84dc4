#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollMovementType.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// A scroll view: dragging moves the content (a child of the viewport, usually sized by a layout group and a
// size fitter) inside the viewport (its own rectangle when none is set; give it a Mask to clip). After a
// drag the content glides on with its velocity, slowing by decelerationRate per second (real time), and an
// elastic view springs back from an overscroll. The normalised position runs 0 to 1 per axis: 0 shows the
// content's left or bottom edge, 1 its right or top edge.
class ScrollRect : public engine::Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* value) { _content = value; }
    RectTransform* viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* value) { _viewport = value; }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    ScrollMovementType movementType() const { return _movementType; }
    void SetMovementType(ScrollMovementType value) { _movementType = value; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    float scrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }

    const glm::vec2& velocity() const { return _velocity; }
    void SetVelocity(const glm::vec2& value) { _velocity = value; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    bool isDragging() const { return _dragging; }

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(const glm::vec2& value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    UiEvent<glm::vec2>& onValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;

private:
    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 size() const { return max - min; }
    };

    RectTransform& View() const;
    // In the viewport's plane; a content smaller than the view is treated as the view's size.
    bool ComputeBounds(Bounds& view, Bounds& content) const;
    glm::vec2 CalculateOffset(const glm::vec2& delta) const;
    void SetNormalized(float value, int axis);
    void SetContentAnchoredPosition(glm::vec2 position);

    engine::Ref<RectTransform> _content;
    engine::Ref<RectTransform> _viewport;
    UiEvent<glm::vec2> _onValueChanged;
    bool _horizontal = true;
    bool _vertical = true;
    ScrollMovementType _movementType = ScrollMovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 20.0f;
    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    glm::vec2 _previousPosition{0.0f};
    bool _hasPrevious = false;
};

}  // namespace engine::ui
