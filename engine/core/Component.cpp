/*
 * Keeps a component's enabled flag, its OnEnable and OnDisable calls and its world registration in
 * step, with _enableNotified pairing the two calls.
 */
#include "engine/core/Component.h"

#include "engine/core/CallbackError.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() : Object(std::string()) {}

Component::~Component() {
    // A transform joins its object without RegisterComponent, so it has nothing to undo here.
    if (_gameObject != nullptr && !_isTransform) {
        _gameObject->world().UnregisterComponent(*this);
    }
}

void Component::SetName(std::string name) {
    if (_gameObject != nullptr) {
        // No recursion: GameObject::SetName writes each component's _name directly.
        _gameObject->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

void Component::SetEnabled(bool value) {
    if (_isTransform || _enabled == value) {
        return;
    }
    _enabled = value;
    if (value && _gameObject != nullptr) {
        _gameObject->world().MarkMayRun(*this);
    }
    // Before Awake only the flag changes; no callback is sent.
    if (!IsAlive() || !_awoken || _gameObject == nullptr) {
        return;
    }
    if (value && _gameObject->activeInHierarchy() && !_enableNotified) {
        NotifyEnabled();
    } else if (!value && _enableNotified) {
        _enableNotified = false;
        Call(&Component::OnDisable, "OnDisable");
    }
}

void Component::NotifyEnabled() {
    // Set before the call, so an OnEnable that disables its own component still gets the matching
    // OnDisable.
    _enableNotified = true;
    if (_startParked && !_started) {
        _startParked = false;
        _gameObject->world().QueueStart(*this);
    }
    Call(&Component::OnEnable, "OnEnable");
}

void Component::ReportCallbackFailure(const char* callbackName) const {
    CallbackError::ReportCurrent(callbackName, name());
}

}  // namespace engine
