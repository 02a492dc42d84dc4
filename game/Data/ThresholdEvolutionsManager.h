#pragma once

#include <array>

#include "engine/di/Args.h"
#include "game/Data/GeneralManager.h"

namespace Velto::Runeclash::Data {

// The era arithmetic: the four eras hold 8, 8, 8 and 12 levels; levels past the last era stay in it.
class ThresholdEvolutionsManager {
public:
    static constexpr std::array<int, 4> ThresholdEvolutions = {8, 8, 8, 12};

    using Inject = engine::di::Args<GeneralManager*>;

    // Throws ArgumentNullException("generalManager") when the manager is missing.
    explicit ThresholdEvolutionsManager(GeneralManager* generalManager);

    // The era of the player level.
    int GetIndexEnvironmentView() const;
    // The era of a player level.
    int GetIndexEnvironmentView(int lvl) const;
    // The number of levels of an era (index 0 to 3; the caller keeps to it).
    int GetThresholdEnvironmentView(int index) const;
    // The number of levels of the player's era.
    int GetThresholdEnvironmentView() const;
    // The player level counted from the first level of its era.
    int GetCurrentLevelFromEnvironment() const;

private:
    GeneralManager* _generalManager;
};

}  // namespace Velto::Runeclash::Data
