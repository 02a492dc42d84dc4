#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/Core/Extension/EnumMembers.h"

// Random members of an enumeration. The members come from EnumMembers<E> or from an explicit list; the draws
// come from the given generator or, without one, from the current world's.
class EnumExtension {
public:
    // Sets field to a uniformly chosen member; every listed member counts once.
    template <HasEnumMembers E>
    static void GetRandomEnumType(E& field, engine::Random& random) {
        GetRandomEnumType(EnumMembers<E>::Values, field, random);
    }
    template <HasEnumMembers E>
    static void GetRandomEnumType(E& field) {
        GetRandomEnumType(field, engine::World::Current().GetRandom());
    }
    template <typename M, typename E>
    requires std::is_enum_v<E>
    static void GetRandomEnumType(const M& members, E& field, engine::Random& random) {
        const int count = static_cast<int>(std::size(members));
        if (count == 0) {
            throw std::out_of_range("The enumeration has no member.");
        }
        field = *std::next(std::begin(members), random.Range(0, count));
    }

    // Sets field to a uniformly chosen member among the distinct ones not in typesExcept.
    template <HasEnumMembers E, typename R>
    static void GetRandomEnumTypeExcept(const R& typesExcept, E& field, engine::Random& random) {
        GetRandomEnumTypeExcept(EnumMembers<E>::Values, typesExcept, field, random);
    }
    template <HasEnumMembers E, typename R>
    static void GetRandomEnumTypeExcept(const R& typesExcept, E& field) {
        GetRandomEnumTypeExcept(typesExcept, field, engine::World::Current().GetRandom());
    }
    template <typename M, typename R, typename E>
    requires std::is_enum_v<E>
    static void GetRandomEnumTypeExcept(const M& members, const R& typesExcept, E& field,
                                        engine::Random& random) {
        std::vector<E> candidates;
        for (const E member : members) {
            const bool excluded =
                std::find(std::begin(typesExcept), std::end(typesExcept), member) != std::end(typesExcept);
            if (!excluded && std::find(candidates.begin(), candidates.end(), member) == candidates.end()) {
                candidates.push_back(member);
            }
        }
        if (candidates.empty()) {
            throw std::out_of_range("Every member of the enumeration is excluded.");
        }
        field = candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    }
};
