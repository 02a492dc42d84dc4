#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/ResourceStore.h"

namespace engine {

// Typed assets loaded by name from the current world. Every load of a name returns the same instance.
// The type is exact: register under the type that loaders ask for.
class Resources {
public:
    template <class T>
    static void Register(std::string name, std::shared_ptr<T> instance) {
        Store().Put(std::move(name), typeid(T), std::static_pointer_cast<void>(std::move(instance)));
    }
    // Built on the first load.
    template <class T>
    static void Register(std::string name, std::function<std::shared_ptr<T>()> factory) {
        Store().PutFactory(std::move(name), typeid(T),
                           [f = std::move(factory)]() { return std::static_pointer_cast<void>(f()); });
    }
    template <class T>
    static void Register(std::string name, T value) {
        Register<T>(std::move(name), std::make_shared<T>(std::move(value)));
    }

    // nullptr when nothing of that name is registered, or it is not a T.
    template <class T>
    static T* Load(std::string_view name) {
        return static_cast<T*>(Store().Find(name, typeid(T)));
    }

    static bool Contains(std::string_view name);
    static bool Unregister(std::string_view name);
    static void Clear();

private:
    static ResourceStore& Store();
};

}  // namespace engine
