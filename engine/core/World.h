#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/FramePhase.h"
#include "engine/core/ObjectToken.h"
#include "engine/core/PhaseLists.h"
#include "engine/core/Random.h"
#include "engine/core/WorldOptions.h"

namespace engine {

class Component;
class GameObject;
class Object;
class SceneManager;

// The runtime: clock, random generator, scenes, module state and the frame loop.
//
// One frame (Step), in this order:
//  1. the clock advances (frameCount + 1; game dt = real dt * timeScale);
//  2. Input handlers;
//  3. fixed steps, as many as the game-time accumulator holds (fixedDeltaTime each, at most
//     WorldOptions::maxFixedStepsPerFrame): component FixedUpdate, then FixedUpdate handlers, per step;
//  4. Start, for components created before this frame that have not started (enabled and active only);
//  5. component Update, then Update handlers;
//  6. TaskContinuations handlers;
//  7. Tweens handlers;
//  8. component LateUpdate, then LateUpdate handlers;
//  9. NavigationAnimation handlers;
// 10. EndOfFrame handlers, then the deferred destructions (OnDisable, OnDestroy, memory freed), then the
//     scene loads deferred from inside the frame and the queued scene loads and unloads advance (a scene
//     activated here awakes now and starts next frame);
// 11. Render handlers.
// Components are called in creation order. FixedUpdate, Update and LateUpdate reach only started components,
// so a component created during a frame gets its first calls on the next one. Each of the three walks only
// the components whose class overrides that method (see PhaseLists), still in creation order, passing
// those known unable to run without reading them, and checks at the moment of each call that the component
// is started, enabled, active and not destroyed. A destroyed
// component gets no further calls except OnDisable and OnDestroy.
//
// Errors: a component callback or a phase handler that throws does not stop the frame. The error goes to the
// unobserved-error report (engine/core/UnobservedErrors.h) as a CallbackError naming the call and the
// object, and the frame goes on with the next callback.
class World {
public:
    // Becomes World::Current(). Worlds may end in any order: Current() is then the newest world still alive.
    explicit World(WorldOptions options = {});
    // Destroys every scene (OnDisable, OnDestroy, sceneUnloaded), then the extensions in reverse order of
    // creation.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Throws std::logic_error when there is no world. Inline: asked many times a frame.
    static World& Current() {
        if (s_current == nullptr) {
            ThrowNoWorld();
        }
        return *s_current;
    }
    static World* TryCurrent() { return s_current; }

    // One frame with the given real dt (seconds).
    void Step(float realDt);
    void StepFrames(int frames, float realDt);
    // Steps until realSeconds of real time have passed (the last frame may be shorter).
    void StepSeconds(float realSeconds, float realDt);
    // Runs frames on the wall clock until Quit(); real dt is capped at maxDt. With a target frame rate the
    // loop waits out the rest of each frame. keepGoing, when given, is asked before every frame.
    void RunRealtime(float maxDt = 0.25f, const std::function<bool()>& keepGoing = {});
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }  // <= 0: unlimited
    int targetFrameRate() const { return _targetFrameRate; }

    // Module state owned by the world: built on first use as T(World&) (or T() when that does not exist).
    template <class T>
    T& Extension() {
        if (T* existing = TryExtension<T>()) {
            return *existing;
        }
        std::unique_ptr<T> made;
        if constexpr (std::is_constructible_v<T, World&>) {
            made = std::make_unique<T>(*this);
        } else {
            made = std::make_unique<T>();
        }
        T& ref = *made;
        const std::size_t index = ExtensionIndex<T>();
        _extensions.push_back(ExtensionSlot{
            index, std::shared_ptr<void>(made.release(), [](void* p) { delete static_cast<T*>(p); })});
        if (_extensionsByIndex.size() <= index) {
            _extensionsByIndex.resize(index + 1, nullptr);
        }
        _extensionsByIndex[index] = &ref;
        return ref;
    }
    template <class T>
    T* TryExtension() const {
        const std::size_t index = ExtensionIndex<T>();
        return index < _extensionsByIndex.size() ? static_cast<T*>(_extensionsByIndex[index]) : nullptr;
    }

    // Handlers of a phase run in registration order (Event rules for changes during the phase). A handler
    // that throws is reported (see Errors above) and the phase goes on with the next one.
    EventHandlerId AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    bool RemovePhaseHandler(FramePhase phase, EventHandlerId id);

    SceneManager& Scenes() { return *_scenes; }
    Random& GetRandom() { return _random; }
    Clock& GetClock() { return _clock; }
    const Clock& GetClock() const { return _clock; }
    const WorldOptions& options() const { return _options; }

    bool IsQuitting() const { return _quitting; }
    void Quit() { _quitting = true; }
    // True while Step runs (inside any frame phase or callback it makes).
    bool InFrame() const { return _frameDepth > 0; }

    // --- Engine internals used by GameObject, Component, SceneManager and Instantiate ---

    int NextInstanceId() { return ++_lastInstanceId; }
    // Creation steps (Awake, OnEnable) of components made while a batch is open wait until the outermost
    // batch closes, then run in the order the components were added.
    void BeginCreationBatch() { ++_creationBatchDepth; }
    void EndCreationBatch(bool runSteps = true);
    bool InCreationBatch() const { return _creationBatchDepth > 0; }
    // Runs Awake now or queues it (when a batch is open), then OnEnable when enabled and active.
    void RequestAwake(Component& component);
    void RegisterComponent(Component& component);
    // Back on the list of starts, after waiting off it (see Component::NotifyEnabled).
    void QueueStart(Component& component);
    // The component was enabled or its object activated: the frame checks it again (see PhaseLists).
    void MarkMayRun(const Component& component);
    void UnregisterComponent(Component& component);
    void ForgetObject(Object& object);  // drops a freed object from the pending destructions
    void QueueDestroy(Object& object);
    void QueueDestroy(Object& object, float delaySeconds);
    // Destroys an object tree or a component at once, with OnDisable and OnDestroy. The tree is walked from
    // a snapshot, so an object that leaves it during these calls (back to a pool, say) still gets its calls
    // and is freed with the rest, and one that joins it (made in OnDestroy, say) gets OnDisable and OnDestroy
    // after its creation steps, before it is freed.
    void DestroyNow(Object& object);
    // Runs the pending destructions (also called by Step).
    void FlushDestroyed();
    int pendingDestroyCount() const;

private:
    // The newest world still alive (the last of the live worlds), kept beside their list.
    static inline World* s_current = nullptr;
    [[noreturn]] static void ThrowNoWorld();

    // One small number per extension type, handed out on its first look-up in the process: an extension is
    // found by one index into _extensionsByIndex (extensions are looked up many times a frame).
    static std::size_t NextExtensionIndex();
    template <class T>
    static std::size_t ExtensionIndex() {
        static const std::size_t index = NextExtensionIndex();
        return index;
    }
    struct ExtensionSlot {
        std::size_t index;
        std::shared_ptr<void> instance;
    };
    struct DelayedDestroy {
        double dueTime;
        std::shared_ptr<ObjectToken> token;
    };

    static void MarkTree(GameObject& object);
    static void CollectTree(GameObject& object, std::vector<GameObject*>& out);
    // Marks the objects destroyed, then sends OnDisable to all of them, then OnDestroy.
    static void RunDestroyCalls(const std::vector<GameObject*>& objects);
    void DestroyTreeNow(GameObject& root);
    static void NotifyDisable(Component& component);
    static void NotifyDestroy(Component& component);
    static bool Runs(const Component* component);
    void RunCreationStep(Component& component);
    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunFixedUpdates();
    // Calls FixedUpdate, Update or LateUpdate (Method) on every started, enabled and active component of the
    // phase's list. A template, so each phase's walk makes a plain virtual call.
    template <void (Component::*Method)()>
    void CallRunning(PhaseLists::Phase phase);
    void RunDelayedDestroys();

    WorldOptions _options;
    Clock _clock;
    Random _random;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<ExtensionSlot> _extensions;  // in the order made, for the teardown
    std::vector<void*> _extensionsByIndex;   // by ExtensionIndex; null where none is made (or it went)
    std::array<Event<>, 9> _phaseHandlers;

    PhaseLists _phaseLists;
    // Tokens, so entries of components destroyed meanwhile read as none.
    std::vector<std::shared_ptr<ObjectToken>> _pendingStart;
    std::vector<std::shared_ptr<ObjectToken>> _awakeQueue;
    std::vector<Object*> _pendingDestroy;  // nullptr for entries freed by an owner's destruction
    std::vector<DelayedDestroy> _delayedDestroy;
    int _creationBatchDepth = 0;
    int _lastInstanceId = 0;
    int _targetFrameRate = -1;
    int _frameDepth = 0;
    bool _quitting = false;
    bool _tearingDown = false;
};

}  // namespace engine
