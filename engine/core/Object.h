#pragma once

#include <memory>
#include <string>

#include "engine/core/ObjectToken.h"

namespace engine {

class World;

// Base of everything that lives in a world and can be destroyed: game objects and components.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    int GetInstanceID() const { return _instanceId; }

    // False from the moment Destroy is called on it (or on an owner); the memory stays valid until the end of
    // the frame, so raw pointers taken within the frame remain usable.
    bool IsAlive() const { return _alive; }

    // Made on first request: most objects are never held by a handle, and a token made after destruction
    // began already reads as gone.
    const std::shared_ptr<ObjectToken>& Token() const {
        if (!_token) {
            MakeToken();
        }
        return _token;
    }

    // Deferred to the end of the current frame. Destroying a game object destroys its children and
    // components. nullptr and already destroyed objects are ignored.
    static void Destroy(Object* object);
    // Deferred until `delaySeconds` of game time have passed (then to the end of that frame).
    static void Destroy(Object* object, float delaySeconds);
    // Moves the object's root (for a component, its game object's root) into the scene that survives scene
    // loads.
    static void DontDestroyOnLoad(Object* object);

protected:
    explicit Object(std::string name);

    // Clears the handle token; called once when destruction begins.
    void MarkDestroyed() {
        if (_token) {
            _token->object = nullptr;
        }
        _alive = false;
    }

private:
    friend class World;
    friend class GameObject;

    void MakeToken() const;

    std::string _name;
    int _instanceId = 0;
    mutable std::shared_ptr<ObjectToken> _token;
    // Position in the world's list of pending destructions, -1 when not pending.
    int _pendingDestroyIndex = -1;
    // Mirrors the token (the frame loop asks every running component, and this spares it a pointer chase).
    bool _alive = true;
};

}  // namespace engine
