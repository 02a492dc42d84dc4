#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// The components each per-frame method (FixedUpdate, Update, LateUpdate) has to reach, so a frame walks only
// the components whose class overrides that method, instead of every component. Each list keeps creation
// order. A removed component leaves a hole (nullptr) until Compact, so a walk by index over a list stays
// valid while its calls add or free components; additions go to the end.
// Started, enabled and active are not part of membership: the walk checks them at each call, so the lists
// never need re-ordered insertion, and a change made during a walk is seen exactly when the walk reaches the
// component.
class PhaseLists {
public:
    enum class Phase { FixedUpdate, Update, LateUpdate };
    static constexpr std::size_t kPhaseCount = 3;

    // Bit of a phase in a mask of phases.
    static constexpr unsigned char Bit(Phase phase) {
        return static_cast<unsigned char>(1u << static_cast<int>(phase));
    }

    // The phases whose method T, or a class between T and Component, overrides. An override that cannot be
    // named from here (a private one) counts as an override.
    // (&T::Update names Component::Update exactly when no class from T up to Component overrides it.)
    template <class T>
    static constexpr unsigned char OverriddenBy() {
        using Inherited = void (Component::*)();
        unsigned char mask = 0;
        if constexpr (!requires { &T::FixedUpdate; }) {
            mask |= Bit(Phase::FixedUpdate);
        } else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Inherited>) {
            mask |= Bit(Phase::FixedUpdate);
        }
        if constexpr (!requires { &T::Update; }) {
            mask |= Bit(Phase::Update);
        } else if constexpr (!std::is_same_v<decltype(&T::Update), Inherited>) {
            mask |= Bit(Phase::Update);
        }
        if constexpr (!requires { &T::LateUpdate; }) {
            mask |= Bit(Phase::LateUpdate);
        } else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Inherited>) {
            mask |= Bit(Phase::LateUpdate);
        }
        return mask;
    }

    // Appends the component to the lists of the phases in its mask.
    void Add(Component& component);
    // Leaves holes where the component was; calls on it stop at once.
    void Remove(Component& component);
    // Closes the holes (between frames, when no list is being walked).
    void Compact();

    const std::vector<Component*>& Of(Phase phase) const { return _lists[static_cast<std::size_t>(phase)]; }

private:
    std::array<std::vector<Component*>, kPhaseCount> _lists;
    int _holes = 0;
};

}  // namespace engine
