/*
 * Gives each object an id, counts it while it exists and routes requests to destroy it to the
 * world it belongs to. Destroy only queues the object there; the destructor runs later, when its
 * owner lets go. Handles share a token with the object, and the destructor clears the token's
 * pointer, so handles that outlive the object read as none.
 */
#include "engine/core/Object.h"
#include "engine/core/ObjectCounts.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

namespace {
int g_detachedIds = 0;  // ids of objects made while no world exists (never the case in a running game)
std::size_t g_liveObjects = 0;  // constructed and not yet freed

World* WorldOf(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        return &go->world();
    }
    if (auto* c = dynamic_cast<Component*>(&object)) {
        return &c->gameObject().world();
    }
    // An object that is neither kind falls back to the current world, which may be null; Destroy
    // then does nothing.
    return World::TryCurrent();
}

GameObject* GameObjectOf(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        return go;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        return &c->gameObject();
    }
    return nullptr;
}
}  // namespace

Object::Object(std::string name) : _name(std::move(name)) {
    ++g_liveObjects;
    World* world = World::TryCurrent();
    // Without a world, ids count down from -1 (-1, -2, -3).
    _instanceId = world ? world->NextInstanceId() : -(++g_detachedIds);
}

Object::~Object() {
    --g_liveObjects;
    if (_token) {
        _token->object = nullptr;
    }
}

void Object::MakeToken() const {
    _token = std::make_shared<ObjectToken>();
    _token->object = _alive ? const_cast<Object*>(this) : nullptr;
}

std::size_t LiveObjectCount() {
    return g_liveObjects;
}

void Object::Destroy(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (World* world = WorldOf(*object)) {
        world->QueueDestroy(*object);
    }
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (World* world = WorldOf(*object)) {
        world->QueueDestroy(*object, delaySeconds);
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* go = GameObjectOf(object);
    if (go == nullptr || !go->IsAlive()) {
        return;
    }
    // MoveGameObjectToScene refuses an object with a parent, so a child or component takes its
    // whole tree along.
    GameObject& root = go->transform().root().gameObject();
    SceneManager& scenes = root.world().Scenes();
    scenes.MoveGameObjectToScene(root, scenes.DontDestroyOnLoadScene());
}

}  // namespace engine
