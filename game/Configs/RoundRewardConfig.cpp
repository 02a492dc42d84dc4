/*
 * Answers reward questions per currency by a linear search of the rows. The getters go through
 * GetData and copy one field out, so a currency without a row reads as no reward. SetValue
 * searches on its own because it changes rows.
 */
#include "game/Configs/RoundRewardConfig.h"

namespace Velto::Velto_Runeclash::RoundReward {

const CurrencyRewardData* RoundRewardConfig::GetData(Skills::TypeResource type) const {
    for (const auto& row : _currencyRewards) {
        if (row.TypeResource == type) {
            return &row;
        }
    }
    // A found row is returned as a pointer into the vector, so it must not be kept across
    // SetCurrencyRewards, which replaces the rows.
    return nullptr;
}

int RoundRewardConfig::GeMintWinReward(Skills::TypeResource type) const {
    const auto* row = GetData(type);
    return row != nullptr ? row->MinWinReward : 0;
}

int RoundRewardConfig::GetLoseWinReward(Skills::TypeResource type) const {
    const auto* row = GetData(type);
    return row != nullptr ? row->MinLoseReward : 0;
}

glm::ivec2 RoundRewardConfig::GetRandomAdd(Skills::TypeResource type) const {
    const auto* row = GetData(type);
    return row != nullptr ? row->RandomAdd : glm::ivec2(0, 0);
}

float RoundRewardConfig::GetWaveKillReward(Skills::TypeResource type) const {
    const auto* row = GetData(type);
    return row != nullptr ? row->RewardKillWave : 0.0f;
}

std::string RoundRewardConfig::GetSpriteReward(Skills::TypeResource type) const {
    const auto* row = GetData(type);
    return row != nullptr ? row->CurrencyIcon : std::string();
}

std::string RoundRewardConfig::GetRewardObj(Skills::TypeResource type) const {
    const auto* row = GetData(type);
    return row != nullptr ? row->RewardObj : std::string();
}

void RoundRewardConfig::SetValue(Skills::TypeResource type, int win, int lose, glm::ivec2 range,
                                 float waveReward) {
    // No stop at the first match: duplicate rows stay in step, though the getters read only the
    // first. A currency without a row is not added.
    for (auto& row : _currencyRewards) {
        if (row.TypeResource == type) {
            row.MinWinReward = win;
            row.MinLoseReward = lose;
            row.RandomAdd = range;
            row.RewardKillWave = waveReward;
        }
    }
}

}  // namespace Velto::Velto_Runeclash::RoundReward
