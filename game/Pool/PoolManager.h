#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"

// The object pool: instances are returned instead of destroyed and handed out again. Pools are keyed by the
// template's name (templates with one name share a pool); an item is a game object or one component of it.
// The head of a pool is the item returned most recently.
//   auto& bullet = PoolManager::GetPool(bulletTemplate, muzzle);   // takes or makes one
//   PoolManager::SetPool(bullet.gameObject());                     // back to its pool (destroyed if none)
// Call ClearPool before the objects' scene goes away, so that they are never handed out again.
class PoolManager {
public:
    static engine::GameObject& GetPool(const engine::Template& source, const glm::vec3& position);
    static engine::GameObject& GetPool(const engine::Template& source, const glm::vec3& position,
                                       const glm::quat& rotation);

    template <class T>
    static T& GetPool(const engine::TemplateRef<T>& source, const glm::vec3& position) {
        return GetPool(source, position, source.get().rotation());
    }
    template <class T>
    static T& GetPool(const engine::TemplateRef<T>& source, const glm::vec3& position,
                      const glm::quat& rotation) {
        const std::string& key = source.name();
        if (!EnsurePool(key).items.empty()) {
            return GetPoolFirst<T>(key, position, rotation);
        }
        T& made = engine::Instantiate(source, position, rotation, nullptr);
        made.gameObject().SetName(key);
        return made;
    }

    // Takes the head of a pool. Throws std::out_of_range when the pool is missing or empty, std::logic_error
    // when the head was destroyed (its scene went away) or has no component of the asked type.
    static engine::GameObject& GetPoolFirst(const std::string& name, const glm::vec3& position,
                                            const glm::quat& rotation);
    template <class T>
    static T& GetPoolFirst(const std::string& name, const glm::vec3& position, const glm::quat& rotation) {
        const Item head = Head(name);
        T* taken = nullptr;
        if (const auto* component = std::get_if<engine::Ref<engine::Component>>(&head)) {
            engine::Component* held = Alive(component->Get(), name);
            taken = dynamic_cast<T*>(held);
            if (taken == nullptr) {
                taken = held->gameObject().template GetComponent<T>();
            }
        } else {
            taken = Alive(std::get<engine::Ref<engine::GameObject>>(head).Get(), name)
                        ->template GetComponent<T>();
        }
        if (taken == nullptr) {
            throw std::logic_error("Pooled object '" + name + "' has no component of the requested type");
        }
        Hand(name, head, taken->gameObject(), position, rotation);
        return *taken;
    }

    // Returns an instance to the pool of its name; without such a pool its whole object is destroyed.
    // An instance already waiting in the pool is not added a second time.
    static void SetPool(engine::GameObject& object);
    static void SetPool(engine::Transform& transform);
    template <class T>
    static void SetPool(T& component) {
        Return(Item(engine::Ref<engine::Component>(&static_cast<engine::Component&>(component))),
               component.gameObject());
    }

    // Fills a pool ahead of use with count inactive instances under container.
    static void PoolPreLaunch(const engine::Template& source, int count, engine::Transform* container);
    template <class T>
    static void PoolPreLaunch(const engine::TemplateRef<T>& source, int count, engine::Transform* container) {
        EnsurePool(source.name());
        for (int i = 0; i < count; ++i) {
            T& made =
                engine::Instantiate(source, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
            Prelaunched(source.name(),
                        Item(engine::Ref<engine::Component>(&static_cast<engine::Component&>(made))),
                        made.gameObject(), container);
        }
    }

    // Forgets every pool; the pooled objects stay in their scenes and go with them.
    static void ClearPool();

    // For tests and diagnostics.
    static bool HasPool(const std::string& name);
    static int PoolCount(const std::string& name);  // 0 when there is no such pool

private:
    using Item = std::variant<engine::Ref<engine::GameObject>, engine::Ref<engine::Component>>;
    struct Pool {
        std::deque<Item> items;
        // The tokens of the game objects waiting in items, so that a return need not scan the pool. Holding
        // a token keeps its address from being reused by a later object.
        std::unordered_set<std::shared_ptr<engine::ObjectToken>> waiting;
    };
    // Hashed: every take and return looks its pool up by name, and nothing walks the pools in order.
    using Pools = std::unordered_map<std::string, Pool>;

    static Pools& AllPools();
    static Pool& EnsurePool(const std::string& key);
    static Item Head(const std::string& name);
    template <class O>
    static O* Alive(O* object, const std::string& name) {
        if (object == nullptr) {
            throw std::logic_error("Pooled object '" + name + "' has been destroyed");
        }
        return object;
    }
    static void Hand(const std::string& name, const Item& head, engine::GameObject& object,
                     const glm::vec3& position, const glm::quat& rotation);
    static void Return(Item item, engine::GameObject& object);
    static void Prelaunched(const std::string& key, Item item, engine::GameObject& object,
                            engine::Transform* container);
};
