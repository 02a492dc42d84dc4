/*
 * Keeps two views of the same calls: a history of starts that only Clear empties, and a map of the
 * voices still active with their latest gain.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine::audio {

void NullAudioBackend::StartVoice(VoiceId voice, const AudioClipPtr& clip, const VoiceStart& start) {
    _plays.push_back({voice, clip ? clip->Name() : std::string(), start.gain, start.loop, start.oneShot,
                      start.startSeconds});
    _active[voice] = start.gain;
}

void NullAudioBackend::SetVoiceGain(VoiceId voice, float gain) {
    auto it = _active.find(voice);
    if (it != _active.end()) {
        it->second = gain;
    }
}

void NullAudioBackend::StopVoice(VoiceId voice) {
    // Counts only voices that were active, so stopping one twice adds one.
    if (_active.erase(voice) > 0) {
        ++_stops;
    }
}

void NullAudioBackend::Clear() {
    _plays.clear();
    _active.clear();
    _stops = 0;
}

}  // namespace engine::audio
