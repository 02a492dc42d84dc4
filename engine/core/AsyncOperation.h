#pragma once

#include <exception>
#include <memory>

#include "engine/core/Event.h"

namespace engine {

class Scene;

// Progress of a scene load or unload, advanced by the frame loop. A load's progress climbs to 0.9 over a few
// frames and holds there while allowSceneActivation is false; once allowed, the scene is built at the end of
// a frame, progress becomes 1 and isDone true.
class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool value) { _allowSceneActivation = value; }
    // The scene loaded or unloaded; nullptr for a load until it is done, and once the scene has been freed
    // (see Scene).
    Scene* scene() const { return _scene.lock().get(); }
    // Set when building the scene threw; the error also went to the unobserved-error report, and the frame
    // went on.
    std::exception_ptr error() const { return _error; }

    // Raised once, when done.
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;

    float _progress = 0.0f;
    bool _done = false;
    bool _allowSceneActivation = true;
    std::weak_ptr<Scene> _scene;
    std::exception_ptr _error;
};

}  // namespace engine
