/*
 * Turns play requests into numbered voices on the back end and tracks how far each has got, since
 * the back end reports nothing back. Play, SetTime and SetLoop all go through StartMain, which
 * replaces the main voice with a new one; one-shots get voices of their own in a list. Advance
 * then moves the positions on, ends voices that reach their clip's length and sends on gains that
 * changed. A voice number of 0 means "not playing" throughout.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine::audio {

AudioSystem* AudioSource::System() {
    if (!IsAlive()) {
        return nullptr;
    }
    AudioSystem& system = gameObject().world().Extension<AudioSystem>();
    // Register appends without looking for duplicates, so this flag is what keeps the source in
    // the system's list once and from being advanced twice a frame.
    if (!_registered) {
        system.Register(*this);
        _registered = true;
    }
    return &system;
}

void AudioSource::Awake() {
    // Registers the source even when nothing plays on awake.
    System();
    if (_playOnAwake && _clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
    if (_registered) {
        if (auto* system = gameObject().world().TryExtension<AudioSystem>()) {
            system->Unregister(*this);
        }
        _registered = false;
    }
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves playback and time alone. One-shots hold their own clip
    // pointer, so they sound on through a change.
    if (clip != _clip) {
        StopMain();
        _time = 0.0f;
    }
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool value) {
    if (value == _loop) {
        return;
    }
    _loop = value;
    if (_voice != 0) {
        StartMain(_time);  // the back end fixes looping when a voice starts
    }
}

void AudioSource::SetVolume(float value) {
    _volume = std::clamp(value, 0.0f, 1.0f);
}

float AudioSource::EffectiveVolume(float scale) const {
    if (_mute) {
        return 0.0f;
    }
    const float group = _output != nullptr ? _output->EffectiveGain() : 1.0f;
    // With volume 0.5, scale 0.5 and a group gain of 0.5 the result is 0.125. The scale is not
    // clamped, so a one-shot can exceed the source's volume.
    return _volume * scale * group;
}

bool AudioSource::isPlaying() const {
    return _voice != 0 || !_oneShots.empty();
}

void AudioSource::StartMain(float from) {
    AudioSystem* system = System();
    if (system == nullptr || !_clip) {
        return;
    }
    // The old voice must go first: overwriting _voice would lose the only number by which it can
    // be stopped.
    StopMain();
    _voice = system->NewVoice();
    _time = from;
    // Remembered so that Advance calls the back end only when the gain differs from the one the
    // voice started with.
    _gain = EffectiveVolume();
    system->backend().StartVoice(_voice, _clip, {_gain, _loop, from, false});
}

void AudioSource::StopMain() {
    if (_voice == 0) {
        return;
    }
    if (auto* system = gameObject().world().TryExtension<AudioSystem>()) {
        system->backend().StopVoice(_voice);
    }
    _voice = 0;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !_clip) {
        return;
    }
    // After SetTime(2) on a stopped 3-second clip, Play starts at 2; a second Play finds a voice
    // and starts at 0. A stored time of 3 is not below the length, so it also starts at 0.
    const float from = _voice != 0 ? 0.0f : _time;
    StartMain(from < _clip->Length() ? from : 0.0f);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!isActiveAndEnabled() || !clip) {
        return;
    }
    AudioSystem* system = System();
    if (system == nullptr) {
        return;
    }
    OneShot shot;
    shot.voice = system->NewVoice();
    shot.clip = std::move(clip);
    shot.scale = volumeScale;
    shot.gain = EffectiveVolume(volumeScale);
    system->backend().StartVoice(shot.voice, shot.clip, {shot.gain, false, 0.0f, true});
    _oneShots.push_back(std::move(shot));
}

void AudioSource::Stop() {
    StopMain();
    _time = 0.0f;
    if (!_oneShots.empty()) {
        if (auto* system = gameObject().world().TryExtension<AudioSystem>()) {
            // The voices are stopped before the list is cleared, because the list holds the only
            // record of their numbers.
            for (const OneShot& shot : _oneShots) {
                system->backend().StopVoice(shot.voice);
            }
        }
        _oneShots.clear();
    }
}

void AudioSource::SetTime(float seconds) {
    const float length = _clip ? _clip->Length() : 0.0f;
    // Without a clip, or with an empty one, the time is 0. The upper bound is the length itself,
    // which a stopped source may store but a playing one turns into a restart from 0.
    const float t = length > 0.0f ? std::clamp(seconds, 0.0f, length) : 0.0f;
    if (_voice != 0) {
        StartMain(t < length ? t : 0.0f);
    } else {
        _time = t;
    }
}

void AudioSource::Advance(float realDt) {
    AudioSystem* system = gameObject().world().TryExtension<AudioSystem>();
    if (system == nullptr) {
        return;
    }
    IAudioBackend& backend = system->backend();
    if (_voice != 0 && _clip) {
        const float length = _clip->Length();
        _time += realDt;
        if (_time >= length) {
            if (_loop && length > 0.0f) {
                // The remainder keeps the loop in step: in a 2-second clip, 1.9 plus a frame of
                // 0.3 gives 2.2, which becomes 0.2. It also copes with a frame longer than the
                // clip.
                _time = std::fmod(_time, length);
            } else {
                StopMain();
                _time = 0.0f;
            }
        }
        const float gain = EffectiveVolume();
        // Checks the voice again because StopMain may just have ended it above.
        if (_voice != 0 && gain != _gain) {
            _gain = gain;
            backend.SetVoiceGain(_voice, gain);
        }
    }
    for (OneShot& shot : _oneShots) {
        shot.position += realDt;
        if (shot.position >= shot.clip->Length()) {
            backend.StopVoice(shot.voice);
            // Marks the shot as finished; the removal waits until after the loop, since erasing
            // here would invalidate the iteration.
            shot.voice = 0;
            continue;
        }
        const float gain = EffectiveVolume(shot.scale);
        if (gain != shot.gain) {
            shot.gain = gain;
            backend.SetVoiceGain(shot.voice, gain);
        }
    }
    std::erase_if(_oneShots, [](const OneShot& s) { return s.voice == 0; });
}

}  // namespace engine::audio
