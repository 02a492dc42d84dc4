#pragma once

#include <memory>

#include "engine/di/Context.h"

namespace engine::di {

// The scope of one object: when a tree injection reaches the object, the context builds a child of the
// current scope from its installers, and the object and everything below it are injected from that child. The
// scope ends (disposing what it built) when the component is destroyed.
class ObjectContext final : public Context {
public:
    ~ObjectContext() override;

    // Throws std::logic_error when already built.
    Container& Build(Container* parent);

    void OnDestroy() override;

private:
    std::unique_ptr<Container> _owned;
};

}  // namespace engine::di
