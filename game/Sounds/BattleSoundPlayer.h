#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine::audio {
class AudioSource;
}

namespace Velto::Runeclash::Sounds {

// The battle's sound effects: one source on the effects mixer group that plays registered clips once, on top
// of one another. The game scene holds one; Play reaches it from anywhere and does nothing without it or
// without a clip of that name. The same clip again within kTooFast seconds of real time is skipped, so a
// crowd's blows do not pile up.
//
//   BattleSoundPlayer::Play(unit.HitClip);
class BattleSoundPlayer final : public engine::Component {
public:
    static constexpr float kTooFast = 0.1f;

    // True when the clip started.
    static bool Play(const std::string& clip, float volumeScale = 1.0f);
    // The scene's player; none while no scene holds one.
    static BattleSoundPlayer* Current() { return _current; }

    // On this player; the repeat guard applies.
    bool PlayClip(const std::string& clip, float volumeScale = 1.0f);
    int PlayedCount() const { return _played; }

    void Awake() override;
    void OnDestroy() override;

private:
    static BattleSoundPlayer* _current;

    engine::audio::AudioSource* _source = nullptr;
    std::map<std::string, float> _lastPlayed;  // real time since start-up
    int _played = 0;
};

}  // namespace Velto::Runeclash::Sounds
