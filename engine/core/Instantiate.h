#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateRef.h"

namespace engine {

class Transform;

// Called on the finished tree before any of its components is awoken (e.g. to inject them).
using BeforeAwake = std::function<void(GameObject&)>;

// Builds a new tree from the template: the root is named after it and placed at the world position and
// rotation, under parent (nullptr: a root of the scene being built, else of the active scene). Awake and
// OnEnable run when the whole tree exists; inside a scene build they wait for the scene's creation steps.
// Throws std::invalid_argument for an empty template.
GameObject& Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr, const BeforeAwake& beforeAwake = {});
// Keeps the root's local placement from the builder (origin, template rotation) under parent.
GameObject& Instantiate(const Template& source, Transform* parent = nullptr,
                        const BeforeAwake& beforeAwake = {});

// Typed forms: the component T of the built root; throws std::logic_error when the root has none.
template <class T>
T& Instantiate(const TemplateRef<T>& source, const glm::vec3& position, const glm::quat& rotation,
               Transform* parent = nullptr, const BeforeAwake& beforeAwake = {}) {
    GameObject& root = Instantiate(source.get(), position, rotation, parent, beforeAwake);
    T* component = root.GetComponent<T>();
    if (component == nullptr) {
        throw std::logic_error("Template '" + source.name() + "' has no component of the requested type");
    }
    return *component;
}

template <class T>
T& Instantiate(const TemplateRef<T>& source, Transform* parent = nullptr,
               const BeforeAwake& beforeAwake = {}) {
    GameObject& root = Instantiate(source.get(), parent, beforeAwake);
    T* component = root.GetComponent<T>();
    if (component == nullptr) {
        throw std::logic_error("Template '" + source.name() + "' has no component of the requested type");
    }
    return *component;
}

}  // namespace engine
