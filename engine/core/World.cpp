/*
 * Runs the frame and the life cycle of everything in it. Step fixes the order: input, fixed steps,
 * starts, updates, handlers, then pending destroys, scene operations and rendering. A component
 * enters through RegisterComponent and RequestAwake, gets its first callbacks in RunCreationStep
 * and RunStarts, and is then called by CallRunning from the phase lists. QueueDestroy marks and
 * queues, and FlushDestroyed makes the last calls and frees. Callbacks may create, move or destroy
 * objects at any point, so the loops here use indices, snapshots, or tokens whose object pointer
 * turns null, and flags are set before the call they guard.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_set>

#include "engine/core/CallbackError.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyChanges.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {

// Live worlds, oldest first; the newest is the current one.
std::vector<World*>& LiveWorlds() {
    // Built on first use, so the list exists whenever the first world registers, whatever the
    // order of static initialisation.
    static std::vector<World*> worlds;
    return worlds;
}

const char* PhaseName(FramePhase phase) {
    // Indexed by the phase's numeric value: the order must match FramePhase, and a new phase needs
    // its name here.
    static constexpr std::array<const char*, 9> kNames = {
        "Input handler",      "FixedUpdate handler", "Update handler",
        "Task continuations", "Tweens handler",      "LateUpdate handler",
        "Navigation handler", "EndOfFrame handler",  "Render handler"};
    return kNames[static_cast<std::size_t>(phase)];
}

const char* CallbackName(void (Component::*call)()) {
    if (call == &Component::FixedUpdate) {
        return "FixedUpdate";
    }
    if (call == &Component::Update) {
        return "Update";
    }
    if (call == &Component::LateUpdate) {
        return "LateUpdate";
    }
    return "a component callback";
}

// Counts a running frame for as long as it lives; the destructor takes the count back even when
// Step is left by an exception.
struct FrameScope {
    explicit FrameScope(int& depth) : depth(depth) { ++depth; }
    ~FrameScope() { --depth; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
    int& depth;
};

}  // namespace

World::World(WorldOptions options) : _options(options), _random(options.seed) {
    _clock.SetFixedDeltaTime(options.fixedDeltaTime);
    // Listed and made current before the SceneManager is built, so a lookup of the current world
    // during its construction finds this one.
    LiveWorlds().push_back(this);
    s_current = this;
    _scenes = std::make_unique<SceneManager>(*this);
}

World::~World() {
    _tearingDown = true;
    _quitting = true;
    // Scenes go before the extensions, so the OnDisable and OnDestroy calls made here can still
    // use them.
    _scenes->UnloadAll();
    // Extensions go newest first; ones made during that teardown go too.
    while (!_extensions.empty()) {
        // The entry leaves both tables before the instance is released. Its destructor then sees
        // consistent tables, and an extension it adds is appended and taken by the next pass.
        std::shared_ptr<void> last = std::move(_extensions.back().instance);
        _extensionsByIndex[_extensions.back().index] = nullptr;
        _extensions.pop_back();
        last.reset();
    }
    // A second time, for whatever the extensions' destructors put into a scene.
    _scenes->UnloadAll();
    _scenes.reset();
    std::erase(LiveWorlds(), this);
    // With worlds A and B made in that order, destroying B makes A current, while destroying A
    // leaves B current.
    s_current = LiveWorlds().empty() ? nullptr : LiveWorlds().back();
}

std::size_t World::NextExtensionIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void World::ThrowNoWorld() {
    throw std::logic_error("No world exists");
}

EventHandlerId World::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    // Refused at registration: inside the wrapper below, an empty function would throw
    // std::bad_function_call at every run of the phase and merely be reported.
    if (!handler) {
        throw std::invalid_argument("AddPhaseHandler needs a handler");
    }
    // Each handler on its own, so one that throws is reported and the phase goes on.
    return _phaseHandlers[static_cast<std::size_t>(phase)].Add([phase, handler = std::move(handler)] {
        try {
            handler();
        } catch (...) {
            CallbackError::ReportCurrent(PhaseName(phase), std::string());
        }
    });
}

bool World::RemovePhaseHandler(FramePhase phase, EventHandlerId id) {
    return _phaseHandlers[static_cast<std::size_t>(phase)].Remove(id);
}

void World::RunPhase(FramePhase phase) {
    _phaseHandlers[static_cast<std::size_t>(phase)].Invoke();
}

void World::Step(float realDt) {
    FrameScope frame(_frameDepth);
    _clock.BeginFrame(realDt);
    RunPhase(FramePhase::Input);
    RunFixedUpdates();
    // After the fixed steps and before Update: a component started here can get its first Update
    // in this same frame, but its first FixedUpdate in the next one at the earliest.
    RunStarts();
    CallRunning<&Component::Update>(PhaseLists::Phase::Update);
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::TaskContinuations);
    RunPhase(FramePhase::Tweens);
    CallRunning<&Component::LateUpdate>(PhaseLists::Phase::LateUpdate);
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::NavigationAnimation);
    RunPhase(FramePhase::EndOfFrame);
    // Delayed destroys that are due join the queue first, so the flush right after frees them in
    // this frame.
    RunDelayedDestroys();
    FlushDestroyed();
    _scenes->AdvanceOperations();
    RunPhase(FramePhase::Render);
    // Waits until this frame's walks are over, because CallRunning holds an index and a count that
    // a shrinking list would break.
    _phaseLists.Compact();
}

void World::StepFrames(int frames, float realDt) {
    for (int i = 0; i < frames; ++i) {
        Step(realDt);
    }
}

void World::StepSeconds(float realSeconds, float realDt) {
    if (realDt <= 0.0f) {
        throw std::invalid_argument("realDt must be positive");
    }
    double remaining = realSeconds;
    // Absorbs rounding, which would otherwise cost an extra, almost empty frame. 1 second in steps
    // of 0.01f leaves about 2e-8 after 100 frames, below the tolerance of 1e-6, so there is no
    // 101st.
    const double tolerance = static_cast<double>(realDt) * 1e-4;
    while (remaining > tolerance) {
        // The last frame is shortened to fit: 0.25 seconds in steps of 0.1 run as 0.1, 0.1 and
        // 0.05.
        const double dt = std::min<double>(realDt, remaining);
        Step(static_cast<float>(dt));
        // Subtracts the float that Step received, not the double, so the total follows the time
        // the world was given.
        remaining -= static_cast<double>(static_cast<float>(dt));
    }
}

void World::RunRealtime(float maxDt, const std::function<bool()>& keepGoing) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!_quitting && (!keepGoing || keepGoing())) {
        const auto frameStart = Clock::now();
        // A long stall reaches the world as one frame of at most maxDt. The first frame's dt is
        // close to zero, since last was taken just before the loop.
        const float dt = std::min(std::chrono::duration<float>(frameStart - last).count(), maxDt);
        last = frameStart;
        Step(dt);
        if (_targetFrameRate > 0) {
            // Measured from the start of the frame, so its own work counts: at 60 frames per
            // second, 5 ms of work leaves a sleep of about 11.7 ms, and a frame that overran does
            // not sleep.
            std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / _targetFrameRate));
        }
    }
}

// Marks the whole subtree at once, long before it is freed. Runs then turns its components away,
// and a later QueueDestroy of a child returns early, so the top object alone takes a slot in the
// queue.
void World::MarkTree(GameObject& object) {
    object.MarkDestroyed();
    for (const auto& c : object._components) {
        c->MarkDestroyed();
    }
    for (const auto& child : object._children) {
        MarkTree(*child);
    }
}

// Lists parents before children, which is also the order in which the destroy calls reach them.
void World::CollectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (const auto& child : object._children) {
        CollectTree(*child, out);
    }
}

void World::NotifyDisable(Component& c) {
    // A component that was not told it was enabled gets no OnDisable. Clearing the flag first
    // keeps a nested notification from repeating the call.
    if (c._enableNotified) {
        c._enableNotified = false;
        c.Call(&Component::OnDisable, "OnDisable");
    }
}

void World::NotifyDestroy(Component& c) {
    // OnDestroy pairs with Awake: a component that never awoke gets neither. The flag holds it to
    // one call, even if the callback leads back here.
    if (c._awoken && !c._isTransform && !c._destroyNotified) {
        c._destroyNotified = true;
        c.Call(&Component::OnDestroy, "OnDestroy");
    }
}

void World::RunDestroyCalls(const std::vector<GameObject*>& objects) {
    // Everything is marked before the first call, so no callback meets a half-marked set. This
    // also covers objects that joined the tree after QueueDestroy marked it.
    for (GameObject* o : objects) {
        o->MarkDestroyed();
        for (const auto& c : o->_components) {
            c->MarkDestroyed();
        }
    }
    // Every OnDisable, then every OnDestroy. By index: a component added meanwhile to a dying object is born
    // destroyed and gets no calls; none is removed during these calls.
    for (void (*notify)(Component&) : {&World::NotifyDisable, &World::NotifyDestroy}) {
        for (GameObject* o : objects) {
            for (std::size_t i = 0; i < o->_components.size(); ++i) {
                notify(*o->_components[i]);
            }
        }
    }
}

void World::DestroyTreeNow(GameObject& root) {
    // Objects stay allocated until the end of this function (only destruction frees them, and what these
    // calls destroy is deferred), so the snapshots hold plain pointers.
    std::vector<GameObject*> called;
    CollectTree(root, called);
    RunDestroyCalls(called);
    std::vector<GameObject*> after;
    after.reserve(called.size());
    CollectTree(root, after);
    std::vector<GameObject*> tops{&root};
    if (after != called) {
        // The calls changed the tree. Objects that joined it get their calls too, and objects that left it
        // are freed with the highest destroyed object above them (the rest of their new tree stays).
        std::unordered_set<GameObject*> calledSet(called.begin(), called.end());
        // Repeats because the calls for fresh objects can move or add others again; it ends with a
        // pass that finds no object without its calls.
        for (;;) {
            tops.assign(1, &root);
            for (GameObject* o : called) {
                GameObject* top = o;
                bool inside = false;
                // Climbs to the top of the hierarchy, keeping the highest called ancestor. If A
                // with child B moved from root to a live X, both A and B yield A, so A is freed
                // once and X stays. Were X itself below a called object, that one would become the
                // top and X would be fresh.
                for (GameObject* p = o; p != nullptr; p = p->_parent) {
                    if (p == &root) {
                        inside = true;
                        break;
                    }
                    if (calledSet.contains(p)) {
                        top = p;
                    }
                }
                if (!inside && std::find(tops.begin(), tops.end(), top) == tops.end()) {
                    tops.push_back(top);
                }
            }
            std::vector<GameObject*> now;
            for (GameObject* top : tops) {
                CollectTree(*top, now);
            }
            std::vector<GameObject*> fresh;
            for (GameObject* o : now) {
                if (!calledSet.contains(o)) {
                    fresh.push_back(o);
                }
            }
            if (fresh.empty()) {
                break;
            }
            RunDestroyCalls(fresh);
            called.insert(called.end(), fresh.begin(), fresh.end());
            calledSet.insert(fresh.begin(), fresh.end());
        }
    }
    // Release from the owners, then free (the destructors unregister everything below).
    for (GameObject* top : tops) {
        // The owner lets go first, so its list no longer holds the object while the destructors
        // run.
        std::unique_ptr<GameObject> owned = top->DetachFromOwner();
        owned.reset();
    }
}

bool World::Runs(const Component* c) {
    // A null pointer is the slot of a freed component. Requiring _started keeps the per-frame
    // callbacks from coming before Start.
    return c != nullptr && c->_started && c->_enabled && c->_objectActive && c->IsAlive();
}

void World::RunFixedUpdates() {
    // The limit passed is at least 1, even if the option is zero or negative.
    const int steps = _clock.TakeFixedSteps(std::max(1, _options.maxFixedStepsPerFrame));
    for (int s = 0; s < steps; ++s) {
        // Closes the fixed step on every way out of the loop body, including an exception.
        struct FixedGuard {
            Clock& clock;
            ~FixedGuard() { clock.EndFixedStep(); }
        } guard{_clock};
        _clock.BeginFixedStep();
        CallRunning<&Component::FixedUpdate>(PhaseLists::Phase::FixedUpdate);
        RunPhase(FramePhase::FixedUpdate);
    }
}

void World::RunStarts() {
    const int frame = _clock.frameCount();
    // Taken before the walk: components that a Start registers are left for a later frame.
    const std::size_t count = _pendingStart.size();
    bool changed = false;
    for (std::size_t i = 0; i < count; ++i) {
        Object* o = _pendingStart[i]->object;
        if (o == nullptr) {
            changed = true;
            continue;
        }
        auto* c = static_cast<Component*>(o);
        if (c->_started) {
            changed = true;  // listed twice: parked and put back within one pass
            continue;
        }
        // A component created while the frame count was 7 is passed over during frame 7 and can
        // start from frame 8.
        if (c->_createdFrame >= frame) {
            continue;
        }
        if (!c->_awoken || !c->_enabled || !c->_objectActive) {
            // Waits off the list until it is enabled on an active object (Component::NotifyEnabled).
            c->_startParked = true;
            changed = true;
            continue;
        }
        // Set before the call, so Start is not repeated if it throws, and the phase lists already
        // let the component into this frame's Update.
        c->_started = true;
        _phaseLists.MarkMayRun(*c);
        changed = true;
        c->Call(&Component::Start, "Start");
    }
    if (changed) {
        // Erased after the walk, so the indices above hold. Entries appended meanwhile stay,
        // unless their component has started or is parked.
        std::erase_if(_pendingStart, [](const std::shared_ptr<ObjectToken>& t) {
            const auto* c = static_cast<Component*>(t->object);
            return c == nullptr || c->_started || c->_startParked;
        });
    }
}

template <void (Component::*Method)()>
void World::CallRunning(PhaseLists::Phase phase) {
    // By index: calls may add components (not started yet) or free some (their slots turn null).
    // The lists may grow during the walk (never shrink): both are indexed afresh after each call.
    const std::vector<Component*>& list = _phaseLists.Of(phase);
    // A byte of 0 means skip without looking; any other value means ask Runs. Whatever makes a
    // component able to run again must go through MarkMayRun, or this walk keeps passing it by.
    std::vector<unsigned char>& mayRun = _phaseLists.MayRun(phase);
    const std::size_t count = list.size();
    const char* name = CallbackName(Method);
    for (std::size_t i = 0; i < count;) {
        if (mayRun[i] == 0) {
            // Most entries cannot run: past this one, eight bytes are passed at a time.
            ++i;
            // No callback runs inside this scan, so the pointer stays valid; it is fetched anew
            // for the next one.
            const unsigned char* bytes = mayRun.data();
            while (i + sizeof(std::uint64_t) <= count) {
                std::uint64_t word = 0;
                std::memcpy(&word, bytes + i, sizeof word);
                if (word != 0) {
                    if constexpr (std::endian::native == std::endian::little) {
                        // On little-endian machines the first byte is the lowest. Bytes 0, 0, 0, 1
                        // followed by zeros give 24 trailing zero bits, and 24 / 8 moves i on by
                        // 3. Elsewhere i stays, and the outer loop goes on entry by entry, as it
                        // does for a tail shorter than eight.
                        i += static_cast<std::size_t>(std::countr_zero(word)) / 8;  // the first set byte
                    }
                    break;
                }
                i += sizeof word;
            }
            continue;
        }
        Component* c = list[i];
        if (Runs(c)) {
            c->Call(Method, name);
        } else {
            // Later frames skip the entry without touching the component, until MarkMayRun sets
            // the byte again.
            mayRun[i] = 0;
        }
        ++i;
    }
}

void World::EndCreationBatch(bool runSteps) {
    if (_creationBatchDepth <= 0) {
        return;
    }
    // Batches nest: with two open, the first call lowers the depth to 1 and returns, and the
    // second runs the steps.
    if (--_creationBatchDepth > 0) {
        return;
    }
    std::vector<std::shared_ptr<ObjectToken>> queue;
    // The queue is emptied before any step runs, so a batch opened by a step collects into a fresh
    // one.
    queue.swap(_awakeQueue);
    // Cleared for the entire queue up front, even when the steps are skipped, so that RequestAwake
    // can queue these components again.
    for (const auto& token : queue) {
        if (token->object != nullptr) {
            static_cast<Component*>(token->object)->_awakeQueued = false;
        }
    }
    if (!runSteps) {
        return;
    }
    for (const auto& token : queue) {
        Object* o = token->object;
        if (o == nullptr) {
            continue;
        }
        auto* c = static_cast<Component*>(o);
        if (c->_awoken || !c->_gameObject->activeInHierarchy()) {
            continue;  // awakes when its object is activated
        }
        if (_creationBatchDepth > 0) {
            // A step opened a new batch and left it open (should not happen); keep the rest for it.
            RequestAwake(*c);
            continue;
        }
        RunCreationStep(*c);
    }
}

void World::RequestAwake(Component& component) {
    if (component._awoken || component._isTransform) {
        return;
    }
    if (_creationBatchDepth > 0) {
        if (!component._awakeQueued) {
            // Holds a component to one place in the queue, however often it is requested. The
            // token lets it be freed before the batch ends.
            component._awakeQueued = true;
            _awakeQueue.push_back(component.Token());
        }
        return;
    }
    RunCreationStep(component);
}

void World::RunCreationStep(Component& c) {
    // Set first, so a RequestAwake from within Awake returns at once.
    c._awoken = true;
    c.Call(&Component::Awake, "Awake");
    // Awake may have destroyed, disabled or deactivated its own object, or already caused the
    // enable notice; in those cases none follows here.
    if (c.IsAlive() && c._enabled && c._gameObject->activeInHierarchy() && !c._enableNotified) {
        c.NotifyEnabled();
    }
}

void World::RegisterComponent(Component& component) {
    // RunStarts compares this stamp with the current frame to hold Start back.
    component._createdFrame = _clock.frameCount();
    _phaseLists.Add(component);
    _pendingStart.push_back(component.Token());
}

void World::MarkMayRun(const Component& component) {
    _phaseLists.MarkMayRun(component);
}

void World::QueueStart(Component& component) {
    // Leaves _createdFrame as it was, so a component put back does not wait out another frame as a
    // new one would.
    _pendingStart.push_back(component.Token());
}

// Clears the places that hold plain pointers. The start and awake queues hold tokens and need no
// cleaning.
void World::UnregisterComponent(Component& component) {
    _phaseLists.Remove(component);
    ForgetObject(component);
}

void World::ForgetObject(Object& object) {
    if (object._pendingDestroyIndex >= 0) {
        // Nulled, not erased: the other objects' stored indices stay right, and FlushDestroyed may
        // be walking the queue.
        _pendingDestroy[static_cast<std::size_t>(object._pendingDestroyIndex)] = nullptr;
        object._pendingDestroyIndex = -1;
    }
}

void World::QueueDestroy(Object& object) {
    // Already marked, so it is queued or being destroyed; a second request does nothing.
    if (!object.IsAlive()) {
        return;
    }
    if (auto* c = dynamic_cast<Component*>(&object); c != nullptr && c->_isTransform) {
        throw std::invalid_argument("A Transform cannot be destroyed; destroy its GameObject");
    }
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        MarkTree(*go);
    } else {
        object.MarkDestroyed();
        if (auto* c = dynamic_cast<Component*>(&object)) {
            // What a module kept of the object's components no longer holds.
            ++c->_gameObject->_componentsVersion;
            HierarchyChanges::Note();
        }
    }
    // Lets ForgetObject find the slot without a search if the object is freed before the flush.
    object._pendingDestroyIndex = static_cast<int>(_pendingDestroy.size());
    _pendingDestroy.push_back(&object);
}

void World::QueueDestroy(Object& object, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        QueueDestroy(object);
        return;
    }
    if (!object.IsAlive()) {
        return;
    }
    // The object stays alive and unmarked until then. The sum is made in double: at 100000 seconds
    // a float would round away a delay of 0.001.
    _delayedDestroy.push_back({static_cast<double>(_clock.time()) + delaySeconds, object.Token()});
}

void World::RunDelayedDestroys() {
    if (_delayedDestroy.empty()) {
        return;
    }
    const double now = _clock.time();
    // Collected first and queued afterwards, so the list is not being rearranged while
    // QueueDestroy runs. Objects due together go in the order of the requests, not of their due
    // times.
    std::vector<DelayedDestroy> due;
    std::erase_if(_delayedDestroy, [&](const DelayedDestroy& d) {
        if (d.token->object == nullptr) {
            return true;
        }
        if (d.dueTime <= now) {
            due.push_back(d);
            return true;
        }
        return false;
    });
    for (const auto& d : due) {
        if (d.token->object != nullptr) {
            QueueDestroy(*d.token->object);
        }
    }
}

void World::FlushDestroyed() {
    // The size is read anew at each pass, so what an OnDestroy queues is destroyed in this same
    // flush.
    for (std::size_t i = 0; i < _pendingDestroy.size(); ++i) {
        Object* o = _pendingDestroy[i];
        if (o == nullptr) {
            continue;
        }
        // Slot and index are cleared before the object is freed, so ForgetObject, reached from its
        // destructor, has nothing left to undo.
        _pendingDestroy[i] = nullptr;
        o->_pendingDestroyIndex = -1;
        DestroyNow(*o);
    }
    _pendingDestroy.clear();
}

int World::pendingDestroyCount() const {
    // Slots of objects already freed remain as nulls until the flush ends, so the size alone would
    // count too many.
    return static_cast<int>(std::count_if(_pendingDestroy.begin(), _pendingDestroy.end(),
                                          [](const Object* o) { return o != nullptr; }));
}

void World::DestroyNow(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        DestroyTreeNow(*go);
        return;
    }
    auto* c = dynamic_cast<Component*>(&object);
    if (c == nullptr) {
        return;
    }
    if (c->_isTransform) {
        throw std::invalid_argument("A Transform cannot be destroyed; destroy its GameObject");
    }
    c->MarkDestroyed();
    HierarchyChanges::Note();
    // OnDisable comes before OnDestroy, as for a whole tree. RemoveComponent has to be last, since
    // the calls need the component in place.
    NotifyDisable(*c);
    NotifyDestroy(*c);
    c->_gameObject->RemoveComponent(*c);
}

}  // namespace engine
