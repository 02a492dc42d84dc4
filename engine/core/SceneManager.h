#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/Scene.h"

namespace engine {

class World;

// The build list and the loaded scenes of a world.
//
// Loading a scene: its builder runs with the new scene as the target of parentless objects, then the
// scene-built handlers run (still with that target; a dependency-injection module hooks in here), then the
// creation steps (Awake, OnEnable) of every component made so far, then sceneLoaded. Start follows on the
// next frame. Asynchronous loads and unloads are queued and advance one at a time, at the end of each frame.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Build list. Returns the new scene's build index.
    int AddToBuildList(std::string name, SceneBuilder builder);
    int buildListCount() const { return static_cast<int>(_buildList.size()); }
    // -1 when no scene of the build list has that name.
    int GetBuildIndexByName(std::string_view name) const;

    // Loads at once, inside the current call. Throws std::out_of_range for an unknown index or name.
    // A Single load asked for inside a frame (from a component callback, a phase handler or a task) would
    // free its caller, so it is deferred to the end of the frame: the returned scene is not loaded yet
    // (isLoaded() false) and is built there, after the frame's destructions; an error building it then goes
    // to the unobserved-error report.
    Scene& LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    Scene& LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Throws std::out_of_range for an unknown index or name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // nullptr when the scene is not loaded. The objects are destroyed when the operation's turn comes.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    // An empty loaded scene outside the build list.
    Scene& CreateScene(std::string name);

    // nullptr when no scene is loaded.
    Scene* GetActiveScene() const { return _active; }
    // False (and no change) when the scene is not loaded or is the scene that survives loads.
    bool SetActiveScene(Scene& scene);

    // Loaded scenes, in load order, without the scene that survives loads.
    int sceneCount() const { return static_cast<int>(_loaded.size()); }
    // Scenes in memory: the loaded ones, the one that survives loads, deferred loads, unloaded ones not freed
    // yet (see Scene) and ones whose build failed (kept until the world ends).
    int heldSceneCount() const { return static_cast<int>(_scenes.size()); }
    Scene* GetSceneAt(int index) const;  // nullptr when out of range
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    // Moves a root object (with its tree) to the end of another loaded scene's roots. False when the object
    // is not a root or the scene is not loaded.
    bool MoveGameObjectToScene(GameObject& root, Scene& scene);
    // Where DontDestroyOnLoad moves objects; made on first use.
    Scene& DontDestroyOnLoadScene();

    // Called after a scene's builder and before its components' creation steps.
    EventHandlerId AddSceneBuiltHandler(std::function<void(Scene&)> handler) {
        return sceneBuilt.Add(std::move(handler));
    }
    bool RemoveSceneBuiltHandler(EventHandlerId id) { return sceneBuilt.Remove(id); }

    Event<Scene&> sceneBuilt;
    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;  // previous, next

    // Frames an asynchronous load takes to reach 0.9 (at least 1).
    void SetLoadFrames(int frames) { _loadFrames = frames < 1 ? 1 : frames; }
    int loadFrames() const { return _loadFrames; }

    // The scene whose builder or creation steps are running, else nullptr.
    Scene* BuildingScene() const { return _building.empty() ? nullptr : _building.back(); }
    // Where a parentless object goes now.
    Scene& SceneForNewObject();
    // Makes the given scene the target of parentless objects until the returned guard ends.
    class BuildTarget {
    public:
        BuildTarget(SceneManager& manager, Scene& scene);
        ~BuildTarget();
        BuildTarget(const BuildTarget&) = delete;
        BuildTarget& operator=(const BuildTarget&) = delete;

    private:
        SceneManager& _manager;
    };

    // The first live component of type T in the loaded scenes (then the surviving scene), in hierarchy order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* scene : AllLoaded()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> result;
        for (Scene* scene : AllLoaded()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                for (T* found : root->GetComponentsInChildren<T>(includeInactive)) {
                    result.push_back(found);
                }
            }
        }
        return result;
    }
    // The first live object with that name, in the same order.
    GameObject* FindGameObject(std::string_view name, bool includeInactive = false) const;

    // Frame loop (World calls this at the end of each frame): frees the scenes unloaded before this frame,
    // builds the deferred Single loads, then advances the queued operations. Errors building a scene go to
    // the unobserved-error report.
    void AdvanceOperations();
    // Destroys every scene at once (World teardown).
    void UnloadAll();

private:
    struct BuildEntry {
        std::string name;
        SceneBuilder builder;
    };
    struct DeferredLoad {
        Scene* scene = nullptr;
        int buildIndex = -1;
    };
    struct RetiredScene {
        Scene* scene = nullptr;
        int frame = 0;  // the frame it was unloaded in
    };
    struct PendingOperation {
        std::shared_ptr<AsyncOperation> operation;
        bool isLoad = true;
        int buildIndex = -1;
        LoadSceneMode mode = LoadSceneMode::Additive;
        std::weak_ptr<Scene> scene;  // unload target
        int framesElapsed = 0;
    };

    std::vector<Scene*> AllLoaded() const;
    const BuildEntry& EntryAt(int buildIndex) const;
    int IndexByNameOrThrow(std::string_view name) const;
    // Builds into `into` when given (a deferred load's scene), else into a new scene.
    Scene& Build(int buildIndex, LoadSceneMode mode, Scene* into = nullptr);
    void Unload(Scene& scene, bool notify);
    void RemoveFromLoaded(Scene& scene);
    Scene& NewScene(std::string name, int buildIndex);
    std::shared_ptr<Scene> Shared(Scene& scene) const;
    void Retire(Scene& scene);
    void FreeRetired();
    void RunDeferredLoads();

    World& _world;
    std::vector<BuildEntry> _buildList;
    std::vector<std::shared_ptr<Scene>> _scenes;  // every scene in memory (see heldSceneCount)
    std::vector<Scene*> _loaded;
    Scene* _active = nullptr;
    Scene* _dontDestroy = nullptr;
    std::vector<Scene*> _building;
    std::deque<PendingOperation> _operations;
    std::vector<DeferredLoad> _deferredLoads;
    std::vector<RetiredScene> _retired;
    int _nextHandle = 1;
    int _loadFrames = 3;
};

}  // namespace engine
