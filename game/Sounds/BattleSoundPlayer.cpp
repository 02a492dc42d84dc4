/*
 * Plays named clips through one audio source, reached by a static pointer to the player that woke
 * last. Awake finds or adds the source, routes it to the effects group and publishes the player.
 * Play forwards to PlayClip, which looks the clip up in SoundClipLibrary and applies the repeat
 * guard.
 */
#include "game/Sounds/BattleSoundPlayer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/Sounds/SoundClipLibrary.h"

namespace Velto::Runeclash::Sounds {

BattleSoundPlayer* BattleSoundPlayer::_current = nullptr;

bool BattleSoundPlayer::Play(const std::string& clip, float volumeScale) {
    return _current != nullptr && _current->PlayClip(clip, volumeScale);
}

bool BattleSoundPlayer::PlayClip(const std::string& clip, float volumeScale) {
    if (_source == nullptr) {
        return false;
    }
    engine::audio::AudioClipPtr found = SoundClipLibrary::Find(clip);
    if (found == nullptr) {
        return false;
    }
    const float now = engine::Time::realtimeSinceStartup();
    const auto last = _lastPlayed.find(clip);
    // Timed per clip name from the last play, not the last request: of calls at 0.00, 0.06 and
    // 0.12 the second is skipped and the third plays.
    if (last != _lastPlayed.end() && now - last->second <= kTooFast) {
        return false;
    }
    _lastPlayed[clip] = now;
    _source->PlayOneShot(std::move(found), volumeScale);
    ++_played;
    return true;
}

void BattleSoundPlayer::Awake() {
    _source = GetComponent<engine::audio::AudioSource>();
    if (_source == nullptr) {
        _source = &gameObject().AddComponent<engine::audio::AudioSource>();
    }
    _source->SetPlayOnAwake(false);
    auto& mixer = gameObject().world().Extension<engine::audio::AudioSystem>().mixer();
    _source->SetOutputAudioMixerGroup(mixer.FindGroup(engine::audio::AudioMixer::kSfxGroup));
    _current = this;
}

void BattleSoundPlayer::OnDestroy() {
    // A newer player may have taken over already, and it must stay reachable.
    if (_current == this) {
        _current = nullptr;
    }
    _source = nullptr;
}

}  // namespace Velto::Runeclash::Sounds
