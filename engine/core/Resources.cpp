/*
 * Forwards each call to the ResourceStore of the current world, so which assets are seen depends
 * on that world.
 */
#include "engine/core/Resources.h"

#include "engine/core/World.h"

namespace engine {

ResourceStore& Resources::Store() {
    return World::Current().Extension<ResourceStore>();
}

bool Resources::Contains(std::string_view name) {
    return Store().Contains(name);
}

bool Resources::Unregister(std::string_view name) {
    return Store().Remove(name);
}

void Resources::Clear() {
    Store().Clear();
}

}  // namespace engine
