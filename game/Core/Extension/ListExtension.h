#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"

// Helpers over lists (std::vector, std::deque), fixed arrays (std::array, C arrays, std::span) and maps.
// Random picks use the engine's integer range with the upper bound excluded, drawn from the given generator
// or, without one, from the current world's.
class ListExtension {
public:
    // The first element.
    template <typename C>
    static decltype(auto) Peek(C& collection) {
        ThrowIfEmpty(collection);
        return *std::begin(collection);
    }

    // The last element.
    template <typename C>
    static decltype(auto) Last(C& collection) {
        ThrowIfEmpty(collection);
        return *std::prev(std::end(collection));
    }

    // Removes the first element and returns it.
    template <typename C>
    static auto Dequeue(C& list) {
        ThrowIfEmpty(list);
        auto item = std::move(*list.begin());
        list.erase(list.begin());
        return item;
    }

    // Takes the last element, removes the first element equal to it (the last one when all are distinct)
    // and returns it.
    template <typename C>
    static auto Trim(C& list) {
        ThrowIfEmpty(list);
        auto item = *std::prev(list.end());
        list.erase(std::find(list.begin(), list.end(), item));
        return item;
    }

    // The element at a uniform index in [0, count).
    template <typename C>
    static decltype(auto) GetRandomItem(C& collection, engine::Random& random) {
        ThrowIfEmpty(collection);
        const int index = random.Range(0, static_cast<int>(std::size(collection)));
        return *std::next(std::begin(collection), index);
    }

    template <typename C>
    static decltype(auto) GetRandomItem(C& collection) {
        return GetRandomItem(collection, engine::World::Current().GetRandom());
    }

    // A uniform pick among the distinct elements that are not in typesExcept.
    template <typename C, typename E>
    static auto GetRandomItemExcept(const C& collection, const E& typesExcept, engine::Random& random) {
        using T = std::remove_cvref_t<decltype(*std::begin(collection))>;
        std::vector<T> candidates;
        for (const auto& item : collection) {
            const bool excluded =
                std::find(std::begin(typesExcept), std::end(typesExcept), item) != std::end(typesExcept);
            if (!excluded && std::find(candidates.begin(), candidates.end(), item) == candidates.end()) {
                candidates.push_back(item);
            }
        }
        if (candidates.empty()) {
            throw std::out_of_range("No element is left to choose from.");
        }
        return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    }

    template <typename C, typename E>
    static auto GetRandomItemExcept(const C& collection, const E& typesExcept) {
        return GetRandomItemExcept(collection, typesExcept, engine::World::Current().GetRandom());
    }

    // Forward swap shuffle: for i from 0 to n - 2, swaps i with i + r, r uniform in [0, n - i).
    template <typename C>
    static void Shuffle(C& list, engine::Random& random) {
        const int n = static_cast<int>(std::size(list));
        for (int i = 0; i + 1 < n; ++i) {
            const int r = random.Range(0, n - i);
            using std::swap;
            swap(*std::next(std::begin(list), i), *std::next(std::begin(list), i + r));
        }
    }

    template <typename C>
    static void Shuffle(C& list) {
        Shuffle(list, engine::World::Current().GetRandom());
    }

    // The first key, in the map's order, whose value equals val; the key type's default when none does.
    template <typename M, typename V>
    static auto KeyByValue(const M& map, const V& val) {
        using Key = std::remove_cvref_t<decltype(std::begin(map)->first)>;
        for (const auto& [key, value] : map) {
            if (value == val) {
                return Key(key);
            }
        }
        return Key{};
    }

private:
    template <typename C>
    static void ThrowIfEmpty(const C& collection) {
        if (std::size(collection) == 0) {
            throw std::out_of_range("The collection is empty.");
        }
    }
};
