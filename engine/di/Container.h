#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/Args.h"
#include "engine/di/InjectTraits.h"
#include "engine/di/ResolutionException.h"
#include "engine/di/TypeName.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace engine::di {

class ContainerBuilder;

// One scope of shared services. Made by a ContainerBuilder (or CreateChild); its registrations are fixed once
// built. A lookup tries this container's registrations first, then the parent's, and so on. A registered
// service is built on first resolve, in the container that registered it, with its collaborators from that
// container.
//
// Ending the scope (Dispose or destruction) first ends the live child scopes, then calls Dispose() on every
// service this container built that has one, in reverse build order, then destroys those services. Existing
// objects given to it are neither disposed nor destroyed. A parent must outlive its children's use.
class Container {
public:
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return _parent; }
    bool IsDisposed() const { return _disposed; }

    // The object registered under contract T, built if needed. Resolving Container gives this container.
    // Throws ResolutionException naming T when nothing in this scope or its parents registers T, or when
    // building it needs itself.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveRaw(typeid(std::remove_cv_t<T>), true));
    }

    // As Resolve, but nullptr when nothing registers T.
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(ResolveRaw(typeid(std::remove_cv_t<T>), false));
    }

    // Whether this scope or a parent registers contract T (nothing is built).
    template <class T>
    bool HasRegistration() const {
        return FindContract(typeid(std::remove_cv_t<T>)) != nullptr;
    }

    // Builds a T that is not registered: constructor collaborators and injection method from this container.
    // The caller owns it; the container neither keeps nor disposes it.
    template <class T>
    std::unique_ptr<T> Instantiate() {
        std::unique_ptr<T> object(New<T>());
        Inject(*object);
        return object;
    }

    // Runs the injection method of an object the container did not build (declared base classes first).
    // Objects without an injection method are left as they are.
    template <class T>
    void Inject(T& object) {
        if constexpr (HasInjectBase<T>) {
            using Base = typename T::InjectBase;
            static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>,
                          "InjectBase must name a base class of the type");
            Inject(static_cast<Base&>(object));
        }
        if constexpr (HasInjectionMethod<T>) {
            constexpr auto method = InjectionMethodOf<T>();
            using Info = MemberFunction<std::remove_cvref_t<decltype(method)>>;
            // A method inherited from the declared base has already run as the base's.
            if constexpr (!InheritedFromInjectBase<T, typename Info::Class>()) {
                Call(object, method, typename Info::Arguments{});
            }
        }
    }

    // Injects every component of the object and its descendants (inactive ones too) that implements
    // IInjectable, parents before children and in component order. Components below an ObjectContext are
    // injected from that object's own scope.
    void InjectGameObject(GameObject& root);

    // Instantiates the template (see engine::Instantiate) and injects the new tree from this container before
    // any of its components awakes.
    GameObject& InstantiateTemplate(const Template& source, Transform* parent = nullptr);

    // A child scope with registrations of its own; its lookups fall back to this container.
    std::unique_ptr<Container> CreateChild(const std::function<void(ContainerBuilder&)>& install = {});

    // Ends the scope (see the class comment). Repeated calls do nothing. When a Dispose() throws, the others
    // still run and the first error is rethrown at the end.
    void Dispose();

private:
    friend class ContainerBuilder;

    struct Registration {
        // Named (demangled) only when a message needs it.
        const std::type_info* type = nullptr;
        void* instance = nullptr;              // as the registered type
        std::shared_ptr<void> keepAlive;       // for existing objects handed over as shared pointers
        void* (*build)(Container&) = nullptr;  // nullptr for existing objects
        void (*destroy)(void*) = nullptr;
        void (*dispose)(void*) = nullptr;
        bool building = false;
    };
    struct Contract {
        Registration* registration = nullptr;
        void* (*upcast)(void*) = nullptr;  // registered type -> contract type
    };

    explicit Container(Container* parent);

    void AddContract(const std::type_info& contract, Registration& registration, void* (*upcast)(void*));
    Registration& AddRegistration(std::unique_ptr<Registration> registration);
    void* ResolveRaw(const std::type_info& contract, bool required);
    const Contract* FindContract(const std::type_info& contract) const;
    void* Instance(Registration& registration, const std::type_info& contract);
    void ThrowIfDisposed() const;

    template <class T>
    static void* BuildThunk(Container& container) {
        std::unique_ptr<T> object(container.New<T>());
        container.Inject(*object);
        return object.release();
    }
    template <class T>
    static void DestroyThunk(void* object) {
        delete static_cast<T*>(object);
    }
    template <class T>
    static void DisposeThunk(void* object) {
        static_cast<T*>(object)->Dispose();
    }
    template <class T, class C>
    static void* UpcastThunk(void* object) {
        return static_cast<C*>(static_cast<T*>(object));
    }

    template <class T, class MethodClass>
    static constexpr bool InheritedFromInjectBase() {
        if constexpr (HasInjectBase<T>) {
            return std::is_base_of_v<MethodClass, typename T::InjectBase>;
        } else {
            return false;
        }
    }

    template <class A>
    decltype(auto) Argument() {
        if constexpr (std::is_pointer_v<A>) {
            return &Resolve<std::remove_pointer_t<A>>();
        } else if constexpr (std::is_lvalue_reference_v<A>) {
            return Resolve<std::remove_reference_t<A>>();
        } else {
            static_assert(std::is_pointer_v<A>, "collaborators are taken as pointers or references");
        }
    }

    template <class T>
    T* New() {
        static_assert(!std::is_abstract_v<T>, "the container cannot build an abstract type");
        if constexpr (HasConstructorArgs<T>) {
            return NewWith<T>(typename T::Inject{});
        } else {
            static_assert(
                std::is_default_constructible_v<T>,
                "declare the constructor's collaborators with `using Inject = engine::di::Args<...>;`");
            return new T();
        }
    }

    template <class T, class... A>
    T* NewWith(Args<A...>) {
        // A braced list resolves left to right, so collaborators are built in declaration order.
        std::tuple<A...> arguments{Argument<A>()...};
        return std::apply([](auto&&... a) { return new T(std::forward<decltype(a)>(a)...); },
                          std::move(arguments));
    }

    template <class T, class M, class... A>
    void Call(T& object, M method, Args<A...>) {
        std::tuple<A...> arguments{Argument<A>()...};
        std::apply([&](auto&&... a) { (object.*method)(std::forward<decltype(a)>(a)...); },
                   std::move(arguments));
    }

    Container* _parent = nullptr;
    std::vector<Container*> _children;
    std::vector<std::unique_ptr<Registration>> _registrations;
    std::unordered_map<std::type_index, Contract> _contracts;
    std::vector<Registration*> _buildOrder;
    std::vector<Registration*> _buildStack;  // for the circular-dependency message
    bool _disposed = false;
};

}  // namespace engine::di
