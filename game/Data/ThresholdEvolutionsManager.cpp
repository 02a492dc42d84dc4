/*
 * Maps a player level to an era and to a position inside it by walking the era sizes in order.
 * Levels count from 0, and the overloads without an argument read the current level from the
 * general manager on each call.
 */
#include "game/Data/ThresholdEvolutionsManager.h"

#include "engine/di/ArgumentNullException.h"

namespace Velto::Runeclash::Data {

ThresholdEvolutionsManager::ThresholdEvolutionsManager(GeneralManager* generalManager)
    : _generalManager(generalManager) {
    if (generalManager == nullptr) {
        throw engine::di::ArgumentNullException("generalManager");
    }
}

int ThresholdEvolutionsManager::GetIndexEnvironmentView() const {
    return GetIndexEnvironmentView(_generalManager->GetCurrentLevel());
}

// Compares the level with a running total of era sizes: level 17 is not below 8 or 16 but is below
// 24, so its era is 2. Level 8 already belongs to era 1.
int ThresholdEvolutionsManager::GetIndexEnvironmentView(int lvl) const {
    int sum = 0;
    for (int i = 0; i < static_cast<int>(ThresholdEvolutions.size()); ++i) {
        sum += ThresholdEvolutions[i];
        if (lvl < sum) {
            return i;
        }
    }
    return static_cast<int>(ThresholdEvolutions.size()) - 1;
}

int ThresholdEvolutionsManager::GetThresholdEnvironmentView(int index) const {
    // A negative index becomes a huge unsigned one, so at() throws std::out_of_range for it as for
    // an index past the end.
    return ThresholdEvolutions.at(static_cast<std::size_t>(index));
}

int ThresholdEvolutionsManager::GetThresholdEnvironmentView() const {
    return GetThresholdEnvironmentView(GetIndexEnvironmentView());
}

// Level 17 is in era 2, so 8 and 8 come off and 1 is left. Past the last era the result keeps
// growing: level 40 gives 16.
int ThresholdEvolutionsManager::GetCurrentLevelFromEnvironment() const {
    const int era = GetIndexEnvironmentView();
    int level = _generalManager->GetCurrentLevel();
    for (int i = 0; i < era; ++i) {
        level -= ThresholdEvolutions[i];
    }
    return level;
}

}  // namespace Velto::Runeclash::Data
