#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "game/Skills/Currency/TypeResource.h"

namespace Velto::Velto_Runeclash::RoundReward {

// The round-end reward of one currency.
struct CurrencyRewardData {
    Skills::TypeResource TypeResource = Skills::TypeResource::Gold;
    int MinWinReward = 0;
    int MinLoseReward = 0;
    glm::ivec2 RandomAdd{0, 0};   // the random add-on range (x, y)
    float RewardKillWave = 0.0f;  // amount per wave counted
    std::string RewardObj;        // reward token template name
    std::string CurrencyIcon;     // sprite name
};

}  // namespace Velto::Velto_Runeclash::RoundReward
