/*
 * Fills a container that exists from the builder's construction and hands it over in Build. The
 * move in Build leaves _container null, and that null is the mark of a spent builder: ThrowIfBuilt
 * turns later registrations, steps, installs and builds into a std::logic_error.
 */
#include "engine/di/ContainerBuilder.h"

#include <stdexcept>

namespace engine::di {

ContainerBuilder::ContainerBuilder() : _container(new Container(nullptr)) {}

ContainerBuilder::ContainerBuilder(Container& parent) : _container(new Container(&parent)) {}

ContainerBuilder::~ContainerBuilder() = default;

void ContainerBuilder::OnBuilt(std::function<void(Container&)> step) {
    ThrowIfBuilt();
    _builtSteps.push_back(std::move(step));
}

void ContainerBuilder::Install(IInstaller& installer) {
    ThrowIfBuilt();
    installer.InstallBindings(*this);
}

std::unique_ptr<Container> ContainerBuilder::Build() {
    ThrowIfBuilt();
    // The local owner frees the container if a step throws, and a step that calls back into this
    // builder already finds it spent.
    std::unique_ptr<Container> container = std::move(_container);
    auto steps = std::move(_builtSteps);
    for (auto& step : steps) {
        // Calling an empty std::function would throw std::bad_function_call, so empty steps are
        // skipped.
        if (step) {
            step(*container);
        }
    }
    return container;
}

Container::Registration& ContainerBuilder::Add(std::unique_ptr<Container::Registration> registration) {
    return _container->AddRegistration(std::move(registration));
}

void ContainerBuilder::ThrowIfBuilt() const {
    if (_container == nullptr) {
        throw std::logic_error("This container has already been built.");
    }
}

}  // namespace engine::di
