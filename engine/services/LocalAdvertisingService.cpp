/*
 * Answers advertisement requests without a network, through a queue served in the world's update
 * phase. A show is recorded and queued with the current frame number; the first show in a world
 * also registers Answer there, which raises the notices on a later frame. A shared flag tells
 * whether the remembered world still exists, so that its pointer is not used after its end.
 */
#include "engine/services/LocalAdvertisingService.h"

#include <memory>
#include <stdexcept>

#include "engine/core/World.h"

namespace engine::services {

namespace {

// Tells the service, through a shared flag, that the world it hooked into has ended.
struct WorldLife {
    // The service holds its own reference to this flag, so it can still read it after the world
    // has destroyed the extension.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    ~WorldLife() { *alive = false; }
};

}  // namespace

LocalAdvertisingService::~LocalAdvertisingService() {
    Detach();
}

bool LocalAdvertisingService::IsRewardedReady(const std::string& placementName) const {
    _calls.push_back({"IsRewardedReady", placementName});
    return _available;
}

bool LocalAdvertisingService::IsInterstitialReady(const std::string& placementName) const {
    _calls.push_back({"IsInterstitialReady", placementName});
    return _available;
}

void LocalAdvertisingService::ShowRewarded(const std::string& placementName) {
    _calls.push_back({"ShowRewarded", placementName});
    Queue(true, placementName);
}

void LocalAdvertisingService::ShowInterstitial(const std::string& placementName) {
    _calls.push_back({"ShowInterstitial", placementName});
    Queue(false, placementName);
}

void LocalAdvertisingService::Queue(bool rewarded, const std::string& placementName) {
    World* world = World::TryCurrent();
    if (world == nullptr) {
        throw std::logic_error(
            "LocalAdvertisingService: a show is answered on a later frame; create a World first");
    }
    // Comparing pointers is not enough, since a new world may get the address of one that has
    // ended; the flag tells them apart. Moving to another world drops the answers still due in the
    // old one.
    if (_world != world || _worldAlive == nullptr || !*_worldAlive) {
        Detach();
        _world = world;
        _worldAlive = world->Extension<WorldLife>().alive;
        _handler = world->AddPhaseHandler(FramePhase::Update, [this] { Answer(); });
    }
    _pending.push_back({rewarded, _available, placementName, world->GetClock().frameCount()});
}

void LocalAdvertisingService::Answer() {
    const int frame = _world->GetClock().frameCount();
    // Only what was asked on an earlier frame; a notice may ask for the next show.
    while (!_pending.empty() && _pending.front().frame < frame) {
        // The entry is copied and removed before any notice, because a handler may ask for another
        // show and change the queue. A show asked in frame 10 waits for frame 11, so such a
        // request cannot extend this loop.
        const Pending next = _pending.front();
        _pending.pop_front();
        const AdRecord ad{next.placementName, kNetwork};
        if (next.rewarded) {
            if (next.available) {
                _rewardedEarned.Invoke(RewardRecord{next.placementName, kRewardName, 1}, ad);
                _rewardedClosed.Invoke(ad);
            } else {
                _rewardedFailed.Invoke(ad);
            }
        } else if (next.available) {
            _interstitialClosed.Invoke(ad);
        } else {
            _interstitialFailed.Invoke(ad);
        }
    }
}

// Touches the world only while its flag says it is alive, then forgets it, so a second call has no
// effect.
void LocalAdvertisingService::Detach() {
    if (_world != nullptr && _worldAlive != nullptr && *_worldAlive) {
        _world->RemovePhaseHandler(FramePhase::Update, _handler);
    }
    _world = nullptr;
    _worldAlive.reset();
    _handler = 0;
    _pending.clear();
}

}  // namespace engine::services
