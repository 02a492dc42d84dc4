#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

// A sound held in memory: mono float samples in [-1, 1] at a fixed rate.
class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    AudioClip(std::string name, std::vector<float> samples, int frequency = kDefaultFrequency);

    const std::string& Name() const { return _name; }
    const std::vector<float>& Samples() const { return _samples; }
    int Frequency() const { return _frequency; }
    int SampleCount() const { return static_cast<int>(_samples.size()); }
    // Length in seconds.
    float Length() const;

private:
    std::string _name;
    std::vector<float> _samples;
    int _frequency;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
