#pragma once

#include <memory>

#include "engine/di/Context.h"

namespace engine::di {

// The scope object of a scene: it holds the installers of the scene's scope, one load of the scene long.
// A scene has at most one, on any object. ProjectContext builds it (as a child of the project scope) when the
// scene has been built, owns the container and ends it once the scene has unloaded.
class SceneContext final : public Context {
public:
    ~SceneContext() override;

    // The scene's container, for its owner. Throws std::logic_error when already built.
    std::unique_ptr<Container> Build(Container* parent);
};

}  // namespace engine::di
