/*
 * Turns a contract type into a live object by searching from this scope up through its parents,
 * building the object on first request. _registrations owns the records, _contracts maps types to
 * them, and _buildOrder remembers what was built so that Dispose can undo it backwards. ResolveRaw
 * finds the contract and Instance builds it; the build function comes back to ResolveRaw for each
 * collaborator, and _buildStack tracks that recursion. Once disposed, a container throws
 * std::logic_error when asked to resolve, create a child or inject an object tree.
 */
#include "engine/di/Container.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IInjectable.h"
#include "engine/di/ObjectContext.h"
#include "engine/di/RegistrationException.h"

namespace engine::di {

Container::Container(Container* parent) : _parent(parent) {
    // The links are raw pointers both ways and own nothing; Dispose of the child removes them. A
    // disposed parent throws before anything is linked.
    if (_parent != nullptr) {
        _parent->ThrowIfDisposed();
        _parent->_children.push_back(this);
    }
}

Container::~Container() {
    Dispose();
}

void Container::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before any work, so a nested Dispose returns at once and a service that resolves during
    // teardown gets an exception.
    _disposed = true;
    std::exception_ptr firstError;
    // Children first: their services may use this scope's services.
    while (!_children.empty()) {
        Container* child = _children.back();
        try {
            // The child erases itself from _children even when one of its services throws, because
            // it rethrows only at its very end. That is what lets this loop finish.
            child->Dispose();
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        _parent = nullptr;
    }
    // Two passes: every Dispose() runs before the first delete, so a service can still use its
    // collaborators while disposing.
    for (auto it = _buildOrder.rbegin(); it != _buildOrder.rend(); ++it) {
        Registration& registration = **it;
        if (registration.dispose != nullptr) {
            try {
                registration.dispose(registration.instance);
            } catch (...) {
                if (!firstError) {
                    firstError = std::current_exception();
                }
            }
        }
    }
    for (auto it = _buildOrder.rbegin(); it != _buildOrder.rend(); ++it) {
        Registration& registration = **it;
        registration.destroy(registration.instance);
        registration.instance = nullptr;
    }
    _buildOrder.clear();
    _contracts.clear();
    _registrations.clear();
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

std::unique_ptr<Container> Container::CreateChild(const std::function<void(ContainerBuilder&)>& install) {
    ThrowIfDisposed();
    ContainerBuilder builder(*this);
    if (install) {
        install(builder);
    }
    return builder.Build();
}

void Container::InjectGameObject(GameObject& root) {
    ThrowIfDisposed();
    if (!root.IsAlive()) {
        return;
    }
    Container* scope = this;
    // The object's own scope, built with this container on first need, serves its components and
    // everything below, until a descendant brings its own context.
    if (auto* context = root.GetComponent<ObjectContext>()) {
        scope = context->GetContainer() != nullptr ? context->GetContainer() : &context->Build(this);
    }
    // Indices, not iterators: an injection method may add components or children, which are injected too.
    const auto& components = root.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->IsAlive()) {
            if (auto* injectable = ComponentCast::To<IInjectable>(component)) {
                injectable->InjectFrom(*scope);
            }
        }
    }
    const auto& children = root.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        scope->InjectGameObject(*children[i]);
    }
}

GameObject& Container::InstantiateTemplate(const Template& source, Transform* parent) {
    ThrowIfDisposed();
    return engine::Instantiate(source, parent, [this](GameObject& root) { InjectGameObject(root); });
}

void Container::AddContract(const std::type_info& contract, Registration& registration,
                            void* (*upcast)(void*)) {
    // try_emplace leaves an existing entry untouched, so the first registration stays in force
    // when the duplicate throws.
    auto [it, added] = _contracts.try_emplace(std::type_index(contract), Contract{&registration, upcast});
    if (!added) {
        throw RegistrationException("'" + TypeName(contract) +
                                    "' is already registered in this container (by '" +
                                    TypeName(*it->second.registration->type) + "').");
    }
}

Container::Registration& Container::AddRegistration(std::unique_ptr<Registration> registration) {
    // Each record has its own heap allocation, so the raw pointers in _contracts, _buildOrder and
    // _buildStack survive growth of this vector.
    _registrations.push_back(std::move(registration));
    return *_registrations.back();
}

const Container::Contract* Container::FindContract(const std::type_info& contract) const {
    for (const Container* scope = this; scope != nullptr; scope = scope->_parent) {
        auto it = scope->_contracts.find(std::type_index(contract));
        if (it != scope->_contracts.end()) {
            return &it->second;
        }
    }
    return nullptr;
}

void* Container::ResolveRaw(const std::type_info& contract, bool required) {
    ThrowIfDisposed();
    if (contract == typeid(Container)) {
        return this;
    }
    for (Container* scope = this; scope != nullptr; scope = scope->_parent) {
        auto it = scope->_contracts.find(std::type_index(contract));
        if (it != scope->_contracts.end()) {
            const Contract& found = it->second;
            // Built by the scope that registered it, not the one asked. If the parent registers A,
            // which needs B, and a child registers another B, resolving A through the child still
            // gives A the parent's B.
            return found.upcast(scope->Instance(*found.registration, contract));
        }
    }
    // Only a missing registration yields null; a failure while building still throws when the
    // contract is optional.
    if (!required) {
        return nullptr;
    }
    std::string message = "Nothing is registered for contract '" + TypeName(contract) + "'";
    if (!_buildStack.empty()) {
        message += " (needed to build '" + TypeName(*_buildStack.back()->type) + "')";
    }
    throw ResolutionException(message + ".", TypeName(contract));
}

void* Container::Instance(Registration& registration, const std::type_info& contract) {
    if (registration.instance != nullptr) {
        return registration.instance;
    }
    if (registration.building) {
        std::string chain;
        // Starts the chain at the repeated service. With X, A, B on the stack and B asking for A,
        // the message reads A -> B -> A, without X.
        auto first = std::find(_buildStack.begin(), _buildStack.end(), &registration);
        for (auto it = first; it != _buildStack.end(); ++it) {
            chain += TypeName(*(*it)->type) + " -> ";
        }
        chain += TypeName(*registration.type);
        throw ResolutionException("Circular dependency: " + chain + ".", TypeName(contract));
    }
    registration.building = true;
    _buildStack.push_back(&registration);
    // Leaves the registration unbuilt when a constructor or injection method throws, so it can be retried.
    struct Guard {
        Container& container;
        Registration& registration;
        ~Guard() {
            registration.building = false;
            container._buildStack.pop_back();
        }
    } guard{*this, registration};
    void* instance = registration.build(*this);
    registration.instance = instance;
    // Recorded only after the build returns, so collaborators built along the way come first. If A
    // needs B the order is B, A, and teardown takes A before B.
    _buildOrder.push_back(&registration);
    return instance;
}

void Container::ThrowIfDisposed() const {
    if (_disposed) {
        throw std::logic_error("The container has been disposed.");
    }
}

}  // namespace engine::di
