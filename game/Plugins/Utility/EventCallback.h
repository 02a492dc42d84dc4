#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Velto::Utility {

// A handler with an identity. Two callbacks are the same handler when they bind the same method of the same
// object (or the same free function, or the same explicit (owner, tag)); the callable itself is not compared,
// so a component can unsubscribe by binding its method again.
template <class... Args>
class EventCallback {
public:
    using Function = std::function<void(Args...)>;

    // A method of an object. The object must outlive the subscription.
    template <class C, class B>
    static EventCallback Bind(C* owner, void (B::*method)(Args...)) {
        static_assert(std::is_base_of_v<B, C>, "the method must belong to the owner's class");
        B* target = owner;
        return EventCallback(OwnerKey(owner), MethodKey(method), [target, method](Args... args) {
            (target->*method)(std::forward<Args>(args)...);
        });
    }
    template <class C, class B>
    static EventCallback Bind(const C* owner, void (B::*method)(Args...) const) {
        static_assert(std::is_base_of_v<B, C>, "the method must belong to the owner's class");
        const B* target = owner;
        return EventCallback(OwnerKey(owner), MethodKey(method), [target, method](Args... args) {
            (target->*method)(std::forward<Args>(args)...);
        });
    }
    // A free function: its address is its identity.
    static EventCallback Bind(void (*function)(Args...)) {
        return EventCallback(nullptr, MethodKey(function), Function(function));
    }
    // Any callable, identified by the pair (owner, tag), e.g. a lambda of a component: (this, 1).
    static EventCallback Make(const void* owner, std::uintptr_t tag, Function function) {
        return EventCallback(owner, MethodKey(tag), std::move(function));
    }

    void operator()(Args... args) const { _function(std::forward<Args>(args)...); }

    const void* Owner() const { return _owner; }

    friend bool operator==(const EventCallback& a, const EventCallback& b) {
        return a._owner == b._owner && a._method == b._method;
    }

private:
    struct Key {
        const std::type_info* type = nullptr;
        std::array<unsigned char, 32> bytes{};

        friend bool operator==(const Key& a, const Key& b) {
            return *a.type == *b.type && a.bytes == b.bytes;
        }
    };

    template <class C>
    static const void* OwnerKey(C* owner) {
        // The start of the whole object, so that two base views of one object are one owner.
        if constexpr (std::is_polymorphic_v<C>) {
            return dynamic_cast<const void*>(owner);
        } else {
            return static_cast<const void*>(owner);
        }
    }

    template <class M>
    static Key MethodKey(M method) {
        static_assert(std::is_trivially_copyable_v<M> && sizeof(M) <= sizeof(Key::bytes));
        Key key;
        key.type = &typeid(M);
        std::memcpy(key.bytes.data(), &method, sizeof(M));
        return key;
    }

    EventCallback(const void* owner, Key method, Function function)
        : _owner(owner), _method(method), _function(std::move(function)) {}

    const void* _owner;
    Key _method;
    Function _function;
};

}  // namespace Velto::Utility
