#pragma once

#include "engine/di/ContainerBuilder.h"

namespace Velto::Velto_Runeclash::RoundReward {

// The game scene's round-reward services: the two calculators, the manager (over the enemy side's waves),
// the selected currencies, their selector and the battle-start step.
void InstallRoundRewards(engine::di::ContainerBuilder& builder);

}  // namespace Velto::Velto_Runeclash::RoundReward
