#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine::tween {

TweenManager::TweenManager(World& world) {
    // The world outlives its extensions' use of the frame loop, so the handler is never removed.
    world.AddPhaseHandler(FramePhase::Tweens, [this, &world] {
        const Clock& clock = world.GetClock();
        Update(clock.deltaTime(), clock.unscaledDeltaTime());
    });
}

TweenManager::~TweenManager() {
    // Handles may outlive the world: leave their tweens ended, and drop callbacks that may point at freed
    // objects without running them.
    for (auto* list : {&_tweens, &_added}) {
        for (const auto& core : *list) {
            core->Abandon();
        }
    }
}

TweenManager& TweenManager::Current() {
    return World::Current().Extension<TweenManager>();
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
    if (core) {
        _added.push_back(core);
    }
    return Tween(std::move(core));
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<SequenceCore>();
    _added.push_back(core);
    return Sequence(std::move(core));
}

void TweenManager::Update(float gameDt, float realDt) {
    if (_updating) {
        return;
    }
    // Ended tweens are skipped below and leave the list at the step's end, so they need no sweep here.
    for (auto& core : _added) {
        _tweens.push_back(std::move(core));
    }
    _added.clear();
    _updating = true;
    // Cleared also when a callback throws, so the next frame steps again.
    struct UpdatingScope {
        bool& flag;
        ~UpdatingScope() { flag = false; }
    } scope{_updating};
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The list keeps every tween alive until the step's end (tweens made now are only appended), so a
        // callback that drops the last handle leaves this pointer valid.
        TweenCore* core = _tweens[i].get();
        if (core->finished() || core->parent() != nullptr) {
            continue;
        }
        if (!core->TargetsAlive()) {
            core->Kill(false);
            continue;
        }
        core->Advance(core->independentUpdate() ? realDt : gameDt);
    }
    std::erase_if(_tweens, [](const auto& core) { return core->finished() || core->parent() != nullptr; });
}

int TweenManager::KillAll(bool complete) {
    MergeAdded();
    int count = 0;
    // Copied: completing a tween runs callbacks that may make new ones.
    const auto tweens = _tweens;
    for (const auto& core : tweens) {
        if (!core->finished() && core->parent() == nullptr) {
            core->Kill(complete);
            ++count;
        }
    }
    return count;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&_tweens, &_added}) {
        for (const auto& core : *list) {
            count += (!core->finished() && core->parent() == nullptr) ? 1 : 0;
        }
    }
    return count;
}

int TweenManager::KillTweensOfKey(const void* key, bool complete) {
    if (key == nullptr) {
        return 0;
    }
    MergeAdded();
    int count = 0;
    const auto tweens = _tweens;
    for (const auto& core : tweens) {
        if (core->parent() == nullptr) {
            count += core->KillTarget(key, complete);
        }
    }
    return count;
}

bool TweenManager::IsTweeningKey(const void* key) const {
    if (key == nullptr) {
        return false;
    }
    for (const auto* list : {&_tweens, &_added}) {
        for (const auto& core : *list) {
            if (!core->finished() && core->parent() == nullptr && core->target() == key) {
                return true;
            }
        }
    }
    return false;
}

void TweenManager::MergeAdded() {
    // During the step the list is walked by index: ended tweens stay until the step's end, and tweens made
    // now go behind the ones being stepped.
    if (!_updating) {
        std::erase_if(_tweens,
                      [](const auto& core) { return core->finished() || core->parent() != nullptr; });
    }
    for (auto& core : _added) {
        _tweens.push_back(std::move(core));
    }
    _added.clear();
}

}  // namespace engine::tween
