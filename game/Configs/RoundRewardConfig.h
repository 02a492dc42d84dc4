#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/Configs/CurrencyRewardData.h"
#include "game/Skills/Currency/TypeResource.h"

namespace Velto::Velto_Runeclash::RoundReward {

// Round-end rewards per currency, the token count of the chest and the level from which gems drop.
class RoundRewardConfig {
public:
    const std::vector<CurrencyRewardData>& CurrencyRewards() const { return _currencyRewards; }
    void SetCurrencyRewards(std::vector<CurrencyRewardData> rows) { _currencyRewards = std::move(rows); }

    // The first row of that currency; none when there is none.
    const CurrencyRewardData* GetData(Skills::TypeResource type) const;
    // The row lookups below read the first row of the currency and give 0 (or empty) without one.
    int GeMintWinReward(Skills::TypeResource type) const;
    int GetLoseWinReward(Skills::TypeResource type) const;
    glm::ivec2 GetRandomAdd(Skills::TypeResource type) const;
    float GetWaveKillReward(Skills::TypeResource type) const;
    std::string GetSpriteReward(Skills::TypeResource type) const;
    std::string GetRewardObj(Skills::TypeResource type) const;

    int ExpObjectsCount() const { return _expObjectsCount; }
    void SetExpObjectsCount(int count) { _expObjectsCount = count; }
    int HardLevelDropStartLevel() const { return _hardLevelDropStartLevel; }
    void SetHardLevelDropStartLevel(int level) { _hardLevelDropStartLevel = level; }

    // Overwrites the four numbers in every row of that currency (the spreadsheet import).
    void SetValue(Skills::TypeResource type, int win, int lose, glm::ivec2 range, float waveReward);

private:
    std::vector<CurrencyRewardData> _currencyRewards;
    int _expObjectsCount = 10;
    int _hardLevelDropStartLevel = 0;
};

}  // namespace Velto::Velto_Runeclash::RoundReward
