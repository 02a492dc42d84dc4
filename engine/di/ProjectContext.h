#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Container.h"
#include "engine/di/IInstaller.h"

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace engine::di {

// The project scope, for the life of the world, and the scene scopes of the scenes the world builds. Made as
// a world extension: `world.Extension<engine::di::ProjectContext>().Build({&projectInstaller});`.
//
// When a scene has been built (after its builder, before its components' creation steps): the scene's
// SceneContext, when it has one, builds the scene scope as a child of the project scope and that scope's
// built steps run; then every object of the scene (inactive ones too) is injected from the scene scope, or
// from the project scope when the scene has no SceneContext. So a scene's components are injected before
// their Awake. When the scene has unloaded (its components destroyed), its scope ends and disposes what it
// built. The project scope ends with the world, after every scene.
class ProjectContext {
public:
    explicit ProjectContext(World& world);
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    // Builds the project scope from the installers, in order, and runs its built steps. Throws
    // std::logic_error when already built. Scenes built before this are injected only from their own
    // SceneContext.
    Container& Build(const std::vector<IInstaller*>& installers);

    // nullptr until built.
    Container* GetContainer() const { return _container.get(); }

    // The scope of a loaded scene: its SceneContext's, else the project scope (nullptr when neither exists).
    Container* GetSceneContainer(const Scene& scene) const;

    // What the scene-built hook does; public for scenes made outside the build list. Throws std::logic_error
    // when the scene has more than one SceneContext or its scope already exists.
    void InjectScene(Scene& scene);

private:
    void EndSceneScope(const Scene& scene);
    void EndStaleSceneScopes();

    World& _world;
    EventHandlerId _sceneBuiltHandler = 0;
    EventHandlerId _sceneUnloadedHandler = 0;
    std::unique_ptr<Container> _container;
    std::vector<std::pair<const Scene*, std::unique_ptr<Container>>> _sceneScopes;
};

}  // namespace engine::di
