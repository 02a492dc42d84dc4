#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/PhaseLists.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

// A node of a scene: a name, an active flag, a transform and components.
// Ownership: a scene owns its root objects, an object owns its children and its components. Objects are made
// with Create (or CreateChild) and freed by Destroy at the end of the frame, or when their scene unloads.
// Queries skip objects and components that have been destroyed (see Object::IsAlive).
class GameObject final : public Object {
public:
    ~GameObject() override;

    // Without a parent the object goes to the scene being built (during a scene's builder or creation steps),
    // otherwise to the active scene (an empty "Untitled" scene is made if none is loaded).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    GameObject& CreateChild(std::string name = "GameObject");

    // Renames the object and its components.
    void SetName(std::string name) override;

    Transform& transform() const { return *_transform; }
    Scene& scene() const { return *_scene; }
    World& world() const { return *_world; }

    bool activeSelf() const { return _activeSelf; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);

    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        static_assert(!std::is_same_v<T, Transform>, "every object already has a Transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // T is the exact class made here, so its overrides are known now.
        component->_phases = PhaseLists::OverriddenBy<T>();
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (c->IsAlive()) {
                if (auto* t = ComponentCast::To<T>(c.get())) {
                    return t;
                }
            }
        }
        return nullptr;
    }

    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        CollectOwn(result);
        return result;
    }

    // Depth first: this object, then its children in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!IsAlive() || (!includeInactive && !_activeInHierarchy)) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }

    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o != nullptr; o = o->_parent) {
            if (includeInactive || o->_activeInHierarchy) {
                if (T* found = o->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    // Grows whenever a component is added, destroyed or removed, so that a module may keep what it found
    // among the components until this changes. Destroying the whole object does not change it: the object
    // itself reads as gone (IsAlive).
    std::uint32_t componentsVersion() const { return _componentsVersion; }

    // Direct children in sibling order (for engine modules; game code uses the transform).
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    GameObject* parentObject() const { return _parent; }

private:
    friend class Transform;
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class World;

    GameObject(std::string name, World& world, Scene& scene);

    void AttachComponent(std::unique_ptr<Component> component);
    void RemoveComponent(Component& component);
    // Takes this object out of its parent or scene and hands over its ownership.
    std::unique_ptr<GameObject> DetachFromOwner();
    // Recomputes activeInHierarchy below this object and sends the enable/disable calls.
    void RefreshActive(bool parentActive);
    void SetSceneRecursive(Scene& scene);

    template <class T>
    void CollectOwn(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (c->IsAlive()) {
                if (auto* t = ComponentCast::To<T>(c.get())) {
                    out.push_back(t);
                }
            }
        }
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!IsAlive() || (!includeInactive && !_activeInHierarchy)) {
            return;
        }
        CollectOwn(out);
        for (const auto& child : _children) {
            child->CollectInChildren(out, includeInactive);
        }
    }

    World* _world = nullptr;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;  // also _components[0]
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    int _layer = 0;
    std::uint32_t _componentsVersion = 0;
};

// Component forwards, defined here where GameObject is complete.
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
