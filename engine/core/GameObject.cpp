#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, World& world, Scene& scene)
    : Object(std::move(name)), _world(&world), _scene(&scene) {
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = this;
    transform->_transform = transform.get();
    transform->_isTransform = true;
    transform->_awoken = true;
    transform->_objectActive = _activeInHierarchy;
    transform->_name = this->name();
    _transform = transform.get();
    // Room for the transform and a few components, so that the usual objects grow the list only once.
    _components.reserve(4);
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    _children.clear();
    // Newest first, the transform last, so components never outlive what they were added after.
    while (!_components.empty()) {
        _components.pop_back();
    }
    _world->ForgetObject(*this);
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    World& world = World::Current();
    GameObject* parentObject = parent ? &parent->gameObject() : nullptr;
    Scene& scene = parentObject ? parentObject->scene() : world.Scenes().SceneForNewObject();
    std::unique_ptr<GameObject> made(new GameObject(std::move(name), world, scene));
    GameObject& ref = *made;
    if (parentObject != nullptr) {
        ref._parent = parentObject;
        ref._activeInHierarchy = parentObject->_activeInHierarchy;
        ref._transform->_objectActive = ref._activeInHierarchy;
        parentObject->_children.push_back(std::move(made));
    } else {
        scene.AdoptRoot(std::move(made));
    }
    return ref;
}

GameObject& GameObject::CreateChild(std::string name) {
    return Create(std::move(name), _transform);
}

void GameObject::SetName(std::string name) {
    // Components always carry their object's name, so the same name again changes nothing.
    if (name == this->name()) {
        return;
    }
    for (auto& c : _components) {
        c->_name = name;
    }
    Object::SetName(std::move(name));
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._gameObject = this;
    c._transform = _transform;
    c._objectActive = _activeInHierarchy;
    c._name = name();
    _components.push_back(std::move(component));
    ++_componentsVersion;
    if (!IsAlive()) {
        // Added to an object that is already going away: it never becomes part of the frame.
        c.MarkDestroyed();
        return;
    }
    _world->RegisterComponent(c);
    if (_activeInHierarchy) {
        _world->RequestAwake(c);
    }
}

void GameObject::RemoveComponent(Component& component) {
    for (auto it = _components.begin(); it != _components.end(); ++it) {
        if (it->get() == &component) {
            std::unique_ptr<Component> owned = std::move(*it);
            _components.erase(it);
            ++_componentsVersion;
            return;  // freed here, after it left the list
        }
    }
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (it->get() == this) {
                std::unique_ptr<GameObject> owned = std::move(*it);
                siblings.erase(it);
                _parent = nullptr;
                return owned;
            }
        }
        return nullptr;
    }
    return _scene->ReleaseRoot(*this);
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value) {
        return;
    }
    _activeSelf = value;
    RefreshActive(_parent == nullptr || _parent->_activeInHierarchy);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = now;
    for (const auto& c : _components) {
        c->_objectActive = now;
        if (now) {
            _world->MarkMayRun(*c);
        }
    }
    if (!IsAlive()) {
        return;
    }
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // A callback may flip this object again; stop once the state no longer holds.
        if (_activeInHierarchy != now) {
            return;
        }
        Component& c = *_components[i];
        if (c._isTransform || !c.IsAlive()) {
            continue;
        }
        if (now) {
            if (!c._awoken) {
                _world->RequestAwake(c);
            } else if (c._enabled && !c._enableNotified) {
                c.NotifyEnabled();
            }
        } else if (c._enableNotified) {
            c._enableNotified = false;
            c.Call(&Component::OnDisable, "OnDisable");
        }
    }
    if (_children.empty()) {
        return;  // most objects that flip are leaves: no snapshot to make
    }
    // From a snapshot: a child may leave (back to a pool) during its calls without its next sibling being
    // skipped. A child that has left by its turn follows its new parent instead. Children stay allocated
    // here: destruction is deferred while callbacks run.
    // Most objects have a handful of children: their snapshot stays on the stack.
    constexpr std::size_t kInline = 8;
    GameObject* inlineChildren[kInline];
    std::vector<GameObject*> heapChildren;
    const std::size_t count = _children.size();
    GameObject** children = inlineChildren;
    if (count > kInline) {
        heapChildren.resize(count);
        children = heapChildren.data();
    }
    for (std::size_t i = 0; i < count; ++i) {
        children[i] = _children[i].get();
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (_activeInHierarchy != now) {
            return;
        }
        GameObject* child = children[i];
        if (child->_parent == this) {
            child->RefreshActive(now);
        }
    }
}

void GameObject::SetSceneRecursive(Scene& scene) {
    _scene = &scene;
    for (auto& child : _children) {
        child->SetSceneRecursive(scene);
    }
}

}  // namespace engine
