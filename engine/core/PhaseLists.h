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
// component. Beside each entry a "may run" byte lets the walk pass the many components that cannot run
// (disabled, on inactive objects, not started) without reading them: the walk clears it when it finds the
// component unable to run, and MarkMayRun sets it again on every change that could let it run (enabled,
// activated, started). So a cleared byte always means "cannot run", and a set one is checked in full.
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
    // The component may have become able to run (enabled, activated or started): its entries get checked.
    void MarkMayRun(const Component& component);

    const std::vector<Component*>& Of(Phase phase) const { return _lists[static_cast<std::size_t>(phase)]; }
    // The "may run" bytes of a phase's list, entry by entry (0: cannot run until MarkMayRun).
    std::vector<unsigned char>& MayRun(Phase phase) { return _mayRun[static_cast<std::size_t>(phase)]; }

private:
    std::array<std::vector<Component*>, kPhaseCount> _lists;
    std::array<std::vector<unsigned char>, kPhaseCount> _mayRun;
    int _holes = 0;
};

}  // namespace engine
