#pragma once

// The declared members of an enumeration, which the language cannot list by itself.
// Specialise it next to the enumeration:
//   template <> struct EnumMembers<Colour> {
//       static constexpr std::array Values{Colour::Red, Colour::Green};
//   };
// Every declared member is listed once, in declaration order.
template <typename E>
struct EnumMembers;

// True when EnumMembers<E> has been specialised.
template <typename E>
concept HasEnumMembers = requires {
    EnumMembers<E>::Values;
};
