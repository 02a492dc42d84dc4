/*
 * Keeps inactive objects for reuse in one static map of pools. A take reads the head of a pool,
 * places and activates the object, and only then removes its item; a return or a prelaunch puts an
 * item at the front and deactivates the object. Each pool lists its objects twice, in items and by
 * token in waiting, and both must change together.
 */
#include "game/Pool/PoolManager.h"

#include <algorithm>

namespace {

// The game object behind a pooled item, or nullptr when it has been destroyed.
template <class Item>
engine::GameObject* ObjectOf(const Item& item) {
    // An item made from a component and one made from its object both come down to the same object
    // pointer, so the two kinds can be compared.
    if (const auto* component = std::get_if<engine::Ref<engine::Component>>(&item)) {
        engine::Component* held = component->Get();
        return held != nullptr ? &held->gameObject() : nullptr;
    }
    return std::get<engine::Ref<engine::GameObject>>(item).Get();
}

}  // namespace

PoolManager::Pools& PoolManager::AllPools() {
    static Pools pools;
    return pools;
}

PoolManager::Pool& PoolManager::EnsurePool(const std::string& key) {
    // The first lookup of a name creates its pool. This is what lets SetPool keep the instances of
    // a template later, even when the first take found nothing and made a new one.
    return AllPools()[key];
}

engine::GameObject& PoolManager::GetPool(const engine::Template& source, const glm::vec3& position) {
    return GetPool(source, position, source.rotation());
}

engine::GameObject& PoolManager::GetPool(const engine::Template& source, const glm::vec3& position,
                                         const glm::quat& rotation) {
    const std::string& key = source.name();
    if (!EnsurePool(key).items.empty()) {
        return GetPoolFirst(key, position, rotation);
    }
    engine::GameObject& made = engine::Instantiate(source, position, rotation, nullptr);
    // Return finds the pool by the object's name, so the instance must carry the key.
    made.SetName(key);
    return made;
}

engine::GameObject& PoolManager::GetPoolFirst(const std::string& name, const glm::vec3& position,
                                              const glm::quat& rotation) {
    // A copy, because activation in Hand may change or clear the pool it came from.
    const Item head = Head(name);
    engine::GameObject* object = Alive(ObjectOf(head), name);
    Hand(name, head, *object, position, rotation);
    return *object;
}

PoolManager::Item PoolManager::Head(const std::string& name) {
    const auto it = AllPools().find(name);
    if (it == AllPools().end()) {
        throw std::out_of_range("There is no pool named '" + name + "'");
    }
    if (it->second.items.empty()) {
        throw std::out_of_range("The pool '" + name + "' is empty");
    }
    return it->second.items.front();
}

void PoolManager::Hand(const std::string& name, const Item& head, engine::GameObject& object,
                       const glm::vec3& position, const glm::quat& rotation) {
    // Placed while still inactive, so the enable steps see the new rotation and position.
    object.transform().SetRotation(rotation);
    object.transform().SetPosition(position);
    object.SetActive(true);
    // Removed after activation, as the object's enable steps may already use the pool; the pool may even have
    // been cleared by then.
    const auto it = AllPools().find(name);
    // Nothing erased means the object no longer waits in this pool, so there is no item to remove.
    if (it != AllPools().end() && it->second.waiting.erase(object.Token()) > 0) {
        // Normally the first item: only the enable steps above can have put others in front of it.
        auto& items = it->second.items;
        // If the enable steps of A return B to the same pool, items are [B, A] and A is found at
        // index 1; popping the front would lose B and keep A.
        const auto at = std::find_if(items.begin(), items.end(),
                                     [&](const Item& item) { return ObjectOf(item) == ObjectOf(head); });
        if (at != items.end()) {
            items.erase(at);
        }
    }
}

void PoolManager::SetPool(engine::GameObject& object) {
    Return(Item(engine::Ref<engine::GameObject>(&object)), object);
}

void PoolManager::SetPool(engine::Transform& transform) {
    Return(Item(engine::Ref<engine::Component>(&static_cast<engine::Component&>(transform))),
           transform.gameObject());
}

void PoolManager::Return(Item item, engine::GameObject& object) {
    const auto it = AllPools().find(object.name());
    // Uses find, not EnsurePool, so a return never creates a pool for an unknown name.
    if (it == AllPools().end()) {
        engine::Object::Destroy(&object);
        return;
    }
    // The insert fails for an object that already waits; a second item would hand one object to
    // two takers.
    if (it->second.waiting.insert(object.Token()).second) {
        it->second.items.push_front(std::move(item));
    }
    // Comes after the bookkeeping, so the object is already listed when it is switched off.
    object.SetActive(false);
}

void PoolManager::PoolPreLaunch(const engine::Template& source, int count, engine::Transform* container) {
    // Creates the pool even when count is 0 or less, so later returns under this name are kept.
    EnsurePool(source.name());
    for (int i = 0; i < count; ++i) {
        engine::GameObject& made =
            engine::Instantiate(source, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
        Prelaunched(source.name(), Item(engine::Ref<engine::GameObject>(&made)), made, container);
    }
}

void PoolManager::Prelaunched(const std::string& key, Item item, engine::GameObject& object,
                              engine::Transform* container) {
    object.SetName(key);
    Pool& pool = EnsurePool(key);
    if (pool.waiting.insert(object.Token()).second) {
        pool.items.push_front(std::move(item));
    }
    object.SetActive(false);
    object.transform().SetParent(container);
}

void PoolManager::ClearPool() {
    AllPools().clear();
}

bool PoolManager::HasPool(const std::string& name) {
    return AllPools().contains(name);
}

int PoolManager::PoolCount(const std::string& name) {
    const auto it = AllPools().find(name);
    return it == AllPools().end() ? 0 : static_cast<int>(it->second.items.size());
}
