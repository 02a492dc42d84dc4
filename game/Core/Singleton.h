#pragma once

#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/di/TypeName.h"

// Base of a component T of which exactly one may exist: class SoundManager : public Singleton<SoundManager>.
// Instance finds the active T in any loaded scene, else creates one on a new object "[SINGLETON]<full name>"
// that survives scene loads; a found instance keeps its own scene's lifetime. When a scene-owned instance
// goes with its scene, the next access finds or creates another. While the application is quitting nothing is
// found or created, so the accessor yields none once the instance is gone. The instance belongs to the
// current world: a game in another world (tests and tools run several) finds or creates its own.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        // Recursive: T's creation steps may reach for Instance while it is being made.
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (_instance && _world != engine::World::TryCurrent()) {
            _instance.Reset();
        }
        if (!_instance && !IsApplicationQuitting()) {
            engine::World& world = engine::World::Current();
            _world = &world;
            if (T* found = world.Scenes().template FindObjectOfType<T>()) {
                _instance = found;
            } else {
                engine::GameObject& object = engine::GameObject::Create("[SINGLETON]" + FullName());
                T& created = object.template AddComponent<T>();
                _instance = &created;
                engine::Object::DontDestroyOnLoad(&object);
            }
        }
        return _instance.Get();
    }

    // Makes sure the instance exists.
    static void Create() { (void)Instance(); }

    static bool IsApplicationQuitting() {
        const engine::World* world = engine::World::TryCurrent();
        return world == nullptr || world->IsQuitting();
    }

    // "Velto.SoundManager": the namespace, a point and the name.
    static std::string FullName() {
        std::string name = engine::di::TypeName<T>();
        for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) {
            name.replace(at, 2, ".");
        }
        return name;
    }

protected:
    Singleton() = default;

    // A subclass that overrides it calls Singleton<T>::OnDestroy() first.
    void OnDestroy() override {
        if (_instance.Get() == this) {
            _instance.Reset();
        }
    }

private:
    static inline engine::Ref<T> _instance;
    static inline const engine::World* _world = nullptr;  // the world _instance lives in
    static inline std::recursive_mutex _lock;
};
