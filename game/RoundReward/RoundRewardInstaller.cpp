/*
 * Registers the round-reward services with the container builder. The wave counter is bound to its
 * interface because RewardManager asks for IWaveProgress and so never names EnemyAI. Other types
 * in the services' Inject lists, such as EnemyAI and RoundRewardConfig, have to come from the rest
 * of the container's setup.
 */
#include "game/RoundReward/RoundRewardInstaller.h"

#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Players/EnemyAI.h"
#include "game/RoundReward/CurrencySelector.h"
#include "game/RoundReward/EnemyWaveProgress.h"
#include "game/RoundReward/RewardCalculator.h"
#include "game/RoundReward/RewardChestCalculator.h"
#include "game/RoundReward/RewardManager.h"
#include "game/RoundReward/RoundRewardStarter.h"
#include "game/RoundReward/SelectedCurrencyController.h"

namespace Velto::Velto_Runeclash::RoundReward {

void InstallRoundRewards(engine::di::ContainerBuilder& builder) {
    builder.Register<RewardCalculator>();
    builder.Register<RewardChestCalculator>();
    builder.RegisterAs<EnemyWaveProgress, IWaveProgress>();
    builder.Register<RewardManager>();
    builder.Register<SelectedCurrencyController>();
    builder.Register<CurrencySelector>();
    builder.Register<RoundRewardStarter>();
}

}  // namespace Velto::Velto_Runeclash::RoundReward
