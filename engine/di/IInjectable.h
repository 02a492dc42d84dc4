#pragma once

namespace engine::di {

class Container;

// A component (or other object the container does not build) that the container can inject when it walks an
// object tree. Derive from Injectable<T> instead of writing InjectFrom by hand.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(Container& container) = 0;
};

}  // namespace engine::di
