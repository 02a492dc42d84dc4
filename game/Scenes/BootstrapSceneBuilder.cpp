#include "game/Scenes/BootstrapSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "game/Scenes/MinimalBootstrapper.h"

void BootstrapSceneBuilder::operator()(engine::Scene& scene) const {
    scene.CreateGameObject("Bootstrapper").AddComponent<MinimalBootstrapper>();
}
