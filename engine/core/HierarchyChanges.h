#pragma once

#include <cstdint>

namespace engine {

// Grows at every change of any object's parent (Transform::SetParent) and at every component destroyed on
// its own (not with its object), in the whole process: a cache of a value read up the parent chain (a UI
// element's size) can tell by it that the chain, or a component on it, may have changed.
class HierarchyChanges {
public:
    static std::uint64_t Count() { return s_count; }
    static void Note() { ++s_count; }

private:
    static inline std::uint64_t s_count = 0;
};

}  // namespace engine
