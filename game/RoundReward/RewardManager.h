#pragma once

namespace Velto::Velto_Runeclash::RoundReward {

// The round's end reward. For now it holds only the multiplier of the round's currency reward, which the
// reward-multiplier skill raises for the round; the amounts and the chest join it with the end screens.
class RewardManager {
public:
    float Modifier() const { return _modifier; }
    void SetModifier(float modifier) { _modifier = modifier; }

private:
    float _modifier = 1.0f;
};

}  // namespace Velto::Velto_Runeclash::RoundReward
