/*
 * Lists the wave shapes among which AudioSynth::Oscillator chooses its formula.
 */
#pragma once

namespace engine::audio {

enum class Waveform { Sine, Square, Triangle, Saw };

}  // namespace engine::audio
