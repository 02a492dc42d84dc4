#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/IInstaller.h"
#include "engine/di/RegistrationException.h"
#include "engine/di/TypeName.h"

namespace engine::di {

// Collects the registrations of one scope, then builds its container. Every registration is one shared
// instance in that container:
// - Register<T>(): built the first time something resolves it, registered under T;
// - RegisterAs<T, Contracts...>(): built the same way, registered only under the listed contracts (T itself
//   only when listed); all of them give the same object;
// - RegisterInstance(object): an existing object, registered under its static type T (RegisterInstanceAs
//   for a list of contracts); never disposed or destroyed by the container.
// A contract may be registered once per container; a child container may register it again, hiding the
// parent's.
class ContainerBuilder {
public:
    // A builder for a root scope, or for a child of `parent`.
    ContainerBuilder();
    explicit ContainerBuilder(Container& parent);
    ~ContainerBuilder();
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;

    template <class T>
    void Register() {
        RegisterAs<T, T>();
    }

    template <class T, class... Contracts>
    void RegisterAs() {
        static_assert(sizeof...(Contracts) > 0, "name at least one contract");
        static_assert(((std::is_same_v<Contracts, T> || std::is_base_of_v<Contracts, T>)&&...),
                      "every contract must be T or a base of T");
        auto registration = Prepared<T>();
        registration->build = &Container::BuildThunk<T>;
        registration->destroy = &Container::DestroyThunk<T>;
        if constexpr (Disposable<T>) {
            registration->dispose = &Container::DisposeThunk<T>;
        }
        AddContracts<T, Contracts...>(Add(std::move(registration)));
    }

    template <class T>
    void RegisterInstance(T& object) {
        RegisterInstanceAs<T, T>(object);
    }

    template <class T, class... Contracts>
    void RegisterInstanceAs(T& object) {
        static_assert(sizeof...(Contracts) > 0, "name at least one contract");
        static_assert(((std::is_same_v<Contracts, T> || std::is_base_of_v<Contracts, T>)&&...),
                      "every contract must be T or a base of T");
        auto registration = Prepared<T>();
        registration->instance = const_cast<std::remove_cv_t<T>*>(&object);
        AddContracts<T, Contracts...>(Add(std::move(registration)));
    }

    // An existing object that the container keeps alive (still not disposed).
    template <class T>
    void RegisterInstance(std::shared_ptr<T> object) {
        RegisterInstanceAs<T, T>(std::move(object));
    }

    template <class T, class... Contracts>
    void RegisterInstanceAs(std::shared_ptr<T> object) {
        static_assert(sizeof...(Contracts) > 0, "name at least one contract");
        static_assert(((std::is_same_v<Contracts, T> || std::is_base_of_v<Contracts, T>)&&...),
                      "every contract must be T or a base of T");
        if (object == nullptr) {
            throw RegistrationException("Cannot register a null instance of '" + TypeName<T>() + "'.");
        }
        auto registration = Prepared<T>();
        registration->instance = const_cast<std::remove_cv_t<T>*>(object.get());
        registration->keepAlive = std::move(object);
        AddContracts<T, Contracts...>(Add(std::move(registration)));
    }

    // A step run with the container once it has been built, in the order the steps were added.
    void OnBuilt(std::function<void(Container&)> step);

    // Lets an installer make its registrations and built steps here.
    void Install(IInstaller& installer);

    // The container; then the built steps run. A builder builds once. When a built step throws, the container
    // is disposed and the error propagates.
    std::unique_ptr<Container> Build();

private:
    template <class T>
    std::unique_ptr<Container::Registration> Prepared() {
        ThrowIfBuilt();
        auto registration = std::make_unique<Container::Registration>();
        registration->type = &typeid(T);
        return registration;
    }

    template <class T, class... Contracts>
    void AddContracts(Container::Registration& registration) {
        (_container->AddContract(typeid(Contracts), registration,
                                 &Container::UpcastThunk<std::remove_cv_t<T>, std::remove_cv_t<Contracts>>),
         ...);
    }

    Container::Registration& Add(std::unique_ptr<Container::Registration> registration);
    void ThrowIfBuilt() const;

    std::unique_ptr<Container> _container;
    std::vector<std::function<void(Container&)>> _builtSteps;
};

}  // namespace engine::di
