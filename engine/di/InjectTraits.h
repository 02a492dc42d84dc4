#pragma once

#include <type_traits>

#include "engine/di/Args.h"

namespace engine::di {

// How a type tells the container what it needs. Everything is read from the type itself, so each need is
// written once:
// - constructor collaborators: `using Inject = engine::di::Args<A*, B&>;` (no declaration: default
//   constructor);
// - an injection method, called after construction for built services and on its own for objects the
//   container does not build (components): a public, non-overloaded `Construct(A*, B*)`, else a public
//   `Inject(A*, B*)`, or any name chosen with `static constexpr auto InjectMethod = &Foo::Setup;`. The
//   argument types are deduced from the member-function pointer;
// - `using InjectBase = Base;` injects as Base first, for a base class with an injection method of its own
//   that a derived class's method hides.

template <class T>
concept HasConstructorArgs = requires {
    typename T::Inject;
};

template <class T>
concept HasInjectBase = requires {
    typename T::InjectBase;
};

template <class M>
struct MemberFunction {
    static constexpr bool value = false;
};
template <class R, class C, class... A>
struct MemberFunction<R (C::*)(A...)> {
    static constexpr bool value = true;
    using Class = C;
    using Arguments = Args<A...>;
};
template <class R, class C, class... A>
struct MemberFunction<R (C::*)(A...) noexcept> : MemberFunction<R (C::*)(A...)> {};

template <class T>
concept HasExplicitInjectMethod = requires {
    T::InjectMethod;
}
&&MemberFunction<std::remove_cvref_t<decltype(T::InjectMethod)>>::value;

template <class T>
concept HasConstructMethod = requires {
    &T::Construct;
}
&&MemberFunction<decltype(&T::Construct)>::value;

template <class T>
concept HasInjectMethod = requires {
    &T::Inject;
}
&&MemberFunction<decltype(&T::Inject)>::value;

template <class T>
concept HasInjectionMethod = HasExplicitInjectMethod<T> || HasConstructMethod<T> || HasInjectMethod<T>;

// The injection method of T (only for types that have one).
template <class T>
requires HasInjectionMethod<T>
constexpr auto InjectionMethodOf() {
    if constexpr (HasExplicitInjectMethod<T>) {
        return T::InjectMethod;
    } else if constexpr (HasConstructMethod<T>) {
        return &T::Construct;
    } else {
        return &T::Inject;
    }
}

// Disposable services release what they hold (subscriptions, handles) when the scope that built them ends.
template <class T>
concept Disposable = requires(T& t) {
    t.Dispose();
};

}  // namespace engine::di
