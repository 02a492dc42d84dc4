/*
 * Holds the round's amounts between computing and granting them. Filling takes the waves from the
 * wave progress and one amount per selected currency from the calculator, and merges them into the
 * map; Apply and ApplyMultiplied then pass the map's amounts to the resource controller. The
 * currencies must be selected and the modifier set before a Prepare call. ApplyMultiplied belongs
 * after Apply, since it grants only the additional shares.
 */
#include "game/RoundReward/RewardManager.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "engine/di/ArgumentNullException.h"

namespace Velto::Velto_Runeclash::RoundReward {

RewardManager::RewardManager(RewardCalculator* rewardCalculator, RewardChestCalculator* rewardChestCalculator,
                             IWaveProgress* enemyAI, Skills::IResourceController* resourceController,
                             SelectedCurrencyController* selectedCurrencyController)
    : _rewardCalculator(rewardCalculator),
      _rewardChestCalculator(rewardChestCalculator),
      _enemyAI(enemyAI),
      _resourceController(resourceController),
      _selectedCurrencyController(selectedCurrencyController) {
    if (rewardCalculator == nullptr) {
        throw engine::di::ArgumentNullException("rewardCalculator");
    }
    if (rewardChestCalculator == nullptr) {
        throw engine::di::ArgumentNullException("rewardChestCalculator");
    }
    if (enemyAI == nullptr) {
        throw engine::di::ArgumentNullException("enemyAI");
    }
    if (resourceController == nullptr) {
        throw engine::di::ArgumentNullException("resourceController");
    }
    if (selectedCurrencyController == nullptr) {
        throw engine::di::ArgumentNullException("selectedCurrencyController");
    }
}

int RewardManager::Clamped(std::int64_t value) {
    if (value > INT_MAX) {
        return INT_MAX;
    }
    return value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// The pointer leads straight into the vector's storage, so it must not be kept across an insertion
// or a clear.
std::int64_t* RewardManager::Find(Skills::TypeResource type) {
    for (auto& [currency, amount] : _rewardMap) {
        if (currency == type) {
            return &amount;
        }
    }
    return nullptr;
}

// Leaves _prepared alone, so ResetValues drops a map filled this way only if Prepare has run too.
void RewardManager::PrepareCurrency(bool win) {
    _rewardMap.clear();
    FilledRewardMap(win);
}

void RewardManager::Prepare(bool win) {
    PrepareCurrency(win);
    _prepared = true;
}

void RewardManager::FilledRewardMap(bool win) {
    // A loss before any wave spawned counts none rather than minus one.
    const int waves = win ? _enemyAI->WavesCount() : std::max(0, _enemyAI->CounterWaves() - 1);
    for (const Skills::TypeResource type : _selectedCurrencyController->GetTypes()) {
        const int amount = _rewardCalculator->Calculate(type, win, waves, _modifier);
        if (amount <= 0) {
            continue;
        }
        // Finds an entry when the map is filled again without a clear: 30 held plus a new 20
        // becomes 50 in place, and the order stays.
        if (std::int64_t* held = Find(type)) {
            *held += amount;
        } else {
            _rewardMap.emplace_back(type, amount);
        }
    }
}

void RewardManager::PrepareChest(bool full) {
    const int all = _enemyAI->WavesCount();
    // No wave is subtracted here, unlike for a loss's amounts: with 7 of 10 waves spawned the
    // chest counts 7 and gets index 2, while the loss pays for 6.
    const int kills = full ? all : _enemyAI->CounterWaves();
    _chestNum = _rewardChestCalculator->GetChestIndex(kills, all);
}

void RewardManager::Apply() {
    for (const auto& [type, amount] : _rewardMap) {
        _resourceController->Add(type, Clamped(amount));
    }
}

void RewardManager::ApplyMultiplied(int modifier) {
    if (modifier < 1) {
        throw std::invalid_argument("The doubled loot's modifier must be at least 1, not " +
                                    std::to_string(modifier));
    }
    for (auto& [type, amount] : _rewardMap) {
        const int first = Clamped(amount);
        // Starts at 1 because the first share is Apply's: 50 with modifier 3 is granted twice
        // more, and the entry becomes 150.
        for (int i = 1; i < modifier; ++i) {
            _resourceController->Add(type, first);
        }
        amount = static_cast<std::int64_t>(first) * modifier;
    }
}

std::vector<Reward> RewardManager::GetRewards() const {
    std::vector<Reward> rewards;
    rewards.reserve(_rewardMap.size());
    for (const auto& [type, amount] : _rewardMap) {
        rewards.push_back(Reward{type, Clamped(amount)});
    }
    return rewards;
}

int RewardManager::GetReward(Skills::TypeResource type) const {
    for (const auto& [currency, amount] : _rewardMap) {
        if (currency == type) {
            return Clamped(amount);
        }
    }
    throw std::out_of_range("No round reward is prepared for currency " +
                            std::to_string(static_cast<int>(type)));
}

void RewardManager::ResetValues() {
    // Without a Prepare since the last reset, a modifier that is already set survives this call.
    if (!_prepared) {
        return;
    }
    _rewardMap.clear();
    _chestNum = 0;
    _modifier = 1.0f;
    _prepared = false;
}

}  // namespace Velto::Velto_Runeclash::RoundReward
