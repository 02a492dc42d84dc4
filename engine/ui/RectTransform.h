#pragma once

#include <array>
#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectAxis.h"
#include "engine/ui/RectEdge.h"
#include "engine/ui/ScreenMapping.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;

// The rectangle of a UI element, relative to the parent's RectTransform.
//
// Relation to the object's Transform: the Transform keeps the world placement (position, rotation, scale,
// as tweens and SetParent see it); its localPosition x, y is the pivot's place in the parent's local plane,
// whose origin is the parent's pivot. This component adds anchors, pivot and sizeDelta:
//   size           = parentSize * (anchorMax - anchorMin) + sizeDelta
//   rect (local)   = (-pivot * size, size), so the pivot is the object's local origin
//   localPosition  = anchorReference + anchoredPosition, where
//   anchorReference = parentRectMin + parentSize * lerp(anchorMin, anchorMax, pivot).
// anchoredPosition is read from the Transform, so moving the Transform moves the element. When the parent's
// rectangle, the anchors or the pivot change, the Transform is shifted so that anchoredPosition stays put;
// after a change of parent (through any SetParent) the Transform's placement is kept instead. An element
// without a parent RectTransform (a root canvas) has a parent rectangle of zero size at its origin.
//
// The size is cached: a change of anchors, pivot or sizeDelta of an element with children, any element
// destroyed and any change of the hierarchy (HierarchyChanges: a new parent, a component destroyed on its
// own) make every cached size stale (a leaf's change only its own); the next read recomputes it up the chain
// as far as a parent's size is still cached. A cached size is bit for bit what the walk up the chain gives.
// Sync likewise returns at once while none of that moved, as the anchor reference is made of nothing else.
class RectTransform : public engine::Component {
public:
    ~RectTransform() override;
    void OnDestroy() override;

    // The object's RectTransform, added when missing.
    static RectTransform& Of(engine::GameObject& object);

    const glm::vec2& anchorMin() const { return _anchorMin; }
    void SetAnchorMin(const glm::vec2& value);
    const glm::vec2& anchorMax() const { return _anchorMax; }
    void SetAnchorMax(const glm::vec2& value);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    const glm::vec2& pivot() const { return _pivot; }
    void SetPivot(const glm::vec2& value);
    const glm::vec2& sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const glm::vec2& value);
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& value);
    // SetSizeDelta then SetAnchoredPosition, reading the parent's rect once (the size does not move the
    // anchor reference): what a new element is given.
    void SetSizeDeltaAndAnchoredPosition(const glm::vec2& size, const glm::vec2& position);
    // The lower left and upper right corners relative to their anchors.
    glm::vec2 offsetMin() const;
    void SetOffsetMin(const glm::vec2& value);
    glm::vec2 offsetMax() const;
    void SetOffsetMax(const glm::vec2& value);
    // Anchors spread over the whole parent with no offsets.
    void Stretch();

    // In the element's own plane, relative to its pivot.
    engine::render::Rect rect() const;
    glm::vec2 size() const;
    // Changes sizeDelta so that the size along the axis becomes `size`.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the element to one parent edge, `inset` away from it and `size` long (layout groups use it).
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // Lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;

    // The parent object's RectTransform, or nullptr.
    RectTransform* parentRect() const;
    // The nearest canvas on this object or above it (enabled or not), or nullptr.
    Canvas* canvas() const;

    // Screen conversions through the element's canvas (identity mapping without a canvas).
    ScreenMapping screenMapping() const;
    // The same through a canvas's WorldToScreenMatrix, trusting that the layout is in sync (the drawing and
    // hit-test walk syncs each element on its way down).
    ScreenMapping ScreenMappingWith(const glm::mat4& worldToScreen) const;
    glm::vec2 LocalToScreenPoint(const glm::vec2& local) const;
    // False when the point cannot be carried into the element's plane.
    bool ScreenToLocalPoint(const glm::vec2& screen, glm::vec2& local) const;
    bool ContainsScreenPoint(const glm::vec2& screen) const;
    // Bounding box of the rectangle on screen, in pixels.
    engine::render::Rect screenRect() const;
    glm::vec2 WorldToLocalPoint(const glm::vec3& world) const;

    // Sibling order (draw order: later siblings on top).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // worldPositionStays false keeps anchoredPosition instead of the world placement.
    void SetParent(RectTransform* parent, bool worldPositionStays = true);

    // Brings the Transform in line with the parent rectangle (see above). Called by every reader; the
    // layout pass calls it from the root down.
    void Sync() const;

private:
    glm::vec2 AnchorReference(const RectTransform* parent) const;
    void SyncChain() const;
    // A change that may move this element's size or any size below it.
    void SizesChanged();
    // Sets an anchor or sizeDelta field, a size change only when the value differs.
    void Assign(glm::vec2& field, const glm::vec2& value);

    // Grows at every change that may move some element's size.
    static inline std::uint64_t s_sizeEpoch = 1;
    // Grows whenever an element is destroyed.
    static inline std::uint64_t s_rectsDestroyed = 0;

    glm::vec2 _anchorMin{0.5f, 0.5f};
    glm::vec2 _anchorMax{0.5f, 0.5f};
    glm::vec2 _pivot{0.5f, 0.5f};
    glm::vec2 _sizeDelta{100.0f, 100.0f};
    // The anchor reference the Transform was last matched to, and under which parent.
    mutable glm::vec2 _syncedReference{0.0f};
    mutable const engine::Transform* _syncedParent = nullptr;
    mutable bool _synced = false;
    // s_sizeEpoch and HierarchyChanges::Count() at the last sync, and whether it found no parent rectangle.
    mutable std::uint64_t _syncEpoch = 0;
    mutable std::uint64_t _syncHierarchyChanges = 0;
    mutable bool _syncedWithoutParentRect = false;
    // The parent's RectTransform as last looked up, with HierarchyChanges::Count() and s_rectsDestroyed then.
    mutable RectTransform* _parentRect = nullptr;
    mutable std::uint64_t _parentRectHierarchyChanges = 0;
    mutable std::uint64_t _parentRectDestroyed = 0;
    // The size as last computed, with s_sizeEpoch and HierarchyChanges::Count() at that time.
    mutable glm::vec2 _cachedSize{0.0f};
    mutable std::uint64_t _sizeEpoch = 0;
    mutable std::uint64_t _sizeHierarchyChanges = 0;
    // The cached size was computed with no parent rectangle.
    mutable bool _sizeWithoutParentRect = false;
};

}  // namespace engine::ui
