#pragma once

#include <memory>

#include "engine/async/Task.h"

// Reloads the game scene behind the splash, leaving the bootstrap scene, the splash and the project
// services in place. A project service.
class SceneLoader {
public:
    static constexpr const char* kBootstrapScene = "[Velto]Bootstrapper";

    // Starts the reload of the scene with that build index and returns at once. While a reload runs, further
    // requests are ignored, so that two game scenes are never loaded; an error ends the reload (and goes to
    // the unobserved-error report) and lets the next request through.
    void LoadingScene(int index);

    bool reloading() const { return *_reloading; }

private:
    // The flag is shared with the running reload, which may outlive this service when the world ends.
    static engine::async::Task<> Reload(std::shared_ptr<bool> reloading, int index);

    std::shared_ptr<bool> _reloading = std::make_shared<bool>(false);
};
