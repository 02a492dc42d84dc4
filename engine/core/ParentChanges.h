#pragma once

#include <cstdint>

namespace engine {

// Grows at every change of any object's parent in the process (Transform::SetParent), so that a cache of a
// value read up the parent chain (a UI element's size) can tell that the chain may have changed.
class ParentChanges {
public:
    static std::uint64_t Count() { return s_count; }
    static void Note() { ++s_count; }

private:
    static inline std::uint64_t s_count = 0;
};

}  // namespace engine
