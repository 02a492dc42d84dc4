/*
 * Works out an element's size and place from its parent's rectangle and keeps the Transform's
 * local position in step. Nothing is pushed to children when a parent changes: size() recomputes
 * up the parents as far as a cache is stale, and Sync() shifts the Transform by the difference
 * between the present anchor reference and the one last applied. Setters sync before a change, so
 * that pending parent changes are settled with the old values, and again afterwards if the change
 * can move the reference. World and screen queries first sync the whole chain of parents.
 */
#include "engine/ui/RectTransform.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyChanges.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

// Counted here as well as in OnDestroy, so a pointer held by parentRect() is given up both when
// the element is destroyed and when its memory goes.
RectTransform::~RectTransform() {
    ++s_sizeEpoch;
    ++s_rectsDestroyed;
}

void RectTransform::OnDestroy() {
    ++s_sizeEpoch;
    ++s_rectsDestroyed;
}

void RectTransform::SizesChanged() {
    // Only what lies below an element reads its size: a leaf's change is its own.
    if (transform().childCount() > 0) {
        ++s_sizeEpoch;
    } else {
        // The shared epoch starts at 1 and grows, so 0 matches nothing: this element's next size()
        // and Sync() recompute while the caches of others stay valid.
        _sizeEpoch = 0;
        _syncEpoch = 0;
    }
}

// The pivot comes through here too. It leaves the size alone, but the anchor references of the
// children depend on it, and their Sync() watches the same epoch.
void RectTransform::Assign(glm::vec2& field, const glm::vec2& value) {
    // Compared bit for bit: a zero of the other sign is a change.
    if (std::bit_cast<std::uint64_t>(field) != std::bit_cast<std::uint64_t>(value)) {
        field = value;
        SizesChanged();
    }
}

RectTransform& RectTransform::Of(engine::GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

// The second Sync() moves the Transform to the new reference, so anchoredPosition is unchanged. In
// a parent 200 wide with pivot 0.5, an element with both anchors and its pivot at 0.5 has
// reference x 0; anchorMin.x 0 makes it -100 + 200 * 0.25 = -50, and the Transform shifts by -50.
void RectTransform::SetAnchorMin(const glm::vec2& value) {
    Sync();
    Assign(_anchorMin, value);
    Sync();
}

void RectTransform::SetAnchorMax(const glm::vec2& value) {
    Sync();
    Assign(_anchorMax, value);
    Sync();
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    Sync();
    Assign(_anchorMin, min);
    Assign(_anchorMax, max);
    Sync();
}

void RectTransform::SetPivot(const glm::vec2& value) {
    Sync();
    Assign(_pivot, value);
    Sync();
}

void RectTransform::SetSizeDelta(const glm::vec2& value) {
    // The anchor reference is the parent's rect at this element's anchors and pivot: its own size does not
    // move it, so one sync before the change is all it takes.
    Sync();
    Assign(_sizeDelta, value);
}

// Subtracting the reference is right only once the Transform has been matched to it, hence the
// sync before the read.
glm::vec2 RectTransform::anchoredPosition() const {
    Sync();
    const glm::vec3& local = transform().localPosition();
    return glm::vec2(local.x, local.y) - _syncedReference;
}

void RectTransform::SetAnchoredPosition(const glm::vec2& value) {
    Sync();
    const glm::vec3 local = transform().localPosition();
    const glm::vec2 xy = _syncedReference + value;
    transform().SetLocalPosition({xy.x, xy.y, local.z});
}

void RectTransform::SetSizeDeltaAndAnchoredPosition(const glm::vec2& size, const glm::vec2& position) {
    Sync();
    Assign(_sizeDelta, size);
    const glm::vec3 local = transform().localPosition();
    const glm::vec2 xy = _syncedReference + position;
    transform().SetLocalPosition({xy.x, xy.y, local.z});
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - _sizeDelta * _pivot;
}

// Moves the lower left corner and leaves the upper right one in place. With sizeDelta 100, pivot
// 0.5 and position 0, offsetMin is -50; setting -30 gives offset 20, sizeDelta 80 and position 10,
// and offsetMax stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(const glm::vec2& value) {
    const glm::vec2 offset = value - offsetMin();
    Assign(_sizeDelta, _sizeDelta - offset);
    SetAnchoredPosition(anchoredPosition() + offset * (glm::vec2(1.0f) - _pivot));
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + _sizeDelta * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMax(const glm::vec2& value) {
    const glm::vec2 offset = value - offsetMax();
    Assign(_sizeDelta, _sizeDelta + offset);
    SetAnchoredPosition(anchoredPosition() + offset * _pivot);
}

void RectTransform::Stretch() {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    Assign(_sizeDelta, {0.0f, 0.0f});
    SetAnchoredPosition({0.0f, 0.0f});
}

engine::render::Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

glm::vec2 RectTransform::size() const {
    const std::uint64_t hierarchyChanges = engine::HierarchyChanges::Count();
    // A parent object without a rectangle may be given one at any time (a new one marks nothing stale).
    if (_sizeEpoch == s_sizeEpoch && _sizeHierarchyChanges == hierarchyChanges &&
        (!_sizeWithoutParentRect || transform().parent() == nullptr)) {
        return _cachedSize;
    }
    const RectTransform* parent = parentRect();
    const glm::vec2 parentSize = parent != nullptr ? parent->size() : glm::vec2(0.0f);
    // A parent 400 wide, anchors 0.25 and 0.75 and sizeDelta -20 give 400 * 0.5 - 20 = 180. With
    // equal anchors the size is sizeDelta alone.
    _cachedSize = parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
    _sizeEpoch = s_sizeEpoch;
    _sizeHierarchyChanges = hierarchyChanges;
    _sizeWithoutParentRect = parent == nullptr;
    return _cachedSize;
}

// The anchored position is not touched, so the element grows or shrinks about its pivot. For a
// width of 300 in a parent 400 wide with anchors 0 and 1, sizeDelta.x becomes -100.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float value) {
    const int i = static_cast<int>(axis);
    const RectTransform* parent = parentRect();
    const float parentSize = parent != nullptr ? parent->size()[i] : 0.0f;
    glm::vec2 delta = _sizeDelta;
    delta[i] = value - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

// Only the axis of the given edge is changed; anchors, size and position on the other axis are
// kept.
void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float value) {
    const bool vertical = edge == RectEdge::Top || edge == RectEdge::Bottom;
    const int i = vertical ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Sync();
    glm::vec2 anchorMin = _anchorMin;
    glm::vec2 anchorMax = _anchorMax;
    anchorMin[i] = anchor;
    anchorMax[i] = anchor;
    Assign(_anchorMin, anchorMin);
    Assign(_anchorMax, anchorMax);
    Sync();
    glm::vec2 delta = _sizeDelta;
    delta[i] = value;
    Assign(_sizeDelta, delta);
    glm::vec2 position = anchoredPosition();
    // The position is that of the pivot, measured from the edge and negative when going down or
    // left. Top with inset 10, size 40 and pivot 0.5 gives -10 - 20 = -30.
    position[i] = fromEnd ? -inset - value * (1.0f - _pivot[i]) : inset + value * _pivot[i];
    SetAnchoredPosition(position);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const engine::render::Rect r = rect();
    return {glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.yMax(), 0.0f), glm::vec3(r.xMax(), r.yMax(), 0.0f),
            glm::vec3(r.xMax(), r.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    // A world point depends on the local position of every ancestor, so syncing this element alone
    // would not be enough.
    SyncChain();
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    for (glm::vec3& c : corners) {
        c = transform().TransformPoint(c);
    }
    return corners;
}

RectTransform* RectTransform::parentRect() const {
    // Held while no parent changed and no rectangle was destroyed anywhere (so it cannot have been freed).
    const std::uint64_t hierarchyChanges = engine::HierarchyChanges::Count();
    // The order of the tests matters: IsAlive() reads the held object, so the destroy count must
    // first show that no rectangle has gone. A null result is not held, so a rectangle added to
    // the parent later is found.
    if (_parentRect != nullptr && _parentRectHierarchyChanges == hierarchyChanges &&
        _parentRectDestroyed == s_rectsDestroyed && _parentRect->IsAlive()) {
        return _parentRect;
    }
    engine::Transform* parent = transform().parent();
    _parentRect = parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    _parentRectHierarchyChanges = hierarchyChanges;
    _parentRectDestroyed = s_rectsDestroyed;
    return _parentRect;
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>(true);
}

ScreenMapping RectTransform::screenMapping() const {
    SyncChain();
    const Canvas* c = canvas();
    return ScreenMappingWith(c != nullptr ? c->WorldToScreenMatrix() : glm::mat4(1.0f));
}

// Treats the combined matrix as affine, without a perspective divide: origin is where the pivot
// lands, and ex and ey are the screen steps for one local unit along x and y.
ScreenMapping RectTransform::ScreenMappingWith(const glm::mat4& worldToScreen) const {
    const glm::mat4 m = worldToScreen * transform().localToWorldMatrix();
    ScreenMapping mapping;
    mapping.origin = glm::vec2(m[3]);
    mapping.ex = glm::vec2(m[0]);
    mapping.ey = glm::vec2(m[1]);
    return mapping;
}

glm::vec2 RectTransform::LocalToScreenPoint(const glm::vec2& local) const {
    return screenMapping().ToScreen(local);
}

bool RectTransform::ScreenToLocalPoint(const glm::vec2& screen, glm::vec2& local) const {
    return screenMapping().ToLocal(screen, local);
}

// All four edges count as inside, so a point on an edge shared by two elements is contained in
// both.
bool RectTransform::ContainsScreenPoint(const glm::vec2& screen) const {
    glm::vec2 local;
    if (!ScreenToLocalPoint(screen, local)) {
        return false;
    }
    const engine::render::Rect r = rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

engine::render::Rect RectTransform::screenRect() const {
    return screenMapping().ScreenBounds(rect());
}

glm::vec2 RectTransform::WorldToLocalPoint(const glm::vec3& world) const {
    SyncChain();
    const glm::vec3 local = transform().InverseTransformPoint(world);
    return {local.x, local.y};
}

int RectTransform::GetSiblingIndex() const {
    return transform().GetSiblingIndex();
}
void RectTransform::SetSiblingIndex(int index) {
    transform().SetSiblingIndex(index);
}
void RectTransform::SetAsFirstSibling() {
    transform().SetAsFirstSibling();
}
void RectTransform::SetAsLastSibling() {
    transform().SetAsLastSibling();
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
    const glm::vec2 kept = anchoredPosition();
    transform().SetParent(parent != nullptr ? &parent->transform() : nullptr, worldPositionStays);
    if (!worldPositionStays) {
        // Makes Sync() adopt the new parent's reference without shifting the Transform; the kept
        // anchored position, read before the move, is then applied from that reference.
        _synced = false;
        Sync();
        SetAnchoredPosition(kept);
    }
}

glm::vec2 RectTransform::AnchorReference(const RectTransform* parent) const {
    if (parent == nullptr) {
        return glm::vec2(0.0f);
    }
    const engine::render::Rect p = parent->rect();
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.25 give 0.25 of
    // the parent's size.
    const glm::vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return glm::vec2(p.x, p.y) + glm::vec2(p.width, p.height) * anchor;
}

void RectTransform::Sync() const {
    // Nothing the anchor reference is made of has changed since the last sync.
    const std::uint64_t hierarchyChanges = engine::HierarchyChanges::Count();
    if (_synced && _syncEpoch == s_sizeEpoch && _syncHierarchyChanges == hierarchyChanges &&
        (!_syncedWithoutParentRect || transform().parent() == nullptr)) {
        return;
    }
    const RectTransform* parent = parentRect();
    _syncEpoch = s_sizeEpoch;
    _syncHierarchyChanges = hierarchyChanges;
    _syncedWithoutParentRect = parent == nullptr;
    const engine::Transform* parentTransform = transform().parent();
    const glm::vec2 reference = AnchorReference(parent);
    if (!_synced || parentTransform != _syncedParent) {
        // New element or new parent: the Transform's placement stands.
        _synced = true;
        _syncedParent = parentTransform;
        _syncedReference = reference;
        return;
    }
    if (reference != _syncedReference) {
        const glm::vec3 local = transform().localPosition();
        // With parent pivot 0.5 and the child anchored at 1, a parent growing from 200 to 300 wide
        // moves the reference from 100 to 150, so the child moves by 50.
        const glm::vec2 shift = reference - _syncedReference;
        transform().SetLocalPosition({local.x + shift.x, local.y + shift.y, local.z});
        _syncedReference = reference;
    }
}

// Sync() places one element only, so the chain is collected upwards and then synced from the
// topmost rectangle down.
void RectTransform::SyncChain() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r != nullptr; r = r->parentRect()) {
        chain.push_back(r);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->Sync();
    }
}

}  // namespace engine::ui
