#pragma once

#include "engine/di/Args.h"
#include "game/RoundReward/IWaveProgress.h"

class EnemyAI;

namespace Velto::Velto_Runeclash::RoundReward {

// The enemy side's waves, read for the rewards.
class EnemyWaveProgress final : public IWaveProgress {
public:
    using Inject = engine::di::Args<EnemyAI*>;

    // Throws ArgumentNullException("enemyAI").
    explicit EnemyWaveProgress(EnemyAI* enemyAI);

    int WavesCount() const override;
    int CounterWaves() const override;

private:
    EnemyAI* _enemyAI;
};

}  // namespace Velto::Velto_Runeclash::RoundReward
