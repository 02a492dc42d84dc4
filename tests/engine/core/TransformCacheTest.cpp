/*
 * Checks that the world values a Transform caches equal, bit for bit, values worked out anew from
 * the local ones after setters, re-parenting and reads in many orders. The Fresh functions give
 * the expected side and call only local getters and parent(), never a world getter. The Read
 * functions fill caches on purpose, so that a later change has something to make stale. MakeTree
 * supplies the objects, a case acts on them, and ExpectFresh compares.
 */
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/WorldFixture.h"

using engine::GameObject;
using engine::Transform;

namespace {

// The world values computed from the local values alone, walking up the chain the way an uncached transform
// does, so a cached value must match bit for bit.
glm::mat4 FreshMatrix(const Transform& t) {
    // Scale acts first, then rotation, then translation. The recursion groups the product from the
    // root down, as (A * B) * C; floating-point products depend on grouping, so another grouping
    // could differ in the last bits.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) *
                            glm::mat4_cast(t.localRotation()) * glm::scale(glm::mat4(1.0f), t.localScale());
    const Transform* p = t.parent();
    return p ? FreshMatrix(*p) * local : local;
}

// Carries a point from t's local space to world space, one level at a time from t up to the root.
glm::vec3 FreshPoint(const Transform& t, glm::vec3 point) {
    for (const Transform* x = &t; x != nullptr; x = x->parent()) {
        point = x->localPosition() + x->localRotation() * (x->localScale() * point);
    }
    return point;
}

glm::vec3 FreshPosition(const Transform& t) {
    // An object's own rotation and scale do not move its origin, so the walk starts at the parent.
    // A root returns its local position untouched, which also keeps the sign of a zero.
    return t.parent() ? FreshPoint(*t.parent(), t.localPosition()) : t.localPosition();
}

glm::quat FreshRotation(const Transform& t) {
    glm::quat q = t.localRotation();
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) {
        // Groups from the leaf up, as A * (B * C), the reverse of FreshMatrix.
        q = p->localRotation() * q;
    }
    return q;
}

glm::vec3 FreshScale(const Transform& t) {
    glm::vec3 s = t.localScale();
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) {
        // Multiplies per axis and ignores rotation: c in MakeTree gets about (2 * 1 * 0.7, 1 * 3 *
        // 0.7, 0.5 * 1 * 1.3) = (1.4, 2.1, 0.65).
        s *= p->localScale();
    }
    return s;
}

template <class T>
testing::AssertionResult SameBits(const char* what, const T& cached, const T& fresh) {
    // Comparing bytes tells 0.0 from -0.0, which == does not, and lets no rounding difference
    // pass.
    if (std::memcmp(&cached, &fresh, sizeof(T)) == 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << what << " differs from a fresh computation";
}

void ExpectFresh(const Transform& t, const std::string& context) {
    SCOPED_TRACE(context + ", object " + t.gameObject().name());
    EXPECT_TRUE(SameBits("localToWorldMatrix", t.localToWorldMatrix(), FreshMatrix(t)));
    EXPECT_TRUE(SameBits("worldToLocalMatrix", t.worldToLocalMatrix(), glm::inverse(FreshMatrix(t))));
    EXPECT_TRUE(SameBits("position", t.position(), FreshPosition(t)));
    EXPECT_TRUE(SameBits("rotation", t.rotation(), FreshRotation(t)));
    EXPECT_TRUE(SameBits("lossyScale", t.lossyScale(), FreshScale(t)));
}

// Fills every cache of t.
void Read(const Transform& t) {
    (void)t.localToWorldMatrix();
    (void)t.worldToLocalMatrix();
    (void)t.position();
    (void)t.rotation();
    (void)t.lossyScale();
}

// Fills the caches that a transform computes without its parent's caches.
void ReadWithoutMatrices(const Transform& t) {
    (void)t.position();
    (void)t.rotation();
    (void)t.lossyScale();
}

// For values that SetParent derives again, where rounding rules out a demand for equal bits.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// a -> b -> c, and a second root d; rotations and non-uniform scales everywhere, so no value is trivial.
struct Tree {
    Transform& a;
    Transform& b;
    Transform& c;
    Transform& d;
    std::vector<Transform*> all() { return {&a, &b, &c, &d}; }
};

Tree MakeTree() {
    Transform& a = GameObject::Create("a").transform();
    Transform& b = a.gameObject().CreateChild("b").transform();
    Transform& c = b.gameObject().CreateChild("c").transform();
    Transform& d = GameObject::Create("d").transform();
    a.SetLocalPosition({1.5f, -2.0f, 3.25f});
    a.SetLocalEulerAngles({10.0f, 35.0f, 5.0f});
    a.SetLocalScale({2.0f, 1.0f, 0.5f});
    b.SetLocalPosition({0.3f, 1.1f, -0.7f});
    b.SetLocalEulerAngles({0.0f, -60.0f, 20.0f});
    b.SetLocalScale({1.0f, 3.0f, 1.0f});
    c.SetLocalPosition({-4.0f, 0.25f, 2.0f});
    c.SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
    c.SetLocalScale({0.7f, 0.7f, 1.3f});
    d.SetLocalPosition({-3.0f, 0.0f, 9.0f});
    d.SetLocalEulerAngles({0.0f, 120.0f, 0.0f});
    d.SetLocalScale({1.5f, 1.5f, 1.5f});
    return Tree{a, b, c, d};
}

void ReadAll(Tree& tree) {
    for (Transform* t : tree.all()) {
        Read(*t);
    }
}

class TransformCacheTest : public testing_support::WorldFixture {};

TEST_F(TransformCacheTest, CachedWorldValuesEqualAFreshComputationAfterEveryKindOfChange) {
    struct Case {
        const char* name;
        std::function<void(Tree&)> act;
    };
    const Case cases[] = {
        {"never read", [](Tree&) {}},
        {"root moved after the leaf was read",
         [](Tree& t) {
             // b is not read directly, so the change to a has to reach c through a level the case
             // never touches.
             Read(t.c);
             t.a.SetLocalPosition({7.0f, 1.0f, -1.0f});
         }},
        {"root changed after the leaf's position, rotation and scale alone were read",
         [](Tree& t) {
             ReadWithoutMatrices(t.c);
             t.a.SetLocalPosition({7.0f, 1.0f, -1.0f});
             // Each read fills the three values again, so every setter here meets filled caches.
             ReadWithoutMatrices(t.c);
             t.a.SetLocalRotation(Transform::Euler({0.0f, 30.0f, 0.0f}));
             ReadWithoutMatrices(t.c);
             t.a.SetLocalScale({3.0f, 1.0f, 1.0f});
         }},
        {"middle turned after everything was read",
         [](Tree& t) {
             ReadAll(t);
             t.b.SetLocalRotation(Transform::Euler({5.0f, 80.0f, -15.0f}));
         }},
        {"root scaled after the leaf, then the root, were read",
         [](Tree& t) {
             // Leaf first, then root; the next case reads them the other way round, since the
             // order of filling must not matter.
             Read(t.c);
             Read(t.a);
             t.a.SetLocalScale({0.25f, 4.0f, 1.0f});
         }},
        {"root read, then the leaf read, then the root moved",
         [](Tree& t) {
             Read(t.a);
             Read(t.c);
             t.a.SetPosition({6.0f, 0.0f, -2.0f});
         }},
        {"root read and moved each step, its leaf read once in between",
         [](Tree& t) {
             // When the comparison comes, c was last read with a at x = 1, and a has since moved
             // to 2 and then to 3. Reading a in between must not make c look up to date.
             Read(t.a);
             t.a.SetPosition({1.0f, 0.0f, 1.0f});
             Read(t.a);
             Read(t.c);
             t.a.SetPosition({2.0f, 0.0f, 1.0f});
             Read(t.a);
             t.a.SetPosition({3.0f, 0.0f, 1.0f});
             Read(t.a);
         }},
        {"middle read, then the leaf read, then the root moved",
         [](Tree& t) {
             Read(t.b);
             Read(t.c);
             t.a.SetPosition({-1.0f, 4.0f, 0.0f});
         }},
        {"only the middle read, then the root changed",
         [](Tree& t) {
             // c has not been read yet and b holds outdated values, so the first read of c must
             // not build on what b had cached.
             Read(t.b);
             t.a.SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
         }},
        {"leaf read, middle changed, leaf read again, root changed",
         [](Tree& t) {
             Read(t.c);
             t.b.SetLocalScale({2.0f, 2.0f, 0.5f});
             // The second read makes c current again, so the later change to a must mark it once
             // more.
             Read(t.c);
             t.a.SetLocalPosition({0.0f, 5.0f, 0.0f});
         }},
        {"two ancestors changed between reads",
         [](Tree& t) {
             ReadAll(t);
             t.a.SetLocalPosition({1.0f, 1.0f, 1.0f});
             t.b.SetLocalPosition({2.0f, 2.0f, 2.0f});
         }},
        {"world setters on the middle",
         [](Tree& t) {
             ReadAll(t);
             // b has a parent, so the world setter has to turn the given position into a local one
             // through a.
             t.b.SetPosition({4.0f, -1.0f, 2.0f});
             Read(t.c);
             t.b.SetRotation(Transform::Euler({30.0f, 0.0f, 60.0f}));
         }},
        {"root turned by its world setter after its position and the leaf were read",
         [](Tree& t) {
             Read(t.a);
             Read(t.c);
             // Turning a root leaves its own position as it was but swings c to a new place, so
             // the two need different treatment.
             t.a.SetRotation(Transform::Euler({0.0f, 50.0f, 10.0f}));
         }},
        {"middle scaled after everything was read",
         [](Tree& t) {
             ReadAll(t);
             t.b.SetLocalScale({0.5f, 2.0f, 4.0f});
         }},
        {"root moved, turned and scaled with every value read in between",
         [](Tree& t) {
             ReadAll(t);
             t.a.SetPosition({2.0f, 3.0f, 4.0f});
             ReadAll(t);
             t.a.SetRotation(Transform::Euler({20.0f, 0.0f, 0.0f}));
             ReadAll(t);
             t.a.SetLocalScale({1.0f, 2.0f, 1.0f});
             ReadAll(t);
             t.a.SetLocalPosition({-2.0f, 0.0f, 1.0f});
             ReadAll(t);
             t.a.SetLocalRotation(Transform::Euler({0.0f, 0.0f, 40.0f}));
         }},
        {"middle moved and turned by its world setters with its leaf read in between",
         [](Tree& t) {
             ReadAll(t);
             t.b.SetRotation(Transform::Euler({0.0f, 10.0f, 70.0f}));
             Read(t.b);
             Read(t.c);
             t.b.SetPosition({1.0f, 1.0f, -6.0f});
             Read(t.b);
             Read(t.c);
             t.b.SetLocalEulerAngles({15.0f, 0.0f, 0.0f});
         }},
        {"values set again unchanged between real changes",
         [](Tree& t) {
             // These four setters get the values already held, so they may leave the caches alone.
             // The real changes after them must still be noticed, including the turn of b that
             // follows the repeated z = 7.
             ReadAll(t);
             t.a.SetLocalPosition(t.a.localPosition());
             t.a.SetPosition(t.a.position());
             t.b.SetLocalRotation(t.b.localRotation());
             t.b.SetLocalScale(t.b.localScale());
             Read(t.c);
             t.a.SetLocalPosition({0.0f, 0.0f, 7.0f});
             Read(t.c);
             t.a.SetLocalPosition({0.0f, 0.0f, 7.0f});
             t.b.SetLocalRotation(Transform::Euler({0.0f, 0.0f, 15.0f}));
         }},
        {"translate, rotate and look at",
         [](Tree& t) {
             ReadAll(t);
             t.a.Translate({1.0f, 0.0f, 2.0f});
             Read(t.c);
             t.a.Rotate({0.0f, 15.0f, 0.0f}, true);
             Read(t.c);
             t.b.Rotate({10.0f, 0.0f, 0.0f}, false);
             Read(t.c);
             t.b.LookAt(t.d);
         }},
        {"leaf re-parented keeping its world placement",
         [](Tree& t) {
             ReadAll(t);
             // Only cached against fresh values are compared here; that the placement itself is
             // kept is tested in ReParentingKeepsTheWorldPlacementAfterAnAncestorChanged.
             t.c.SetParent(&t.d, true);
         }},
        {"leaf re-parented keeping its local values",
         [](Tree& t) {
             ReadAll(t);
             // No local value of c changes, yet its world values do, because the chain above it is
             // now d alone.
             t.c.SetParent(&t.d, false);
         }},
        {"middle made a root, then its old parent moved",
         [](Tree& t) {
             ReadAll(t);
             t.b.SetParent(nullptr, true);
             // c stays under b, so from here on neither may follow a.
             Read(t.c);
             t.a.SetLocalPosition({-8.0f, 0.0f, 0.0f});
         }},
        {"new parent changed after the re-parented leaf was read",
         [](Tree& t) {
             ReadAll(t);
             t.c.SetParent(&t.d, false);
             Read(t.c);
             t.d.SetLocalScale({0.5f, 2.0f, 2.0f});
         }},
        {"root re-parented under another root after a read",
         [](Tree& t) {
             ReadAll(t);
             t.a.SetParent(&t.d, false);
         }},
        {"child made under a read leaf, then the root changed",
         [](Tree& t) {
             ReadAll(t);
             Transform& e = t.c.gameObject().CreateChild("e").transform();
             e.SetLocalPosition({1.0f, 2.0f, 3.0f});
             Read(e);
             t.a.SetLocalRotation(Transform::Euler({0.0f, 0.0f, 90.0f}));
             // e is not in tree.all(), so it is compared here; the turn of a has to pass b and c
             // to reach it.
             ExpectFresh(e, "new child");
         }},
    };
    for (const Case& c : cases) {
        Tree tree = MakeTree();
        c.act(tree);
        for (Transform* t : tree.all()) {
            ExpectFresh(*t, c.name);
        }
        for (Transform* t : tree.all()) {
            // Parents are looked up now because cases re-parent: after the middle was made a root
            // there are three roots, after a went under d just one. The loop still asks b and c
            // for their parent after Destroy was called on a, so it relies on the objects living
            // until Step.
            if (t->parent() == nullptr) {
                engine::Object::Destroy(&t->gameObject());
            }
        }
        Step();
    }
}

// A setter skips only a value equal bit for bit: a zero that changes sign is a change.
TEST_F(TransformCacheTest, ASetterGivenTheOtherZeroStoresIt) {
    Transform& t = GameObject::Create("t").transform();
    t.SetLocalPosition({0.0f, 1.0f, 0.0f});
    Read(t);
    // -0.0 == 0.0 is true, so a setter that skipped on == would keep the old sign.
    t.SetLocalPosition({-0.0f, 1.0f, 0.0f});
    EXPECT_TRUE(std::signbit(t.localPosition().x));
    EXPECT_TRUE(std::signbit(t.position().x));
    t.SetPosition({0.0f, 1.0f, 0.0f});
    EXPECT_FALSE(std::signbit(t.position().x));
    t.SetLocalScale({1.0f, 1.0f, -0.0f});
    EXPECT_TRUE(std::signbit(t.lossyScale().z));
}

// Re-parenting with keepWorld reads the world placement: a value left stale by an earlier change of an
// ancestor would move the object.
TEST_F(TransformCacheTest, ReParentingKeepsTheWorldPlacementAfterAnAncestorChanged) {
    for (const bool toRoot : {false, true}) {
        SCOPED_TRACE(toRoot ? "to no parent" : "to another root");
        Tree t = MakeTree();
        t.a.SetLocalScale({1.0f, 1.0f, 1.0f});  // lossy scale stays exact under rotation
        t.b.SetLocalScale({1.0f, 1.0f, 1.0f});
        ReadAll(t);
        // Nothing reads c between these changes and SetParent, so SetParent is the first to need
        // its world values.
        t.a.SetLocalPosition({20.0f, -3.0f, 4.0f});
        t.b.SetLocalRotation(Transform::Euler({0.0f, 90.0f, 0.0f}));
        // Taken from local values on purpose: calling position() or rotation() on c here could
        // refresh the caches the test wants stale.
        const glm::vec3 position = FreshPosition(t.c);
        const glm::quat rotation = FreshRotation(t.c);
        t.c.SetParent(toRoot ? nullptr : &t.d, true);
        // SetParent rewrote the local values of c; composing them under the new parent must give
        // the old placement.
        ExpectNear(FreshPosition(t.c), position);
        EXPECT_NEAR(std::abs(glm::dot(FreshRotation(t.c), rotation)), 1.0f, 1e-4f);
        ExpectFresh(t.c, "after re-parenting");
    }
}

}  // namespace
