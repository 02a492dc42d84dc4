/*
 * Checks random drawing of enumeration members, from the whole list, from what an exclusion
 * leaves, and from a list given by the caller. The members come from a trait specialised below,
 * and the generators have fixed seeds, so each run draws the same sequence.
 */
#include "game/Core/Extension/EnumExtension.h"

#include <array>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace TestEnums {
enum class Colour { Red = 0, Green = 1, Blue = 2, Yellow = 3 };
}

template <>
struct EnumMembers<TestEnums::Colour> {
    using E = TestEnums::Colour;
    // Drawing indexes this array, so a member missing here could never be drawn.
    static constexpr std::array Values{E::Red, E::Green, E::Blue, E::Yellow};
};

namespace {

using TestEnums::Colour;

TEST(EnumExtension, EveryMemberCanBeDrawnAndNothingElse) {
    engine::Random random(11);
    // Same seed as the other generator: the two stay in step only while each call uses exactly one
    // Range(0, 4) draw, whose upper bound is exclusive.
    engine::Random reference(11);
    std::set<Colour> seen;
    for (int i = 0; i < 100; ++i) {
        Colour colour = Colour::Red;
        EnumExtension::GetRandomEnumType(colour, random);
        EXPECT_EQ(colour, EnumMembers<Colour>::Values[static_cast<std::size_t>(reference.Range(0, 4))]);
        seen.insert(colour);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(EnumExtension, ExceptChoosesAmongTheRemainingMembers) {
    engine::Random random(2);
    std::set<Colour> seen;
    // Red is listed twice to show that duplicates count once: two members remain, not one.
    const std::vector<Colour> except{Colour::Red, Colour::Blue, Colour::Red};
    for (int i = 0; i < 100; ++i) {
        Colour colour = Colour::Red;
        EnumExtension::GetRandomEnumTypeExcept(except, colour, random);
        seen.insert(colour);
    }
    EXPECT_EQ(seen, (std::set<Colour>{Colour::Green, Colour::Yellow}));
}

TEST(EnumExtension, ExcludingEveryMemberIsOutOfRange) {
    engine::Random random(2);
    Colour colour = Colour::Green;
    EXPECT_THROW(EnumExtension::GetRandomEnumTypeExcept(EnumMembers<Colour>::Values, colour, random),
                 std::out_of_range);
    // The failed call must leave the caller's value as it was.
    EXPECT_EQ(colour, Colour::Green);
}

TEST(EnumExtension, AnExplicitMemberListServesEnumerationsWithoutTheTrait) {
    // A trait specialisation cannot be written inside a function, so a local enumeration has to
    // pass its members explicitly.
    enum class Plain { X, Y };
    engine::Random random(4);
    Plain value = Plain::X;
    // Holds only Y while the value starts as X, so the result proves that the given list was used.
    const std::array members{Plain::Y};
    EnumExtension::GetRandomEnumType(members, value, random);
    EXPECT_EQ(value, Plain::Y);
}

}  // namespace
