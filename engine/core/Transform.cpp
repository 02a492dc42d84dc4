/*
 * Places an object in its tree: position, rotation and scale are stored relative to the parent,
 * and world values are worked out on demand. A value setter compares bits first; on a change it
 * stores the local value and drops the cached world values that depend on it, here and below. The
 * next read goes up the parents, caches its result and flags the ancestors, so a later
 * invalidation enters just the branches that hold caches. GameObject holds the parent links and
 * child lists, Scene the roots, and SetParent moves ownership between them.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyChanges.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Serves as three different limits: a length (LookAt, LookRotation), a squared length (the cross
// product in LookRotation) and a distance of a cosine from 1 (Angle). Changing it shifts all
// three.
constexpr float kEpsilon = 1e-6f;

// A divisor of almost zero gives 0, so undoing a zero scale yields 0 on that axis instead of
// infinity or NaN.
float SafeDivide(float a, float b) {
    return std::abs(b) < 1e-12f ? 0.0f : a / b;
}

glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}

// Equal bit for bit: -0 and +0 differ, and a NaN equals itself.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Brings an angle into 0 to 360, with 360 itself excluded: -90 gives 270 and 450 gives 90. Values
// within 0.0001 of either end become exactly 0, so rounding noise such as -0.00001 does not read
// as almost 360.
float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    if (d >= 360.0f - 1e-4f || std::abs(d) < 1e-4f) {
        d = 0.0f;
    }
    return d;
}
}  // namespace

Transform::Transform() = default;

// --- Cache ---

void Transform::InvalidateBelow() {
    // A clear flag on a child means nothing is cached in its whole subtree, so that branch is
    // skipped. After the loop nothing below holds a cache, and this object's own flag can be
    // cleared too.
    for (const auto& child : gameObject()._children) {
        if (child->transform()._cacheInSubtree) {
            child->transform().Invalidate();
        }
    }
    _cacheBelow = false;
}

// A move changes this object's position and matrix and everything below it; its own rotation and scale
// depend on local rotations and scales alone. A root's world position is its local one.
void Transform::LocalPositionChanged() {
    _localMatrixValid = false;
    if (gameObject()._parent == nullptr) {
        _position = _localPosition;
        // The mask names the values that stay valid. The position bit is still set afterwards,
        // because it may have been clear before; with no ancestors to flag, MarkCached is not
        // needed.
        Invalidate(kRotation | kScale | kPosition);
        _valid |= kPosition;
        _cacheInSubtree = true;
    } else {
        Invalidate(kRotation | kScale);
    }
}

// A turn leaves this object's own position (placed by its parent alone) and scale as they were.
void Transform::LocalRotationChanged() {
    _localMatrixValid = false;
    if (gameObject()._parent == nullptr) {
        _rotation = _localRotation;
        Invalidate(kPosition | kScale | kRotation);
        _valid |= kRotation;
        _cacheInSubtree = true;
    } else {
        Invalidate(kPosition | kScale);
    }
}

void Transform::MarkCached(unsigned char bit) const {
    _valid |= bit;
    _cacheInSubtree = true;
    // Stops at the first ancestor already flagged, since the walk that flagged it went on to flag
    // those above. A cache set without this walk would be missed when an ancestor changes.
    for (const Transform* t = parent(); t != nullptr && !t->_cacheBelow; t = t->parent()) {
        t->_cacheBelow = true;
        t->_cacheInSubtree = true;
    }
}

// --- Hierarchy ---

Transform* Transform::parent() const {
    GameObject* p = gameObject().parentObject();
    return p ? &p->transform() : nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (Transform* p = t->parent()) {
        t = p;
    }
    return *t;
}

int Transform::childCount() const {
    return static_cast<int>(gameObject().children().size());
}

Transform& Transform::GetChild(int index) const {
    const auto& children = gameObject().children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        throw std::out_of_range("Child index " + std::to_string(index) + " is out of range");
    }
    return children[static_cast<std::size_t>(index)]->transform();
}

// The walk starts at this object, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    GameObject& self = gameObject();
    GameObject* oldParent = self._parent;
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == oldParent) {
        return;
    }
    // Refuses a cycle before anything is detached, so a failed call leaves the tree as it was.
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        throw std::invalid_argument("Cannot make an object a child of itself or of one of its descendants");
    }
    // Read while the old parent is still linked; after the move the same calls would go through
    // the new one.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();

    HierarchyChanges::Note();
    // From here the local pointer owns the object, so it must be handed to a child list or to the
    // scene before returning, or the object is destroyed.
    std::unique_ptr<GameObject> owned = self.DetachFromOwner();
    if (target != nullptr) {
        self._parent = target;
        target->_children.push_back(std::move(owned));
        if (&target->scene() != &self.scene()) {
            self.SetSceneRecursive(target->scene());
        }
    } else {
        self._parent = nullptr;
        self._scene->AdoptRoot(std::move(owned));
    }
    // World values cached under the old parent no longer hold, for this object or its descendants,
    // even when the local values stay the same.
    Invalidate();
    if (keepWorld) {
        // Divides out the new parent's scale per axis: world scale 2 under a parent of scale 4
        // becomes local 0.5.
        _localScale = newParent ? SafeDivide(worldScale, newParent->lossyScale()) : worldScale;
        // The scale was written directly, and the two setters below return early when their value
        // is unchanged, so the caches are dropped here.
        LocalChanged();
        SetRotation(worldRotation);
        SetPosition(worldPosition);
    }
    // Done last, when the new parent is in place: the object takes on its active state, and a root
    // counts as having an active parent.
    self.RefreshActive(target == nullptr || target->activeInHierarchy());
}

int Transform::GetSiblingIndex() const {
    const GameObject& self = gameObject();
    if (const GameObject* p = self.parentObject()) {
        const auto& siblings = p->children();
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() == &self) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    return self.scene().RootIndex(self);
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    if (GameObject* p = self._parent) {
        auto& siblings = p->_children;
        const int last = static_cast<int>(siblings.size()) - 1;
        const int to = std::clamp(index, 0, last);
        const int from = GetSiblingIndex();
        if (from < 0 || from == to) {
            return;
        }
        auto begin = siblings.begin();
        // Shifts the siblings in between by one and keeps their order. In A B C D, moving 1 to 3
        // gives A C D B, and moving 3 to 1 gives A D B C.
        if (from < to) {
            std::rotate(begin + from, begin + from + 1, begin + to + 1);
        } else {
            std::rotate(begin + to, begin + from, begin + from + 1);
        }
        return;
    }
    self._scene->MoveRoot(self, index);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    // Larger than any real index; for a child, SetSiblingIndex clamps it to the last place.
    SetSiblingIndex(1 << 30);
}

// Follows names separated by slashes, one level per name. An empty path gives this transform. Each
// level takes the first live child with that name and never backtracks: with two children "a" of
// which the second alone has "b", "a/b" finds nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        Transform* next = nullptr;
        for (const auto& child : current->gameObject().children()) {
            if (child->IsAlive() && child->name() == part) {
                next = &child->transform();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// --- Local space ---

void Transform::SetLocalPosition(const glm::vec3& value) {
    if (SameBits(value, _localPosition)) {
        return;
    }
    _localPosition = value;
    LocalPositionChanged();
}

void Transform::SetLocalScale(const glm::vec3& value) {
    if (SameBits(value, _localScale)) {
        return;
    }
    _localScale = value;
    _localMatrixValid = false;
    // Neither this object's position nor its rotation depends on its own scale.
    Invalidate(kPosition | kRotation);
}

void Transform::SetLocalRotation(const glm::quat& value) {
    const glm::quat local = glm::normalize(value);
    // Compared after normalizing, so a rescaled copy of the current rotation usually causes no
    // invalidation. The negated quaternion has other bits and does count as a change, though it is
    // the same rotation.
    if (SameBits(local, _localRotation)) {
        return;
    }
    _localRotation = local;
    LocalRotationChanged();
}

glm::vec3 Transform::localEulerAngles() const {
    // Derived from the quaternion, so angles may read back in another form than they were set: -30
    // comes back as about 330.
    return ToEuler(_localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    const glm::quat local = Euler(degrees);
    if (SameBits(local, _localRotation)) {
        return;
    }
    _localRotation = local;
    LocalRotationChanged();
}

// --- World space ---

glm::vec3 Transform::ComputePosition() const {
    const Transform* p = parent();
    // The local position is a point in the parent's space, so the parent's own transform and those
    // above it carry it to the world.
    _position = p ? p->TransformPoint(_localPosition) : _localPosition;
    MarkCached(kPosition);
    return _position;
}

// A root's world position is its local one; units and walks move roots every frame, so that case is kept
// free of the parent's work (and of its stack frame).
void Transform::SetPosition(const glm::vec3& value) {
    if (gameObject()._parent != nullptr) {
        SetPositionBelowParent(value);
        return;
    }
    if (SameBits(value, _localPosition)) {
        return;
    }
    // Does the same steps as the root branch of LocalPositionChanged; a change to the caching
    // rules must be made in both.
    _localPosition = value;
    _localMatrixValid = false;
    _position = value;
    Invalidate(kRotation | kScale | kPosition);
    _valid |= kPosition;
    _cacheInSubtree = true;
}

void Transform::SetPositionBelowParent(const glm::vec3& value) {
    // On an axis that an ancestor scales to zero the local value becomes 0, whatever was asked
    // for.
    const glm::vec3 local = parent()->InverseTransformPoint(value);
    if (SameBits(local, _localPosition)) {
        return;
    }
    _localPosition = local;
    LocalPositionChanged();
}

glm::quat Transform::ComputeRotation() const {
    glm::quat q = _localRotation;
    for (const Transform* p = parent(); p != nullptr; p = p->parent()) {
        // Each ancestor multiplies from the left, so its turn applies after those below it.
        q = p->_localRotation * q;
    }
    _rotation = q;
    MarkCached(kRotation);
    return _rotation;
}

// As SetPosition: a root's world rotation is its local one, and turning roots is the common case.
void Transform::SetRotation(const glm::quat& value) {
    if (gameObject()._parent != nullptr) {
        SetRotationBelowParent(value);
        return;
    }
    const glm::quat local = glm::normalize(value);
    if (SameBits(local, _localRotation)) {
        return;
    }
    _localRotation = local;
    _localMatrixValid = false;
    _rotation = local;
    Invalidate(kPosition | kScale | kRotation);
    _valid |= kRotation;
    _cacheInSubtree = true;
}

void Transform::SetRotationBelowParent(const glm::quat& value) {
    // Solves world = parent * local for the local rotation.
    const glm::quat local = glm::normalize(glm::inverse(parent()->rotation()) * value);
    if (SameBits(local, _localRotation)) {
        return;
    }
    _localRotation = local;
    LocalRotationChanged();
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(Euler(degrees));
}

glm::vec3 Transform::lossyScale() const {
    if ((_valid & kScale) == 0) {
        glm::vec3 s = _localScale;
        // Multiplies scales axis by axis and ignores rotations, so under a turned, unevenly scaled
        // parent it is only an approximation; the matrix holds the exact shape.
        for (const Transform* p = parent(); p != nullptr; p = p->parent()) {
            s *= p->_localScale;
        }
        _lossyScale = s;
        MarkCached(kScale);
    }
    return _lossyScale;
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}

void Transform::SetForward(const glm::vec3& direction) {
    SetRotation(LookRotation(direction));
}

glm::mat4 Transform::localToWorldMatrix() const {
    if ((_valid & kMatrix) == 0) {
        // The local matrix has its own flag, so when just an ancestor moves it is reused and only
        // the product with the parent's matrix is redone.
        if (!_localMatrixValid) {
            _localMatrix = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                           glm::scale(glm::mat4(1.0f), _localScale);
            _localMatrixValid = true;
        }
        const Transform* p = parent();
        _localToWorld = p ? p->localToWorldMatrix() * _localMatrix : _localMatrix;
        MarkCached(kMatrix);
    }
    return _localToWorld;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    glm::vec3 p = point;
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        // Scale, then rotation, then offset, at each level up to the root. With offset 1, scale 2
        // and no rotation, x = 3 becomes 7.
        p = t->_localPosition + t->_localRotation * (t->_localScale * p);
    }
    return p;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    const Transform* p = parent();
    // Recursion undoes the outermost ancestor first, then each level in reverse order: x = 7 with
    // offset 1 and scale 2 gives (7 - 1) / 2 = 3.
    const glm::vec3 inParent = p ? p->InverseTransformPoint(point) : point;
    return SafeDivide(glm::inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    // Rotation alone, so the length is kept; TransformVector also applies the scales.
    return rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(rotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    glm::vec3 v = vector;
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        v = t->_localRotation * (t->_localScale * v);
    }
    return v;
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
    const Transform* p = parent();
    const glm::vec3 inParent = p ? p->InverseTransformVector(vector) : vector;
    return SafeDivide(glm::inverse(_localRotation) * inParent, _localScale);
}

void Transform::Translate(const glm::vec3& translation, bool worldSpace) {
    // A local translation is turned but not scaled, so its length is in world units.
    SetPosition(position() + (worldSpace ? translation : TransformDirection(translation)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    if (worldSpace) {
        SetRotation(Euler(eulerDegrees) * rotation());
    } else {
        // Multiplying on the right turns about the object's own axes; the world branch multiplies
        // on the left to turn about the world's.
        const glm::quat local = glm::normalize(_localRotation * Euler(eulerDegrees));
        if (!SameBits(local, _localRotation)) {
            _localRotation = local;
            LocalRotationChanged();
        }
    }
}

void Transform::LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldPosition - position();
    // Compares squared lengths. A target closer than 0.000001 gives no usable direction, so the
    // rotation stays.
    if (glm::dot(direction, direction) < kEpsilon * kEpsilon) {
        return;
    }
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) {
    LookAt(target.position(), worldUp);
}

// --- Rotation maths ---

float Transform::Angle(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negation are the same rotation, hence the absolute value; the cap keeps
    // rounding from pushing acos out of its domain.
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // The dot is the cosine of half the angle, so 0.7071 means 90 degrees. Turns under about 0.16
    // degrees read as 0.
    return d > 1.0f - kEpsilon ? 0.0f : glm::degrees(std::acos(d) * 2.0f);
}

glm::quat Transform::RotateTowardsOnArc(const glm::quat& from, const glm::quat& to, float maxDegreesDelta,
                                        float cosine) {
    // Angle and glm::slerp worked out together: both take the arc cosine of the same |dot|, so it is taken
    // once (a turning unit asks every frame). The inline part has sent a turn already done back.
    const float d = std::min(std::abs(cosine), 1.0f);
    const float half = std::acos(d);
    const float angle = glm::degrees(half * 2.0f);
    if (angle == 0.0f) {
        return to;
    }
    // The share of the turn to make now: 30 degrees allowed out of 90 gives a third, and a larger
    // allowance stops at the target.
    const float t = std::min(1.0f, maxDegreesDelta / angle);
    if (std::isnan(cosine)) {
        return glm::normalize(glm::slerp(from, to, t));
    }
    // glm::slerp's own steps; its lerp branch (|dot| within float epsilon of 1) is out of reach here.
    const glm::quat z = cosine < 0.0f ? -to : to;
    const float sinHalf = std::sin(half);
    if (t == 1.0f) {
        // The last step of a turn: (1 - t) * half is +0, whose sine is +0, and t * half is half.
        return glm::normalize((0.0f * from + sinHalf * z) / sinHalf);
    }
    // For a third of a 90 degree turn, half is 45 degrees and the weights are sin 30 / sin 45 =
    // 0.707 and sin 15 / sin 45 = 0.366.
    return glm::normalize((std::sin((1.0f - t) * half) * from + std::sin(t * half) * z) / sinHalf);
}

glm::quat Transform::Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The rightmost factor applies first: Z, then X, then Y. ToEuler takes the same order apart,
    // so the two must change together.
    return glm::normalize(glm::angleAxis(r.y, glm::vec3(0.0f, 1.0f, 0.0f)) *
                          glm::angleAxis(r.x, glm::vec3(1.0f, 0.0f, 0.0f)) *
                          glm::angleAxis(r.z, glm::vec3(0.0f, 0.0f, 1.0f)));
}

glm::vec3 Transform::ToEuler(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; GLM matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Clamped because rounding can push the entry just past 1, where asin gives NaN. Pitch comes
    // out between -90 and 90, so (100, 0, 0) reads back as (80, 180, 180).
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    if (std::abs(sx) < 0.99999f) {
        // Both arguments of each atan2 carry the cosine of the pitch, which cancels out but
        // vanishes near 90 degrees; the other branch covers that case.
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::quat Transform::LookRotation(const glm::vec3& direction, const glm::vec3& up) {
    const float length = glm::length(direction);
    // Too short to hold a direction: the result is no rotation.
    if (length < kEpsilon) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const glm::vec3 f = direction / length;
    // Its length is the sine of the angle between the two when up has length 1, so it nears zero
    // when they are parallel, and also when up is zero.
    const glm::vec3 side = glm::cross(up, f);
    if (glm::dot(side, side) < kEpsilon) {
        // Forward along up: take the shortest turn from +Z.
        return glm::normalize(glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), f));
    }
    return glm::normalize(glm::quatLookAtLH(f, up));
}

}  // namespace engine
