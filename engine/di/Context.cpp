/*
 * Runs a scope's installers through a fresh ContainerBuilder and gives the finished container to
 * the caller. The context keeps only a raw pointer, which also marks the scope as built.
 */
#include "engine/di/Context.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/di/ContainerBuilder.h"

namespace engine::di {

Context::~Context() = default;

void Context::AddInstaller(IInstaller& installer) {
    _installers.push_back(&installer);
}

std::unique_ptr<Container> Context::BuildContainer(Container* parent) {
    if (_container != nullptr) {
        throw std::logic_error("The scope of '" + name() + "' has already been built.");
    }
    auto builder = parent != nullptr ? std::make_unique<ContainerBuilder>(*parent)
                                     : std::make_unique<ContainerBuilder>();
    for (IInstaller* installer : _installers) {
        builder->Install(*installer);
    }
    for (IInstaller* installer : gameObject().GetComponents<IInstaller>()) {
        builder->Install(*installer);
    }
    std::unique_ptr<Container> container = builder->Build();
    // Set only after Build returns: built steps still see GetContainer() as nullptr, and a
    // throwing installer or step leaves the context unbuilt.
    _container = container.get();
    return container;
}

}  // namespace engine::di
