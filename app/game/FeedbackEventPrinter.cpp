/*
 * Turns sound and camera activity into text lines, polled once a frame. Plays arrive through a
 * handler added to the sound manager, while the music switch and camera priorities are compared
 * with the values last seen and print on a difference. The manager is looked up first in each
 * frame because the switch check reads the same reference. The world and the stream are held by
 * reference, so both must outlive the printer.
 */
#include "app/game/FeedbackEventPrinter.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/CameraController/CamBase/BattleCam.h"
#include "game/CameraController/CamBase/CamBase.h"
#include "game/CameraController/CamBase/ChestCam.h"
#include "game/CameraController/CamBase/LobbyCam.h"
#include "game/SoundManager/SoundManager.h"

namespace runeclash {

namespace {

// A scene without cameras (between scenes) is searched again this many frames later.
constexpr int kSearchFrames = 10;

// The first matching cast wins, so a class derived from one of these kinds prints under its base's
// name.
std::string KindName(const CamBase& camera) {
    if (dynamic_cast<const BattleCam*>(&camera) != nullptr) {
        return "BattleCam";
    }
    if (dynamic_cast<const LobbyCam*>(&camera) != nullptr) {
        return "LobbyCam";
    }
    if (dynamic_cast<const ChestCam*>(&camera) != nullptr) {
        return "ChestCam";
    }
    return "Camera";
}

const char* ChannelName(SoundManager::Channel channel) {
    switch (channel) {
        case SoundManager::Channel::Music:
            return "music";
        case SoundManager::Channel::Ambient:
            return "ambient";
        case SoundManager::Channel::Effect:
            break;
    }
    return "sound";
}

}  // namespace

FeedbackEventPrinter::FeedbackEventPrinter(engine::World& world, std::ostream& out)
    : _world(world), _out(out) {}

FeedbackEventPrinter::~FeedbackEventPrinter() {
    // The handler captures this, so it must come off a manager that outlives the printer.
    if (SoundManager* sounds = _sounds.Get()) {
        sounds->Played().Remove(_playedHandler);
    }
}

void FeedbackEventPrinter::Frame() {
    WatchSounds();
    WatchMusicSwitch();
    WatchCameras();
}

void FeedbackEventPrinter::WatchSounds() {
    // While the reference resolves, the handler is already in place; adding it each frame would
    // print every play many times over.
    if (_sounds.Get() != nullptr) {
        return;
    }
    SoundManager* sounds = SoundManager::Instance();
    if (sounds == nullptr) {
        return;
    }
    _sounds = sounds;
    _playedHandler =
        sounds->Played().Add([this](SoundManager::Channel channel, const std::string& clip, float volume) {
            _out << ChannelName(channel);
            // Effects are tested first, so an empty clip means a stop for music and ambient only.
            if (channel == SoundManager::Channel::Effect) {
                _out << " " << clip;
            } else if (clip.empty()) {
                _out << " stop";
            } else {
                _out << " " << clip << " " << volume;
            }
            _out << "\n" << std::flush;
        });
}

void FeedbackEventPrinter::WatchMusicSwitch() {
    const SoundManager* sounds = _sounds.Get();
    if (sounds == nullptr) {
        return;
    }
    const int on = sounds->IsMusic() ? 1 : 0;
    // The state at start is the saved one, not a change.
    if (_musicOn >= 0 && on != _musicOn) {
        _out << (on != 0 ? "music unmuted" : "music muted") << "\n" << std::flush;
    }
    // Stored even when nothing is printed: the first pass takes -1 to 1 silently, and a later 0
    // prints "music muted".
    _musicOn = on;
}

void FeedbackEventPrinter::FindCameras() {
    _cameras.clear();
    for (CamBase* camera : _world.Scenes().FindObjectsOfType<CamBase>(true)) {
        // A first sight always prints: the priority starts out unknown.
        _cameras.push_back({camera, KindName(*camera), -1});
    }
}

void FeedbackEventPrinter::WatchCameras() {
    // One vanished camera rebuilds the whole list, and the survivors print their priority again.
    const bool lost = std::any_of(_cameras.begin(), _cameras.end(),
                                  [](const Watched& w) { return w.camera.Get() == nullptr; });
    // The countdown runs only while the list is empty. It starts at 0, so the first frame
    // searches; after that, a fruitless search is repeated on the tenth frame.
    if (lost || (_cameras.empty() && --_searchIn <= 0)) {
        FindCameras();
        _searchIn = kSearchFrames;
    }
    for (Watched& watched : _cameras) {
        const CamBase* camera = watched.camera.Get();
        if (camera == nullptr || camera->Priority() == watched.priority) {
            continue;
        }
        watched.priority = camera->Priority();
        _out << "camera " << watched.name << " " << watched.priority << "\n" << std::flush;
    }
}

}  // namespace runeclash
