#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"

namespace engine::audio {

class AudioMixerGroup;
class AudioSystem;

// Plays clips at its object. One main clip at a time (Play, Stop, loop, time) plus any number of one-shots
// on top (PlayOneShot). isPlaying is true while either sounds. Positions advance in real time, so a paused
// game keeps its music. The gain heard is volume (times the one-shot's scale) times the output group's
// gain up to the master; a source without an output group skips the mixer.
// A disabled source or one on an inactive object plays nothing, and disabling a source stops it.
class AudioSource : public engine::Component {
public:
    const AudioClipPtr& clip() const { return _clip; }
    // Stops the main clip when it changes.
    void SetClip(AudioClipPtr clip);
    bool loop() const { return _loop; }
    void SetLoop(bool value);
    float volume() const { return _volume; }
    void SetVolume(float value);  // clamped to [0, 1]
    bool mute() const { return _mute; }
    void SetMute(bool value) { _mute = value; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    AudioMixerGroup* outputAudioMixerGroup() const { return _output; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { _output = group; }

    // Starts the main clip at `time` (0 after a stop or a natural end); while it plays, starts it over.
    void Play();
    // The clip once, on top of whatever plays, at volume * volumeScale; a null clip plays nothing.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    // Stops the main clip and every one-shot; time goes back to 0.
    void Stop();

    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const { return _time; }
    // Clamped into the clip; a playing clip jumps there.
    void SetTime(float seconds);

    // Gain of the main clip as heard now.
    float EffectiveVolume(float scale = 1.0f) const;

    // Called by the audio system once a frame with the real frame time.
    void Advance(float realDt);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceId voice = 0;
        AudioClipPtr clip;
        float scale = 1.0f;
        float position = 0.0f;
        float gain = -1.0f;
    };

    AudioSystem* System();
    void StartMain(float from);
    void StopMain();

    AudioClipPtr _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _mute = false;
    bool _playOnAwake = true;
    AudioMixerGroup* _output = nullptr;

    VoiceId _voice = 0;  // 0: the main clip is not playing
    float _time = 0.0f;
    float _gain = -1.0f;  // last gain sent to the back end
    std::vector<OneShot> _oneShots;
    bool _registered = false;
};

}  // namespace engine::audio
