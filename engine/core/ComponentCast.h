#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

// dynamic_cast from a component to T, with each component class's answer kept. A cast that fails compares
// type names letter by letter through every base of the component's class, and a GetComponent asks it of
// the object's components one after another; yet the answer (none, or the offset from the component to its
// T) depends only on the component's most-derived class and T. So it is worked out once per class and kept
// in a small table per T (per thread); a class that meets another in the same slot just asks again.
// Gives the same pointer as dynamic_cast<T*>(component) for every live component.
class ComponentCast {
public:
    template <class T>
    static T* To(Component* component) {
        const std::type_info* type = &typeid(*component);
        Slot& slot = Table<T>()[Index(type)];
        const auto at = reinterpret_cast<std::uintptr_t>(component);
        if (slot.type != type) {
            T* cast = dynamic_cast<T*>(component);
            slot.type = type;
            slot.found = cast != nullptr;
            slot.offset = slot.found ? reinterpret_cast<std::uintptr_t>(cast) - at : 0;
            return cast;
        }
        return slot.found ? reinterpret_cast<T*>(at + slot.offset) : nullptr;
    }

private:
    static constexpr std::size_t kSlots = 64;

    struct Slot {
        const std::type_info* type = nullptr;
        std::uintptr_t offset = 0;  // wraps around for a T placed before the Component part
        bool found = false;
    };

    static std::size_t Index(const std::type_info* type) {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type) >> 3);
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 58);  // the top 6 bits: 64 slots
    }

    template <class T>
    static Slot* Table() {
        static thread_local Slot slots[kSlots];
        return slots;
    }
};

}  // namespace engine
