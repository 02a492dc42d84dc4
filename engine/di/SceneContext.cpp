/*
 * Exposes the protected BuildContainer and passes ownership of the container to the caller.
 */
#include "engine/di/SceneContext.h"

namespace engine::di {

SceneContext::~SceneContext() = default;

std::unique_ptr<Container> SceneContext::Build(Container* parent) {
    return BuildContainer(parent);
}

}  // namespace engine::di
