#pragma once

#include <cmath>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

// Position, rotation and scale of a game object relative to its parent, and the object's place among its
// siblings. Axes: +Z forward, +Y up, +X right. Angles in the API are degrees; Euler angles apply Z, then X,
// then Y. Every game object has exactly one, created with it; it cannot be destroyed on its own.
//
// World values (position, rotation, lossyScale and localToWorldMatrix) are cached: a change of local values
// or of the parent marks the object and everything below it stale, and a read recomputes only what is stale.
// A cached value is bit for bit what the walk up the chain gives. An object keeps its own world values that a
// change does not reach (a move keeps its rotation and scale, a turn its position and scale), and a setter
// given the local value the object already holds, bit for bit, changes nothing and marks nothing stale.
class Transform final : public Component {
public:
    Transform();

    // Hierarchy
    Transform* parent() const;
    Transform& root();
    int childCount() const;
    Transform& GetChild(int index) const;  // throws std::out_of_range
    // Keeps the world position, rotation and (as far as possible) scale when keepWorld is true.
    // nullptr makes the object a root of its current scene. Throws std::invalid_argument for a cycle.
    void SetParent(Transform* parent, bool keepWorld = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to [0, siblings - 1]
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    // The first direct child with that name, else nullptr. A '/' separated path walks down.
    Transform* Find(std::string_view path) const;

    // Local space
    const glm::vec3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& value);
    const glm::quat& localRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& value);
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& value);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World space
    // Inline while cached: the battle reads every unit's position several times a frame.
    glm::vec3 position() const { return (_valid & kPosition) != 0 ? _position : ComputePosition(); }
    void SetPosition(const glm::vec3& value);
    glm::quat rotation() const { return (_valid & kRotation) != 0 ? _rotation : ComputeRotation(); }
    void SetRotation(const glm::quat& value);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 eulerAngles() const;  // each in [0, 360)
    void SetEulerAngles(const glm::vec3& degrees);
    // Product of the scales up the chain (exact without rotated non-uniform scales).
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;
    glm::vec3 up() const;
    glm::vec3 right() const;
    void SetForward(const glm::vec3& direction);

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;  // rotation only
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    glm::vec3 TransformVector(const glm::vec3& vector) const;  // rotation and scale
    glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

    void Translate(const glm::vec3& translation, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    // Turns forward towards the point; a zero direction leaves the rotation unchanged.
    void LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp = glm::vec3(0.0f, 1.0f, 0.0f));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0.0f, 1.0f, 0.0f));

    // Rotation maths
    // Rotates `from` towards `to` by at most maxDegreesDelta (a negative value turns away), never
    // overshooting. Inline up to the check for a turn already done, which is most of a unit's frames.
    static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta) {
        const float cosine = glm::dot(from, to);
        if (std::abs(cosine) > 1.0f - kSameRotationEpsilon) {
            return to;
        }
        return RotateTowardsOnArc(from, to, maxDegreesDelta, cosine);
    }
    static float Angle(const glm::quat& a, const glm::quat& b);  // degrees
    static glm::quat Euler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);  // each in [0, 360)
    // +Z along direction, +Y as close to up as possible; identity for a zero direction.
    static glm::quat LookRotation(const glm::vec3& direction,
                                  const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

private:
    // Rotations whose |dot| is above 1 minus this are the same rotation: no angle, no turn left.
    static constexpr float kSameRotationEpsilon = 1e-6f;

    // RotateTowards past the check for a turn already done; cosine is dot(from, to).
    static glm::quat RotateTowardsOnArc(const glm::quat& from, const glm::quat& to, float maxDegreesDelta,
                                        float cosine);

    // Bits of _valid: which cached world values hold.
    enum CacheBit : unsigned char {
        kPosition = 1,
        kRotation = 2,
        kScale = 4,
        kMatrix = 8,
    };

    // Drops the cached values of everything below this object and those of its own not in `keep`.
    void Invalidate(unsigned char keep = 0) {
        if (_cacheBelow) {
            InvalidateBelow();
        }
        _valid &= keep;
        _cacheInSubtree = _valid != 0;
    }
    [[gnu::noinline]] void InvalidateBelow();  // out of line: a setter's usual path needs no stack frame
    glm::vec3 ComputePosition() const;
    // SetPosition and SetRotation of an object with a parent (kept out of the roots' path).
    [[gnu::noinline]] void SetPositionBelowParent(const glm::vec3& value);
    [[gnu::noinline]] void SetRotationBelowParent(const glm::quat& value);
    glm::quat ComputeRotation() const;
    // A local value changed: the local matrix goes too (it survives changes of ancestors).
    void LocalChanged() {
        _localMatrixValid = false;
        Invalidate();
    }
    // The local position or rotation was just stored anew. A root's world value is its local one, so it is
    // cached at once.
    void LocalPositionChanged();
    void LocalRotationChanged();
    // Records that this object holds a cached value (so a later change of an ancestor reaches it).
    void MarkCached(unsigned char bit) const;

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};

    mutable glm::mat4 _localMatrix{1.0f};
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _position{0.0f};
    mutable glm::vec3 _lossyScale{1.0f};
    mutable unsigned char _valid = 0;
    mutable bool _localMatrixValid = false;
    // True while this object or one below it may hold a cached value; an invalidation stops where it is
    // false, which keeps a change of a leaf or an untouched subtree cheap.
    mutable bool _cacheInSubtree = false;
    // True while an object below this one may hold a cached value: a moved object whose own world values are
    // read each frame but whose children's are not does not visit its children.
    mutable bool _cacheBelow = false;
};

}  // namespace engine
