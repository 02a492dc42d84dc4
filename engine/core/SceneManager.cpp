/*
 * Loads, unloads and frees scenes and tracks the active one. Loads of listed scenes end in Build,
 * either at once or from AdvanceOperations, which works through the deferred loads and the queue
 * of async operations. _scenes owns the scenes, _loaded lists those in play without the one that
 * survives loads, and _building is a stack of targets for new objects. An unloaded scene is
 * retired and freed once the frame count has moved on.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/CallbackError.h"
#include "engine/core/CreationBatch.h"
#include "engine/core/UnobservedErrors.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Ending the world destroys every scene; objects made meanwhile (in OnDestroy, in new scenes) go in further
// sweeps, up to this many.
constexpr int kTeardownSweeps = 64;
}  // namespace

SceneManager::BuildTarget::BuildTarget(SceneManager& manager, Scene& scene) : _manager(manager) {
    _manager._building.push_back(&scene);
}

// Pops whatever is on top, so targets must end in the reverse order of their start; as local
// variables they do.
SceneManager::BuildTarget::~BuildTarget() {
    _manager._building.pop_back();
}

SceneManager::SceneManager(World& world) : _world(world) {}

SceneManager::~SceneManager() = default;

int SceneManager::AddToBuildList(std::string name, SceneBuilder builder) {
    _buildList.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(_buildList.size()) - 1;
}

int SceneManager::GetBuildIndexByName(std::string_view name) const {
    for (std::size_t i = 0; i < _buildList.size(); ++i) {
        if (_buildList[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const SceneManager::BuildEntry& SceneManager::EntryAt(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size())) {
        throw std::out_of_range("No scene with build index " + std::to_string(buildIndex) +
                                " in the build list");
    }
    return _buildList[static_cast<std::size_t>(buildIndex)];
}

int SceneManager::IndexByNameOrThrow(std::string_view name) const {
    const int index = GetBuildIndexByName(name);
    if (index < 0) {
        throw std::out_of_range("No scene named '" + std::string(name) + "' in the build list");
    }
    return index;
}

Scene& SceneManager::NewScene(std::string name, int buildIndex) {
    // std::make_shared cannot reach Scene's private constructor, so the scene is made with new.
    _scenes.push_back(std::shared_ptr<Scene>(new Scene(_world, std::move(name), buildIndex, _nextHandle++)));
    return *_scenes.back();
}

std::shared_ptr<Scene> SceneManager::Shared(Scene& scene) const {
    for (const auto& held : _scenes) {
        if (held.get() == &scene) {
            return held;
        }
    }
    return nullptr;
}

Scene& SceneManager::CreateScene(std::string name) {
    Scene& scene = NewScene(std::move(name), -1);
    scene._loaded = true;
    _loaded.push_back(&scene);
    // The first scene becomes active. It has to be marked loaded before this, because
    // SetActiveScene refuses a scene that is not.
    if (_active == nullptr) {
        SetActiveScene(scene);
    }
    return scene;
}

// The innermost scene being built wins over the active one. With neither, a scene is created, so a
// new object has a place to go even before the first load.
Scene& SceneManager::SceneForNewObject() {
    if (!_building.empty()) {
        return *_building.back();
    }
    if (_active != nullptr) {
        return *_active;
    }
    return CreateScene("Untitled");
}

// Fills a scene and announces it: sceneBuilt while it is still the build target, then the change
// of active scene, then sceneLoaded. `into` is the scene a deferred load has already handed to its
// caller; without it a new one is made.
Scene& SceneManager::Build(int buildIndex, LoadSceneMode mode, Scene* into) {
    // Copied: a builder may add to the build list.
    const SceneBuilder builder = EntryAt(buildIndex).builder;
    if (mode == LoadSceneMode::Single) {
        // Unload changes _loaded, so the loop walks a copy. The check of _loaded skips a scene
        // that a callback has unloaded in the meantime.
        const std::vector<Scene*> loaded = _loaded;
        for (Scene* s : loaded) {
            if (s->_loaded) {
                Unload(*s, true);
            }
        }
    }
    Scene& scene = into != nullptr ? *into : NewScene(EntryAt(buildIndex).name, buildIndex);
    scene._loaded = true;
    _loaded.push_back(&scene);
    try {
        // The target outlives the batch, so the creation steps also see this scene as the one being built.
        BuildTarget target(*this, scene);
        CreationBatch batch(_world);
        if (builder) {
            builder(scene);
        }
        sceneBuilt.Invoke(scene);
    } catch (...) {
        // The batch and the target have already ended here, so the stack of scenes being built is
        // as it was before. No sceneUnloaded is sent, as sceneLoaded did not go out either.
        Unload(scene, false);
        throw;
    }
    // An additive load takes over as active only when there is no active scene.
    if (mode == LoadSceneMode::Single || _active == nullptr) {
        SetActiveScene(scene);
    }
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

Scene& SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    // Inside a frame this only creates the empty scene and notes the load; AdvanceOperations
    // builds it later. Until then the returned scene reads isLoaded() false, and this call unloads
    // nothing.
    if (mode == LoadSceneMode::Single && _world.InFrame()) {
        Scene& scene = NewScene(EntryAt(buildIndex).name, buildIndex);
        _deferredLoads.push_back({&scene, buildIndex});
        return scene;
    }
    return Build(buildIndex, mode);
}

Scene& SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return LoadScene(IndexByNameOrThrow(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    // Called only for its exception, so a bad index fails at the request and not when the queue
    // reaches it.
    EntryAt(buildIndex);
    auto operation = std::make_shared<AsyncOperation>();
    PendingOperation pending;
    pending.operation = operation;
    pending.isLoad = true;
    pending.buildIndex = buildIndex;
    pending.mode = mode;
    _operations.push_back(std::move(pending));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return LoadSceneAsync(IndexByNameOrThrow(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    if (!scene._loaded || &scene == _dontDestroy) {
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    PendingOperation pending;
    pending.operation = operation;
    pending.isLoad = false;
    // The entry holds the scene weakly, so a waiting unload does not keep it in memory.
    pending.scene = Shared(scene);
    _operations.push_back(std::move(pending));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    Scene* scene = GetSceneByBuildIndex(buildIndex);
    return scene ? UnloadSceneAsync(*scene) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    return scene ? UnloadSceneAsync(*scene) : nullptr;
}

// Frees retired scenes, runs the deferred loads, then advances only the oldest operation. A load
// at the front that is not allowed to activate therefore holds up everything queued behind it,
// unloads included.
void SceneManager::AdvanceOperations() {
    FreeRetired();
    RunDeferredLoads();
    if (_operations.empty()) {
        return;
    }
    PendingOperation& head = _operations.front();
    std::shared_ptr<AsyncOperation> operation = head.operation;
    if (head.isLoad) {
        // With 3 load frames the progress reads 0.3, 0.6 and 0.9 on successive calls. The count
        // stops at _loadFrames, however long activation is held back.
        head.framesElapsed = std::min(head.framesElapsed + 1, _loadFrames);
        // Exactly 0.9 once loaded, so that waits for "progress >= 0.9" end (0.9f * 3 / 3 rounds below it).
        operation->_progress =
            head.framesElapsed >= _loadFrames
                ? 0.9f
                : std::max(operation->_progress,
                           0.9f * static_cast<float>(head.framesElapsed) / static_cast<float>(_loadFrames));
        if (head.framesElapsed < _loadFrames || !operation->_allowSceneActivation) {
            return;
        }
        // Copied out because pop_front ends the life of head. The pop comes before Build so that
        // callbacks run with this load already off the queue.
        const int buildIndex = head.buildIndex;
        const LoadSceneMode mode = head.mode;
        _operations.pop_front();
        try {
            operation->_scene = Shared(Build(buildIndex, mode));
        } catch (...) {
            // A failed load ends as done with its error set; its progress stays at 0.9 and
            // completed is not invoked.
            operation->_error = std::current_exception();
            operation->_done = true;
            CallbackError::ReportCurrent("Loading scene '" + EntryAt(buildIndex).name + "'", std::string());
            return;
        }
    } else {
        std::shared_ptr<Scene> scene = head.scene.lock();
        _operations.pop_front();
        // The scene may have been unloaded or freed while the request waited; the operation then
        // completes without unloading anything.
        if (scene && scene->_loaded) {
            Unload(*scene, true);
        }
        operation->_scene = scene;
    }
    // Set before the event, so its handlers see a finished operation.
    operation->_progress = 1.0f;
    operation->_done = true;
    operation->completed.Invoke(*operation);
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene._loaded || &scene == _dontDestroy) {
        return false;
    }
    if (_active == &scene) {
        return true;
    }
    Scene* previous = _active;
    // Changed before the event, so a listener that asks for the active scene gets the new one.
    _active = &scene;
    activeSceneChanged.Invoke(previous, &scene);
    return true;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_loaded.size())) {
        return nullptr;
    }
    return _loaded[static_cast<std::size_t>(index)];
}

// Searches loaded scenes in load order, so the earliest loaded wins when several share a name. The
// scene that survives loads is not in this list and is not found.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (Scene* s : _loaded) {
        if (s->_name == name) {
            return s;
        }
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (Scene* s : _loaded) {
        if (s->_buildIndex == buildIndex) {
            return s;
        }
    }
    return nullptr;
}

Scene& SceneManager::DontDestroyOnLoadScene() {
    // Made on first use and kept out of _loaded, so a Single load, which unloads what _loaded
    // holds, passes it by.
    if (_dontDestroy == nullptr) {
        _dontDestroy = &NewScene("DontDestroyOnLoad", -1);
        _dontDestroy->_loaded = true;
    }
    return *_dontDestroy;
}

bool SceneManager::MoveGameObjectToScene(GameObject& root, Scene& scene) {
    if (root.parentObject() != nullptr || !scene._loaded) {
        return false;
    }
    if (&root.scene() == &scene) {
        return true;
    }
    // Ownership moves before the tree's scene is updated: once root.scene() named the new scene,
    // the release would search the wrong list.
    scene.AdoptRoot(root.scene().ReleaseRoot(root));
    root.SetSceneRecursive(scene);
    return true;
}

// Returns a copy, which lets UnloadAll unload scenes while it walks the result.
std::vector<Scene*> SceneManager::AllLoaded() const {
    std::vector<Scene*> result = _loaded;
    if (_dontDestroy != nullptr) {
        result.push_back(_dontDestroy);
    }
    return result;
}

namespace {
// Searches depth first, a parent before its children. A destroyed object, or an inactive one when
// those are not wanted, ends the search of its whole subtree.
GameObject* FindByName(GameObject& object, std::string_view name, bool includeInactive) {
    if (!object.IsAlive() || (!includeInactive && !object.activeInHierarchy())) {
        return nullptr;
    }
    if (object.name() == name) {
        return &object;
    }
    for (const auto& child : object.children()) {
        if (GameObject* found = FindByName(*child, name, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

GameObject* SceneManager::FindGameObject(std::string_view name, bool includeInactive) const {
    for (Scene* scene : AllLoaded()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (GameObject* found = FindByName(*root, name, includeInactive)) {
                return found;
            }
        }
    }
    return nullptr;
}

void SceneManager::RemoveFromLoaded(Scene& scene) {
    std::erase(_loaded, &scene);
}

// Takes the scene out of the loaded list and the active role before its objects are destroyed, so
// code in OnDestroy no longer finds it there.
void SceneManager::Unload(Scene& scene, bool notify) {
    scene._loaded = false;
    RemoveFromLoaded(scene);
    if (&scene == _dontDestroy) {
        _dontDestroy = nullptr;
    }
    if (_active == &scene) {
        // Switch first, so objects made while this scene goes away land in the next one.
        _active = _loaded.empty() ? nullptr : _loaded.front();
        activeSceneChanged.Invoke(&scene, _active);
    }
    // Newest root first; roots made here meanwhile (in OnDestroy) go the same way, each with its calls.
    while (!scene._roots.empty()) {
        _world.DestroyNow(*scene._roots.back());
    }
    if (notify) {
        Retire(scene);
        sceneUnloaded.Invoke(scene);
    }
    // A scene whose build failed had no unload notice, so listeners may still hold it (to end what they made
    // for it when they next look): it stays in memory until the world ends.
}

void SceneManager::Retire(Scene& scene) {
    // A second entry for the same scene would make FreeRetired use it after freeing it.
    for (const RetiredScene& retired : _retired) {
        if (retired.scene == &scene) {
            return;
        }
    }
    _retired.push_back({&scene, _world.GetClock().frameCount()});
}

void SceneManager::FreeRetired() {
    const int frame = _world.GetClock().frameCount();
    // Collected first, because destroying leftover roots runs callbacks that may retire more
    // scenes and so change _retired during the walk.
    std::vector<Scene*> due;
    std::erase_if(_retired, [&](const RetiredScene& retired) {
        // A scene retired at frame count 10 is kept while the count reads 10 and is due once it
        // reads 11.
        if (retired.frame < frame) {
            due.push_back(retired.scene);
            return true;
        }
        return false;
    });
    for (Scene* scene : due) {
        // Roots added to it after it was unloaded still get their calls.
        while (!scene->_roots.empty()) {
            _world.DestroyNow(*scene->_roots.back());
        }
        std::erase_if(_scenes, [scene](const std::shared_ptr<Scene>& held) { return held.get() == scene; });
    }
}

void SceneManager::RunDeferredLoads() {
    std::vector<DeferredLoad> loads;
    // Swapped out, so a load deferred while these run waits for the next call and does not change
    // the list being walked.
    loads.swap(_deferredLoads);
    for (const DeferredLoad& load : loads) {
        try {
            Build(load.buildIndex, LoadSceneMode::Single, load.scene);
        } catch (...) {
            // Caught for each load, so one that fails does not stop those after it.
            CallbackError::ReportCurrent("Loading scene '" + load.scene->name() + "'", std::string());
        }
    }
}

void SceneManager::UnloadAll() {
    // Pending loads and unloads are dropped first, so none of them starts after the world has
    // begun to end.
    _operations.clear();
    _deferredLoads.clear();
    for (int sweep = 0; sweep < kTeardownSweeps; ++sweep) {
        std::vector<Scene*> left = AllLoaded();
        for (const RetiredScene& retired : _retired) {
            // A retired scene counts only while it has roots; an empty one would keep the sweeps
            // going for nothing.
            if (retired.scene->rootCount() > 0) {
                left.push_back(retired.scene);
            }
        }
        if (left.empty()) {
            return;
        }
        for (Scene* scene : left) {
            // A scene that is retired, or was unloaded earlier in this sweep, is only emptied;
            // Unload would announce its end a second time.
            if (scene->_loaded) {
                Unload(*scene, true);
            } else {
                while (!scene->_roots.empty()) {
                    _world.DestroyNow(*scene->_roots.back());
                }
            }
        }
    }
    // Reached when each of the 64 sweeps still found something to end, as when every OnDestroy
    // makes a new object.
    ReportUnobservedError(std::make_exception_ptr(
        std::logic_error("Objects kept being made while the world ended; the rest are freed without their "
                         "OnDisable and OnDestroy")));
}

}  // namespace engine
