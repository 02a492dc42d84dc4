#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}
class CamBase;
class SoundManager;

namespace runeclash {

// What a script reads of what the player hears and which camera shows, one flushed line each:
//   sound CardClick            (an effect the sound manager played; a refused play prints nothing)
//   music BattleMusic 0.2      (the music started, with its volume; "music stop" when it stopped)
//   ambient Ambient 1          (the same for the ambient source; "ambient stop")
//   music muted                (the music switch turned off; "music unmuted" when turned on again)
//   camera BattleCam 1         (a scene camera's priority, when first seen and whenever it changes)
// It reports what the game asked of its sound manager, so it reads the same with a dummy sound device.
class FeedbackEventPrinter {
public:
    FeedbackEventPrinter(engine::World& world, std::ostream& out);
    ~FeedbackEventPrinter();
    FeedbackEventPrinter(const FeedbackEventPrinter&) = delete;
    FeedbackEventPrinter& operator=(const FeedbackEventPrinter&) = delete;

    // Once a frame, after the world's step: hears the sound manager once it exists and prints the cameras
    // whose priority changed.
    void Frame();

private:
    void WatchSounds();
    void WatchMusicSwitch();
    void WatchCameras();
    void FindCameras();

    engine::World& _world;
    std::ostream& _out;
    engine::Ref<SoundManager> _sounds;
    engine::EventHandlerId _playedHandler = 0;
    // The music switch as last printed; unknown until the sound manager is heard.
    int _musicOn = -1;
    struct Watched {
        engine::Ref<CamBase> camera;
        std::string name;
        int priority = 0;
    };
    std::vector<Watched> _cameras;
    // Frames until the scene is searched again for cameras while none is known.
    int _searchIn = 0;
};

}  // namespace runeclash
