#pragma once

namespace engine {
class Scene;
}

class SplashScreenController;

// The splash screen of the bootstrap scene: a canvas over everything with a background, the game's name,
// the filled progress bar and the version label. Built active, so the singleton accessor finds it.
class SplashScreenBuilder {
public:
    static constexpr const char* kObjectName = "SplashScreen";
    static constexpr int kSortingOrder = 1000;

    static SplashScreenController& Build(engine::Scene& scene);
};
