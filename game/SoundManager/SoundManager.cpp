/*
 * Routes the game's effects, music and ambient sound to mixer groups and announces what was asked
 * for. Awake sets up fallback groups and the two own sources, so the manager can play before
 * Inject replaces the groups with configured ones and applies the saved settings. Effects pass
 * through Take, which decides whether the play is allowed, and FreeSource, which reuses or creates
 * a source; music and ambient skip both. Volumes and the sound switch live in the mixer's
 * parameters and the music switch in the source's mute flag, so none of them has a copy in a field
 * here.
 */
#include "game/SoundManager/SoundManager.h"

#include <cmath>
#include <optional>
#include <utility>
#include <variant>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/Configs/SoundsConfig.h"
#include "game/GameSettings.h"
#include "game/Sounds/SoundClipLibrary.h"

using engine::audio::AudioMixerGroup;
using engine::audio::AudioSource;

namespace {

// Settings outside 0 to 1 (and ones that are no number) read as the nearer end of the curve.
float ClampSetting(float setting) {
    // The negated comparison also catches NaN, which a plain test for below 0 would let through.
    if (!(setting >= 0.0f)) {
        return 0.0f;
    }
    return setting > 1.0f ? 1.0f : setting;
}

// A parameter that is absent or holds another type gives nullopt; there is no conversion, so a
// volume stored as a non-float leaves the current volume alone.
template <class T>
std::optional<T> Param(const GameSettings& settings, const char* name) {
    if (const auto found = settings.TryGetParam(name)) {
        if (const T* value = std::get_if<T>(&*found)) {
            return *value;
        }
    }
    return std::nullopt;
}

}  // namespace

void SoundManager::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void SoundManager::Awake() {
    // The groups are resolved before the sources are made, because a new source is routed to
    // _mixerMusic at once.
    _poolAudioSources.clear();
    _mixerMaster = Group(nullptr, nullptr, engine::audio::AudioMixer::kMasterGroup);
    _mixerSfx = Group(nullptr, nullptr, engine::audio::AudioMixer::kSfxGroup);
    _mixerMusic = Group(nullptr, nullptr, engine::audio::AudioMixer::kMusicGroup);
    MakeOwnSources();
}

void SoundManager::OnDestroy() {
    Singleton<SoundManager>::OnDestroy();
    _poolAudioSources.clear();
}

void SoundManager::Inject(GameSettings* settings, Velto::Runeclash::Data::SoundsConfig* soundsConfig) {
    // Stored before the volumes are applied, since the setters below read their curves from it.
    _soundsConfig = soundsConfig;
    if (_soundsConfig != nullptr) {
        _mixerMaster =
            Group(_mixerMaster, &_soundsConfig->MixerMain, engine::audio::AudioMixer::kMasterGroup);
        _mixerSfx = Group(_mixerSfx, &_soundsConfig->MixerSfx, engine::audio::AudioMixer::kSfxGroup);
        _mixerMusic = Group(_mixerMusic, &_soundsConfig->MixerMusic, engine::audio::AudioMixer::kMusicGroup);
    }
    MakeOwnSources();
    // Sources made in Awake still point at the earlier music group, and MakeOwnSources leaves
    // existing sources as they are, so both are routed again here.
    _audioSourceMusic->SetOutputAudioMixerGroup(_mixerMusic);
    _audioSourceAmbient->SetOutputAudioMixerGroup(_mixerMusic);
    if (settings == nullptr) {
        return;
    }
    if (const auto volume = Param<float>(*settings, kSoundVolumeParam)) {
        SetSoundVolume(*volume);
    }
    if (const auto volume = Param<float>(*settings, kMusicVolumeParam)) {
        SetMusicVolume(*volume);
    }
    if (const auto on = Param<bool>(*settings, kOnSoundsParam)) {
        SetIsSounds(*on);
    }
    if (const auto on = Param<bool>(*settings, kOnMusicParam)) {
        SetIsMusic(*on);
    }
}

engine::audio::AudioMixer& SoundManager::Mixer() const {
    return gameObject().world().Extension<engine::audio::AudioSystem>().mixer();
}

// Tries the configured name, then the group already held, then the built-in name. A configured
// name that the mixer does not know therefore keeps the current group instead of clearing it.
AudioMixerGroup* SoundManager::Group(AudioMixerGroup* cached, const std::string* configured,
                                     const char* fallback) {
    if (configured != nullptr && !configured->empty()) {
        if (AudioMixerGroup* group = Mixer().FindGroup(*configured)) {
            return group;
        }
    }
    return cached != nullptr ? cached : Mixer().FindGroup(fallback);
}

AudioMixerGroup* SoundManager::SfxGroup() {
    return _mixerSfx;
}

AudioMixerGroup* SoundManager::MusicGroup() {
    return _mixerMusic;
}

void SoundManager::MakeOwnSources() {
    for (engine::Ref<AudioSource>* source : {&_audioSourceMusic, &_audioSourceAmbient}) {
        // Only a source that was not made yet or has been destroyed is created, so repeated calls
        // add no duplicates.
        if (source->Get() == nullptr) {
            AudioSource& made = gameObject().AddComponent<AudioSource>();
            made.SetPlayOnAwake(false);
            made.SetLoop(true);
            made.SetOutputAudioMixerGroup(_mixerMusic);
            *source = &made;
        }
    }
}

float SoundManager::Now() const {
    return _clock ? _clock() : engine::Time::realtimeSinceStartup();
}

// Checks run from the switch to the clip to the time limit, and only a play that passes all three
// stamps the clip's time. The limit is kept per clip name, whichever group is asked for.
AudioSource* SoundManager::Take(AudioMixerGroup* mixer, const std::string& clip,
                                engine::audio::AudioClipPtr& found) {
    if (!IsSounds()) {
        return nullptr;
    }
    found = Velto::Runeclash::Sounds::SoundClipLibrary::Find(clip);
    if (found == nullptr) {
        return nullptr;
    }
    const float now = Now();
    float& last = _clipTriggerTime[clip];  // a new clip enters as 0
    // A refused play does not move the stamp, so rapid requests cannot postpone the next sound:
    // with plays asked at 1.00, 1.06 and 1.12 seconds, the second is refused and the third passes,
    // 0.12 after the first.
    if (!(now - last > kTooFast)) {
        return nullptr;
    }
    last = now;
    AudioMixerGroup* group = mixer != nullptr ? mixer : _mixerSfx;
    return group != nullptr ? FreeSource(*group) : nullptr;
}

AudioSource* SoundManager::FreeSource(AudioMixerGroup& group) {
    // Sources of an unloaded scene are gone; their handles are dropped so that they never pile up.
    std::erase_if(_poolAudioSources,
                  [](const engine::Ref<AudioSource>& pooled) { return pooled.Get() == nullptr; });
    for (const engine::Ref<AudioSource>& pooled : _poolAudioSources) {
        AudioSource* source = pooled.Get();
        // A source is reused only within its own group. Callers hold a borrowed pointer: once its
        // sound ends, a later effect may take the same source over.
        if (source != nullptr && !source->isPlaying() && source->outputAudioMixerGroup() == &group) {
            return source;
        }
    }
    // In the active scene, so that the pool's objects go with the scene they were made in.
    engine::GameObject& object = engine::GameObject::Create("Audio Source " + group.Name());
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetLoop(false);
    source.SetOutputAudioMixerGroup(&group);
    _poolAudioSources.emplace_back(&source);
    return &source;
}

// Take fills `found` only on the way to a source, so a null return leaves nothing to clean up.
// Clip, loop and volume are all set again because a pooled source keeps those of its previous
// play.
AudioSource* SoundManager::PlaySound(AudioMixerGroup* mixer, const std::string& clip, bool isLoop,
                                     float volume) {
    engine::audio::AudioClipPtr found;
    AudioSource* source = Take(mixer, clip, found);
    if (source == nullptr) {
        return nullptr;
    }
    source->SetClip(std::move(found));
    source->SetLoop(isLoop);
    source->SetVolume(volume);
    source->Play();
    // Raised after Play, with the requested name and volume; refused plays have returned before
    // this.
    _played.Invoke(Channel::Effect, clip, volume);
    return source;
}

AudioSource* SoundManager::PlaySound(const std::string& clip, bool isLoop, float volume) {
    return PlaySound(nullptr, clip, isLoop, volume);
}

AudioSource* SoundManager::PlaySoundOneShot(AudioMixerGroup* mixer, const std::string& clip,
                                            float volumeScale) {
    engine::audio::AudioClipPtr found;
    AudioSource* source = Take(mixer, clip, found);
    if (source == nullptr) {
        return nullptr;
    }
    source->PlayOneShot(std::move(found), volumeScale);
    _played.Invoke(Channel::Effect, clip, volumeScale);
    return source;
}

AudioSource* SoundManager::PlaySoundOneShot(const std::string& clip, float volumeScale) {
    return PlaySoundOneShot(nullptr, clip, volumeScale);
}

AudioSource* SoundManager::PlayBattleSound(const std::string& clip) {
    return PlaySoundOneShot(nullptr, clip, 1.0f);
}

// Neither the sound switch nor the time limit is consulted. An unknown clip name still replaces
// the current clip, and the event is raised all the same.
AudioSource* SoundManager::PlayMusic(const std::string& clip, bool isLoop, float volume) {
    MakeOwnSources();
    AudioSource* source = _audioSourceMusic.Get();
    source->SetClip(Velto::Runeclash::Sounds::SoundClipLibrary::Find(clip));
    source->SetLoop(isLoop);
    source->SetVolume(volume);
    source->Play();
    _played.Invoke(Channel::Music, clip, volume);
    return source;
}

void SoundManager::StopMusic() {
    if (AudioSource* source = _audioSourceMusic.Get()) {
        source->Stop();
    }
    // Raised even if there was no source to stop, so listeners hear of each stop request.
    _played.Invoke(Channel::Music, std::string(), 0.0f);
}

AudioSource* SoundManager::PlayAmbient(const std::string& clip, bool isLoop, float volume) {
    MakeOwnSources();
    AudioSource* source = _audioSourceAmbient.Get();
    // Stopped first so that the clip and the start position are changed on an idle source.
    source->Stop();
    source->SetClip(Velto::Runeclash::Sounds::SoundClipLibrary::Find(clip));
    source->SetLoop(isLoop);
    source->SetVolume(volume);
    // The random start needs the clip's length, so it is skipped for a missing clip. A 30-second
    // clip starts somewhere from 0 to 30 seconds.
    if (source->clip() != nullptr) {
        source->SetTime(_random.Range(0.0f, source->clip()->Length()));
    }
    source->Play();
    _played.Invoke(Channel::Ambient, clip, volume);
    return source;
}

void SoundManager::StopAmbient() {
    if (AudioSource* source = _audioSourceAmbient.Get()) {
        source->Stop();
    }
    _played.Invoke(Channel::Ambient, std::string(), 0.0f);
}

// The level is written to the mixer parameter and not to the sources, so the volume given to each
// play stays separate from this setting.
void SoundManager::SetSoundVolume(float setting) {
    const float db = _soundsConfig != nullptr
                         ? _soundsConfig->CurveMultiplierSound.Evaluate(ClampSetting(setting))
                         : engine::audio::AudioMixer::LinearToDb(ClampSetting(setting));
    Mixer().SetFloat(kSFXVolumeName, db);
}

float SoundManager::SoundVolume() const {
    float db = 0.0f;
    Mixer().GetFloat(kSFXVolumeName, db);
    // Not the inverse of SetSoundVolume: -20 dB reads as 20, and passing that back would clamp to
    // a setting of 1.
    return std::fabs(db);
}

void SoundManager::SetMusicVolume(float setting) {
    const float db = _soundsConfig != nullptr
                         ? _soundsConfig->CurveMultiplierMusic.Evaluate(ClampSetting(setting))
                         : engine::audio::AudioMixer::LinearToDb(ClampSetting(setting));
    Mixer().SetFloat(kMusicVolumeName, db);
}

// Like SoundVolume, this is a magnitude in decibels and not the 0-to-1 setting.
float SoundManager::MusicVolume() const {
    float db = 0.0f;
    Mixer().GetFloat(kMusicVolumeName, db);
    return std::fabs(db);
}

bool SoundManager::IsSounds() const {
    // Starts from the mute level, so a read that leaves it unwritten counts as off.
    float db = kVolumeMute;
    Mixer().GetFloat(kMasterVolumeName, db);
    // Exact comparison works because SetIsSounds writes this same constant. Any other master
    // level, even -3 dB, counts as off and makes Take refuse effects.
    return db == kVolumeUnmute;
}

void SoundManager::SetIsSounds(bool value) {
    Mixer().SetFloat(kMasterVolumeName, value ? kVolumeUnmute : kVolumeMute);
}

bool SoundManager::IsMusic() const {
    const AudioSource* source = _audioSourceMusic.Get();
    // Without a music source, music counts as on.
    return source == nullptr || !source->mute();
}

void SoundManager::SetIsMusic(bool value) {
    // The switch is stored on the source itself, so there must be one before it can be set. The
    // ambient source is not affected.
    MakeOwnSources();
    _audioSourceMusic->SetMute(!value);
}

void SoundManager::ClearPool() {
    // Only the handles go; the next effect makes a new source. The clip times stay, so the repeat
    // limit carries on across the clearing.
    _poolAudioSources.clear();
}
