/*
 * Builds an object tree from a template inside a creation batch, so that the tree, its placement
 * and the beforeAwake hook are done before its components awake, and on an exception destroys the
 * partial tree and rethrows.
 */
#include "engine/core/Instantiate.h"

#include <stdexcept>

#include "engine/core/CreationBatch.h"
#include "engine/core/World.h"

namespace engine {

namespace {
GameObject& BuildTree(const Template& source, Transform* parent, const BeforeAwake& beforeAwake,
                      const glm::vec3* position, const glm::quat* rotation) {
    if (!source.IsValid()) {
        throw std::invalid_argument("Cannot instantiate an empty template");
    }
    World& world = World::Current();
    GameObject* made = nullptr;
    try {
        // The batch closes with the try block, before the catch body runs, so the held calls are
        // already dropped when DestroyNow is reached.
        CreationBatch batch(world);
        GameObject& root = GameObject::Create(source.name(), parent);
        made = &root;
        root.transform().SetLocalRotation(source.rotation());
        source.Build(root);
        // The name belongs to the template, whatever the builder did.
        root.SetName(source.name());
        // Both pointers are set or both are null, so one test is enough. Placing after Build
        // overrides the template's rotation and lets beforeAwake see the final pose.
        if (position != nullptr) {
            root.transform().SetPositionAndRotation(*position, *rotation);
        }
        if (beforeAwake) {
            beforeAwake(root);
        }
    } catch (...) {
        // No half-built tree stays behind (its components never awoke, so they get no calls).
        if (made != nullptr && made->IsAlive()) {
            world.DestroyNow(*made);
        }
        throw;
    }
    return *made;
}
}  // namespace

GameObject& Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent, const BeforeAwake& beforeAwake) {
    return BuildTree(source, parent, beforeAwake, &position, &rotation);
}

GameObject& Instantiate(const Template& source, Transform* parent, const BeforeAwake& beforeAwake) {
    return BuildTree(source, parent, beforeAwake, nullptr, nullptr);
}

}  // namespace engine
