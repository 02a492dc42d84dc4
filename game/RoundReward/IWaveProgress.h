#pragma once

namespace Velto::Velto_Runeclash::RoundReward {

// The round's waves as the rewards count them: the level's number of waves and how many have spawned.
class IWaveProgress {
public:
    virtual ~IWaveProgress() = default;
    virtual int WavesCount() const = 0;
    virtual int CounterWaves() const = 0;
};

}  // namespace Velto::Velto_Runeclash::RoundReward
