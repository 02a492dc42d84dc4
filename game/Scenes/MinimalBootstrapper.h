#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"

// The bootstrap scene's minimal start-up: loads the scene at the next build index additively, makes it the
// active scene and removes itself; the bootstrap scene stays loaded. The full start-up (frame rate, splash,
// spreadsheet refresh, delayed loading) replaces it.
class MinimalBootstrapper : public engine::Component {
public:
    void Start() override;

private:
    engine::async::Task<> LoadNextScene();
};
