#pragma once

namespace Velto {

// Advertising and reward-button settings.
class MonetizationConfig {
public:
    float RewardTimeSpeed = 1.5f;
    float RewardTimeSpeedView = 2.0f;
    float RewardTimeSpeedDuration = 300.0f;
    int EndBattleRewardsModifier = 2;  // doubled loot on the win and lose screens
    int MaxCountRerollCards = 2;
    int MaxCountTakeAllCards = 3;                    // take-all attempts per round
    float CooldownRewardGemsButtonActive = 4.0f;     // minutes
    float CooldownRewardSkillButtonActive = 4.0f;    // minutes
    float CooldownInterstitial = 150.0f;             // seconds
    float CooldownInterstitialAfterReward = 180.0f;  // seconds
};

}  // namespace Velto
