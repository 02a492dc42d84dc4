/*
 * Checks synthesized clips by their samples, with no playback device involved. Each clip comes
 * from a static AudioSynth call and is judged on sample count, peak level or exact sample
 * equality. The oscillator behind the waveforms is also sampled directly.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioSynth.h"

using namespace engine::audio;

namespace {

// Takes the largest absolute sample, so negative swings count too; an empty clip gives 0.
float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.Samples()) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

TEST(AudioSynthTest, ToneHasItsLengthLevelAndSoftEnds) {
    const AudioClipPtr tone = AudioSynth::Tone("ButtonClick", 880.0f, 0.1f, Waveform::Sine, 0.4f);
    EXPECT_EQ(tone->Name(), "ButtonClick");
    // 0.1 s at 44100 samples a second.
    EXPECT_EQ(tone->SampleCount(), 4410);
    EXPECT_NEAR(tone->Length(), 0.1f, 1e-6f);
    EXPECT_NEAR(Peak(*tone), 0.4f, 0.01f);
    EXPECT_FLOAT_EQ(tone->Samples().front(), 0.0f);
    EXPECT_FLOAT_EQ(tone->Samples().back(), 0.0f);
}

TEST(AudioSynthTest, NoiseDependsOnlyOnItsSeed) {
    const auto a = AudioSynth::NoiseBurst("Hit", 0.05f, 7);
    const auto b = AudioSynth::NoiseBurst("Hit", 0.05f, 7);
    const auto c = AudioSynth::NoiseBurst("Hit", 0.05f, 8);
    EXPECT_EQ(a->Samples(), b->Samples());
    EXPECT_NE(a->Samples(), c->Samples());
    EXPECT_LE(Peak(*a), 0.5f);
    EXPECT_GT(Peak(*a), 0.1f);
}

TEST(AudioSynthTest, SequenceAndMixCombineClips) {
    const auto low = AudioSynth::Tone("low", 220.0f, 0.1f);
    const auto high = AudioSynth::Sweep("high", 440.0f, 880.0f, 0.2f, Waveform::Square, 0.9f);
    // The null entry adds no samples and is no error.
    const auto seq = AudioSynth::Sequence("seq", {low, nullptr, high});
    EXPECT_EQ(seq->SampleCount(), low->SampleCount() + high->SampleCount());
    // Layered clips start together, so the longest one sets the length; the peak must stay within
    // 1 although high is given twice at 0.9.
    const auto mix = AudioSynth::Mix("mix", {low, high, high});
    EXPECT_EQ(mix->SampleCount(), high->SampleCount());
    EXPECT_LE(Peak(*mix), 1.0f);
    EXPECT_EQ(AudioSynth::Tone("empty", 440.0f, 0.0f)->SampleCount(), 0);
}

TEST(AudioSynthTest, WaveformsStayWithinOne) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        for (int i = 0; i < 100; ++i) {
            // Phases run from 0 to 99/37, about 2.68, so values past 1 are covered too.
            const float v = AudioSynth::Oscillator(w, i / 37.0);
            EXPECT_LE(std::abs(v), 1.0f);
        }
    }
    EXPECT_FLOAT_EQ(AudioSynth::Oscillator(Waveform::Triangle, 0.25), 0.0f);
    EXPECT_FLOAT_EQ(AudioSynth::Oscillator(Waveform::Square, 0.75), -1.0f);
}

}  // namespace
