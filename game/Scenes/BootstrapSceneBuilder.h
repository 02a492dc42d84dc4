#pragma once

#include "engine/core/Scene.h"

// The bootstrap scene, first in the build list; it stays loaded beneath the game for the whole run.
class BootstrapSceneBuilder {
public:
    static constexpr const char* kSceneName = "[Velto]Bootstrapper";

    void operator()(engine::Scene& scene) const;
};
