/*
 * Ties container scopes to scene loading: one handler on the world's SceneManager injects a scene
 * once built, the other ends its scope once unloaded. _sceneScopes pairs a scene's address with
 * the container owned for it; a scene without a SceneContext gets no entry and is served by the
 * project scope in _container.
 */
#include "engine/di/ProjectContext.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/SceneContext.h"

namespace engine::di {

ProjectContext::ProjectContext(World& world) : _world(world) {
    SceneManager& scenes = _world.Scenes();
    _sceneBuiltHandler = scenes.AddSceneBuiltHandler([this](Scene& scene) { InjectScene(scene); });
    _sceneUnloadedHandler = scenes.sceneUnloaded.Add([this](Scene& scene) { EndSceneScope(scene); });
}

// The handlers capture this, so they are removed before anything they use is torn down.
ProjectContext::~ProjectContext() {
    SceneManager& scenes = _world.Scenes();
    scenes.RemoveSceneBuiltHandler(_sceneBuiltHandler);
    scenes.sceneUnloaded.Remove(_sceneUnloadedHandler);
    // Scene scopes left by failed loads go first; the project scope last.
    while (!_sceneScopes.empty()) {
        // Popped one by one so that the newest scope goes first.
        _sceneScopes.pop_back();
    }
    // Scene scopes were built with a pointer to this container as their parent, so it must outlive
    // them.
    _container.reset();
}

Container& ProjectContext::Build(const std::vector<IInstaller*>& installers) {
    if (_container != nullptr) {
        throw std::logic_error("The project scope has already been built.");
    }
    ContainerBuilder builder;
    for (IInstaller* installer : installers) {
        builder.Install(*installer);
    }
    // Assigned after the built steps have run, so a throwing installer or step leaves the project
    // scope unbuilt.
    _container = builder.Build();
    return *_container;
}

Container* ProjectContext::GetSceneContainer(const Scene& scene) const {
    for (const auto& [owner, container] : _sceneScopes) {
        if (owner == &scene) {
            return container.get();
        }
    }
    return _container.get();
}

void ProjectContext::InjectScene(Scene& scene) {
    EndStaleSceneScopes();
    SceneContext* context = nullptr;
    // The whole scene is searched before anything is built, so a second SceneContext throws while
    // no scope exists yet.
    for (GameObject* root : scene.GetRootGameObjects()) {
        for (SceneContext* found : root->GetComponentsInChildren<SceneContext>(true)) {
            if (context != nullptr) {
                throw std::logic_error("Scene '" + scene.name() + "' has more than one SceneContext.");
            }
            context = found;
        }
    }
    Container* scope = _container.get();
    if (context != nullptr) {
        for (const auto& entry : _sceneScopes) {
            if (entry.first == &scene) {
                throw std::logic_error("Scene '" + scene.name() + "' already has its scope.");
            }
        }
        // The container is built before the vector is touched: if an installer throws, no entry is
        // left behind.
        _sceneScopes.emplace_back(&scene, context->Build(_container.get()));
        scope = _sceneScopes.back().second.get();
    }
    if (scope == nullptr) {
        return;
    }
    try {
        // Roots read after the installers ran: objects they made (an instantiated screen shell) are injected.
        for (GameObject* root : scene.GetRootGameObjects()) {
            scope->InjectGameObject(*root);
        }
    } catch (...) {
        // The load fails and the scene goes without an unload notice: end its scope here.
        if (context != nullptr) {
            // Only a scope made by this call is ended; without a SceneContext, scope is the
            // project scope, which other scenes still use.
            EndSceneScope(scene);
        }
        throw;
    }
}

void ProjectContext::EndSceneScope(const Scene& scene) {
    for (auto it = _sceneScopes.begin(); it != _sceneScopes.end(); ++it) {
        if (it->first == &scene) {
            std::unique_ptr<Container> container = std::move(it->second);
            // The entry goes before Dispose runs, so a Dispose that throws leaves no entry, and
            // lookups made during it get the project scope.
            _sceneScopes.erase(it);
            container->Dispose();
            return;
        }
    }
}

void ProjectContext::EndStaleSceneScopes() {
    // Counts down because EndSceneScope erases the entry: with three entries i is 2, 1, 0, and an
    // erase shifts only entries already visited.
    for (std::size_t i = _sceneScopes.size(); i-- > 0;) {
        if (!_sceneScopes[i].first->isLoaded()) {
            EndSceneScope(*_sceneScopes[i].first);
        }
    }
}

}  // namespace engine::di
