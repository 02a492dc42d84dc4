/*
 * Holds ComponentCast against dynamic_cast, which serves as the reference for both hits and
 * misses. Component classes with interfaces at different base positions make the cast shift the
 * pointer by different amounts, and a large family of generated classes puts load on the table of
 * remembered answers. The last test checks interface lookup through GameObject, where order of
 * adding matters.
 */
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "tests/support/WorldFixture.h"

using engine::Component;
using engine::ComponentCast;
using engine::GameObject;

namespace {

// The two interfaces hold different values, so a pointer to the wrong part of an object shows when
// the field is read.
struct IFirst {
    virtual ~IFirst() = default;
    int first = 1;
};
struct ISecond {
    virtual ~ISecond() = default;
    int second = 2;
};

// The interfaces sit at every place: after the Component part, before it, and both.
struct Plain final : Component {};
struct AfterPart final : Component, ISecond {};
struct BeforePart final : IFirst, Component {};
struct Both final : IFirst, Component, ISecond {};
// A base between Component and the final class: Derived gets IFirst through it and adds ISecond
// itself.
struct Middle : Component, IFirst {};
struct Derived final : Middle, ISecond {};

// Many classes, so that some meet in the same slot of a table.
template <std::size_t N>
struct Numbered final : Component, ISecond {};

// A class without T must give null from both casts, so wrong hits are caught as well as wrong
// misses. All components are asked in each round, so other classes come between two questions
// about the same one.
template <class T>
void ExpectSameAsDynamicCast(const std::vector<Component*>& components) {
    // Twice each, alternating: the first answer is worked out, the later ones come from the table.
    for (int round = 0; round < 3; ++round) {
        for (Component* c : components) {
            EXPECT_EQ(ComponentCast::To<T>(c), dynamic_cast<T*>(c))
                << typeid(*c).name() << " round " << round;
        }
    }
}

class ComponentCastTest : public testing_support::WorldFixture {};

TEST_F(ComponentCastTest, GivesWhatDynamicCastGivesWhereverTheTargetSits) {
    GameObject& go = GameObject::Create("go");
    // AfterPart appears twice: a remembered answer for the class must still give a pointer into
    // the object asked about, not into the first one.
    const std::vector<Component*> components = {
        &go.AddComponent<Plain>(), &go.AddComponent<AfterPart>(), &go.AddComponent<BeforePart>(),
        &go.AddComponent<Both>(),  &go.AddComponent<Derived>(),   &go.AddComponent<AfterPart>()};
    ExpectSameAsDynamicCast<IFirst>(components);
    ExpectSameAsDynamicCast<ISecond>(components);
    ExpectSameAsDynamicCast<const ISecond>(components);
    ExpectSameAsDynamicCast<Middle>(components);
    ExpectSameAsDynamicCast<Both>(components);
    ExpectSameAsDynamicCast<Component>(components);
    // A pointer into the object, not only a non-null one: the interface's own field reads back.
    EXPECT_EQ(ComponentCast::To<ISecond>(components[3])->second, 2);
    // Index 4 is the Derived, whose IFirst comes through Middle.
    EXPECT_EQ(ComponentCast::To<IFirst>(components[4])->first, 1);
}

template <std::size_t... N>
std::vector<Component*> AddNumbered(GameObject& go, std::index_sequence<N...>) {
    // The braced list is evaluated left to right, so the components are added in the order of N.
    return {&go.AddComponent<Numbered<N>>()...};
}

TEST_F(ComponentCastTest, ManyClassesSharingSlotsKeepTheirOwnAnswers) {
    GameObject& go = GameObject::Create("go");
    std::vector<Component*> components = AddNumbered(go, std::make_index_sequence<150>{});
    components.push_back(&go.AddComponent<Plain>());
    components.push_back(&go.AddComponent<BeforePart>());
    ExpectSameAsDynamicCast<ISecond>(components);
    ExpectSameAsDynamicCast<IFirst>(components);
    // Only one of the 152 components matches here; the rest must keep answering null.
    ExpectSameAsDynamicCast<Numbered<7>>(components);
}

TEST_F(ComponentCastTest, GetComponentFindsTheFirstLiveMatch) {
    GameObject& go = GameObject::Create("go");
    go.AddComponent<Plain>();
    auto& first = go.AddComponent<Both>();
    auto& second = go.AddComponent<AfterPart>();
    // Plain, added earlier, lacks the interface and is passed over.
    EXPECT_EQ(go.GetComponent<ISecond>(), static_cast<ISecond*>(&first));
    EXPECT_EQ(go.GetComponents<ISecond>(),
              (std::vector<ISecond*>{static_cast<ISecond*>(&first), static_cast<ISecond*>(&second)}));
    // Both has the same bases as Middle, but is not derived from it.
    EXPECT_EQ(go.GetComponent<Middle>(), nullptr);
}

}  // namespace
