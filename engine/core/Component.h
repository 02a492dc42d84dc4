#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// A piece of behaviour attached to a game object.
//
// Lifetime calls (all optional overrides):
// - Awake: once, when the component is created on an object active in the hierarchy, or when its object first
//   becomes active. Inside a scene build or a template instantiation, Awake waits until the whole tree exists
//   (and the scene's built handlers, such as injection, have run).
// - OnEnable / OnDisable: each time the component becomes enabled and active in the hierarchy, or stops
//   being so.
// - Start: once, before the first Update, on the first frame after the component was created (not the same
//   frame), and only while it is enabled and active.
// - FixedUpdate (per fixed step), Update, LateUpdate: every frame while started, enabled and active.
// - OnDestroy: once, when the component or its object is destroyed (after OnDisable), if it was awoken.
// The constructor runs before the component is attached: use Awake for anything that needs gameObject().
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const { return *_transform; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return _enabled && _objectActive; }

    // The name of a component is its object's name.
    void SetName(std::string name) override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Forwards to the game object (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component();

private:
    friend class GameObject;
    friend class PhaseLists;
    friend class World;

    // Runs one lifetime call; an error it throws goes to the unobserved-error report with this object's name
    // instead of leaving the frame. Inline: the frame loop makes this call for every running component.
    void Call(void (Component::*callback)(), const char* callbackName) {
        try {
            (this->*callback)();
        } catch (...) {
            ReportCallbackFailure(callbackName);
        }
    }
    void ReportCallbackFailure(const char* callbackName) const;
    // OnEnable, once the component is enabled on an active object; a component whose start waited for
    // that goes back on the world's list of starts first.
    void NotifyEnabled();

    GameObject* _gameObject = nullptr;
    Transform* _transform = nullptr;  // its object's, kept here: read on every move
    bool _enabled = true;
    bool _awoken = false;
    bool _awakeQueued = false;
    bool _started = false;
    // Off the world's list of starts while it cannot start (not awoken, disabled, or on an inactive object),
    // so that list holds only what may start; NotifyEnabled puts it back.
    bool _startParked = false;
    bool _enableNotified = false;  // OnEnable called without a matching OnDisable
    bool _destroyNotified = false;
    bool _isTransform = false;
    // Mirrors gameObject().activeInHierarchy() (false while unattached), kept by GameObject, so the frame
    // loop's per-call check reads only the component.
    bool _objectActive = false;
    int _createdFrame = 0;
    unsigned char _phases = 0;  // PhaseLists bits of the per-frame methods its class overrides
    std::array<int, 3> _phaseSlots{-1, -1, -1};  // its place in each of the world's phase lists, or -1
};

}  // namespace engine

#include "engine/core/GameObject.h"
