#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/di/Args.h"
#include "game/RoundReward/IWaveProgress.h"
#include "game/RoundReward/Reward.h"
#include "game/RoundReward/RewardCalculator.h"
#include "game/RoundReward/RewardChestCalculator.h"
#include "game/RoundReward/SelectedCurrencyController.h"
#include "game/Skills/Currency/IResourceController.h"

namespace Velto::Velto_Runeclash::RoundReward {

// The round's end reward: the prepared amount of each selected currency (in the order currencies were
// first added), the chest index and the multiplier the reward-multiplier skill sets. The end screens
// prepare and grant it; it survives until the next battle start resets it.
class RewardManager {
public:
    using Inject = engine::di::Args<RewardCalculator*, RewardChestCalculator*, IWaveProgress*,
                                    Skills::IResourceController*, SelectedCurrencyController*>;

    // Throws ArgumentNullException naming "rewardCalculator", "rewardChestCalculator", "enemyAI",
    // "resourceController" or "selectedCurrencyController" (checked in that order).
    RewardManager(RewardCalculator* rewardCalculator, RewardChestCalculator* rewardChestCalculator,
                  IWaveProgress* enemyAI, Skills::IResourceController* resourceController,
                  SelectedCurrencyController* selectedCurrencyController);

    float Modifier() const { return _modifier; }
    void SetModifier(float modifier) { _modifier = modifier; }
    bool Prepared() const { return _prepared; }

    // Empties the map, then fills it for the outcome.
    void PrepareCurrency(bool win);
    // PrepareCurrency, then Prepared is set.
    void Prepare(bool win);
    // Adds a fresh computation of every selected currency on top of the map: the waves counted are all of
    // them on a win and those spawned less the one that beat the player on a loss (never below 0); amounts of
    // 0 or below are not stored. Sums are kept in 64 bits and read back clamped to the int range.
    void FilledRewardMap(bool win);
    // The chest against the level's waves: all of them counted when full, else those spawned (the wave in
    // progress counts).
    void PrepareChest(bool full);
    // Grants every amount of the map through the resource controller, in map order; again when called again.
    void Apply();
    // The doubled loot: grants each amount (modifier - 1) more times, so the player has received it modifier
    // times in all, and the map then shows those totals; nothing is drawn afresh. Throws
    // std::invalid_argument for a modifier below 1.
    void ApplyMultiplied(int modifier);
    // The map in order.
    std::vector<Reward> GetRewards() const;
    // Throws std::out_of_range for a currency not in the map.
    int GetReward(Skills::TypeResource type) const;
    int GetChestIndex() const { return _chestNum; }
    // Only when prepared: the map emptied, the chest 0, the modifier 1 and Prepared cleared.
    void ResetValues();

private:
    static int Clamped(std::int64_t value);
    std::int64_t* Find(Skills::TypeResource type);

    RewardCalculator* _rewardCalculator;
    RewardChestCalculator* _rewardChestCalculator;
    IWaveProgress* _enemyAI;
    Skills::IResourceController* _resourceController;
    SelectedCurrencyController* _selectedCurrencyController;
    std::vector<std::pair<Skills::TypeResource, std::int64_t>> _rewardMap;
    int _chestNum = 0;
    bool _prepared = false;
    float _modifier = 1.0f;
};

}  // namespace Velto::Velto_Runeclash::RoundReward
