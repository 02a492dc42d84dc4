#pragma once

#include "game/Skills/Currency/TypeResource.h"

namespace Velto::Velto_Runeclash::RoundReward {

// One round reward of one currency.
struct Reward {
    Skills::TypeResource TypeResource = Skills::TypeResource::Gold;
    int Value = 0;

    bool operator==(const Reward&) const = default;
};

}  // namespace Velto::Velto_Runeclash::RoundReward
