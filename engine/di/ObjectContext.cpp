#include "engine/di/ObjectContext.h"

namespace engine::di {

ObjectContext::~ObjectContext() = default;

Container& ObjectContext::Build(Container* parent) {
    _owned = BuildContainer(parent);
    return *_owned;
}

void ObjectContext::OnDestroy() {
    // Released first, so a Dispose that throws leaves no half-ended scope behind.
    std::unique_ptr<Container> container = std::move(_owned);
    ForgetContainer();
    if (container != nullptr) {
        container->Dispose();
    }
}

}  // namespace engine::di
