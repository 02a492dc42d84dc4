#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "game/Core/Singleton.h"

namespace engine::audio {
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine::audio
namespace Velto::Runeclash::Data {
class SoundsConfig;
}
class GameSettings;

// Plays every sound of the game: effects on a pool of reusable sources (one group's first idle source, else a
// new one in the active scene), one music source and one ambient source on its own object, all through the
// mixer groups the sound configuration names. Clips are found by name in the resources; a missing one plays
// nothing. A guarded play is refused (none) while the sounds are off, and when the same clip played less than
// kTooFast seconds of real time ago; a clip never played counts as played at 0, so nothing plays in the first
// kTooFast seconds after start-up.
//
//   SoundManager::Instance()->PlayBattleSound(unit.HitClip);
class SoundManager final : public Singleton<SoundManager>, public engine::di::IInjectable {
public:
    static constexpr const char* kMasterVolumeName = "MasterVolume";
    static constexpr const char* kSFXVolumeName = "SFXVolume";
    static constexpr const char* kMusicVolumeName = "MusicVolume";
    static constexpr float kVolumeUnmute = 0.0f;
    static constexpr float kVolumeMute = -80.0f;
    static constexpr float kTooFast = 0.1f;
    // The saved settings read at injection.
    static constexpr const char* kSoundVolumeParam = "SoundVolume";
    static constexpr const char* kMusicVolumeParam = "MusicVolume";
    static constexpr const char* kOnSoundsParam = "OnSounds";
    static constexpr const char* kOnMusicParam = "OnMusic";
    // The ambient's start times come from a generator of their own, so they draw nothing from the world's.
    static constexpr unsigned long long kAmbientSeed = 0xa3b1e7;

    // Real seconds since start-up; the world's clock unless a test sets another.
    using Clock = std::function<float()>;

    void InjectFrom(engine::di::Container& container) override;
    // Keeps the configuration and its mixer groups, routes music and ambient to the music group, and applies
    // the saved volumes and the sound and music switches.
    void Inject(GameSettings* settings, Velto::Runeclash::Data::SoundsConfig* soundsConfig);

    // Guarded plays; none when refused or when no clip has that name. A null group means the effects group.
    engine::audio::AudioSource* PlaySound(engine::audio::AudioMixerGroup* mixer, const std::string& clip,
                                          bool isLoop, float volume);
    engine::audio::AudioSource* PlaySound(const std::string& clip, bool isLoop, float volume);
    engine::audio::AudioSource* PlaySoundOneShot(engine::audio::AudioMixerGroup* mixer,
                                                 const std::string& clip, float volumeScale);
    engine::audio::AudioSource* PlaySoundOneShot(const std::string& clip, float volumeScale);
    // A one-shot on the effects group at scale 1.
    engine::audio::AudioSource* PlayBattleSound(const std::string& clip);

    // Not guarded. Return the music or ambient source.
    engine::audio::AudioSource* PlayMusic(const std::string& clip, bool isLoop, float volume);
    void StopMusic();
    // Starts at a random time within the clip.
    engine::audio::AudioSource* PlayAmbient(const std::string& clip, bool isLoop, float volume);
    void StopAmbient();

    // The 0-to-1 settings go through the configuration's curves to the mixer ("SFXVolume", "MusicVolume");
    // a setting outside 0 to 1 takes the curve's end (before injection, without curves, the setting is a
    // plain gain). Reading gives the mixer value's magnitude.
    void SetSoundVolume(float setting);
    float SoundVolume() const;
    void SetMusicVolume(float setting);
    float MusicVolume() const;
    // On while "MasterVolume" is exactly 0 dB; off sets it to -80 dB.
    bool IsSounds() const;
    void SetIsSounds(bool value);
    // Off mutes the music source.
    bool IsMusic() const;
    void SetIsMusic(bool value);

    // Forgets every pooled effect source (before the scene that holds them unloads).
    void ClearPool();

    // Where a play or a stop went.
    enum class Channel { Effect, Music, Ambient };
    // Raised for every effect that plays (a refused one raises nothing), with its clip and volume, and for
    // every start of the music or the ambient (clip and volume) and every stop (empty clip, volume 0): what
    // the game asked to hear, whether or not a sound device plays it.
    engine::Event<Channel, const std::string&, float>& Played() { return _played; }

    void SetClock(Clock clock) { _clock = std::move(clock); }
    // The pooled sources in creation order; a destroyed one reads as none.
    const std::vector<engine::Ref<engine::audio::AudioSource>>& PooledSources() const {
        return _poolAudioSources;
    }
    engine::audio::AudioSource* MusicSource() const { return _audioSourceMusic.Get(); }
    engine::audio::AudioSource* AmbientSource() const { return _audioSourceAmbient.Get(); }
    engine::audio::AudioMixerGroup* SfxGroup();
    engine::audio::AudioMixerGroup* MusicGroup();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::audio::AudioMixer& Mixer() const;
    engine::audio::AudioMixerGroup* Group(engine::audio::AudioMixerGroup* cached,
                                          const std::string* configured, const char* fallback);
    void MakeOwnSources();
    float Now() const;
    // The source to play on, or none when the play is refused.
    engine::audio::AudioSource* Take(engine::audio::AudioMixerGroup* mixer, const std::string& clip,
                                     engine::audio::AudioClipPtr& found);
    engine::audio::AudioSource* FreeSource(engine::audio::AudioMixerGroup& group);

    std::vector<engine::Ref<engine::audio::AudioSource>> _poolAudioSources;
    engine::Ref<engine::audio::AudioSource> _audioSourceMusic;
    engine::Ref<engine::audio::AudioSource> _audioSourceAmbient;
    engine::audio::AudioMixerGroup* _mixerMaster = nullptr;
    engine::audio::AudioMixerGroup* _mixerSfx = nullptr;
    engine::audio::AudioMixerGroup* _mixerMusic = nullptr;
    Velto::Runeclash::Data::SoundsConfig* _soundsConfig = nullptr;
    std::map<std::string, float> _clipTriggerTime;
    engine::Random _random{kAmbientSeed};
    Clock _clock;
    engine::Event<Channel, const std::string&, float> _played;
};
