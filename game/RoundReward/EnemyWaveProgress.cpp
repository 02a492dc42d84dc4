/*
 * Answers the rewards' two wave questions by forwarding each call to the enemy side, so the
 * numbers are read live and nothing is cached here.
 */
#include "game/RoundReward/EnemyWaveProgress.h"

#include "engine/di/ArgumentNullException.h"
#include "game/Players/EnemyAI.h"

namespace Velto::Velto_Runeclash::RoundReward {

EnemyWaveProgress::EnemyWaveProgress(EnemyAI* enemyAI) : _enemyAI(enemyAI) {
    if (enemyAI == nullptr) {
        throw engine::di::ArgumentNullException("enemyAI");
    }
}

int EnemyWaveProgress::WavesCount() const {
    return _enemyAI->WavesCount();
}

int EnemyWaveProgress::CounterWaves() const {
    return _enemyAI->CurrentWave();
}

}  // namespace Velto::Velto_Runeclash::RoundReward
