#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

namespace Velto::Velto_Runeclash::RoundReward {
class RewardManager;
class RoundRewardConfig;
}  // namespace Velto::Velto_Runeclash::RoundReward
namespace Velto::Velto_Runeclash::Skills {
class SelectedSkillsManager;
}

namespace Velto::Runeclash::UI {

class EndBattleRewadCell;

// The round's prepared rewards laid into the cells in order, each counting up ("x35"); cell i starts
// i x 0.1 s after the first. Rewards past the last cell are granted all the same, only not shown.
class EndBattleRewardsViewer final : public engine::Component, public engine::di::IInjectable {
public:
    static constexpr const char* kPrefix = "x";

    // Authored.
    std::vector<engine::Ref<EndBattleRewadCell>> _cells;

    void InjectFrom(engine::di::Container& container) override;
    // Throws ArgumentNullException("rewardManager"); the others may be missing (no icons, no effect).
    void Construct(Velto_Runeclash::RoundReward::RewardManager* rewardManager,
                   Velto_Runeclash::RoundReward::RoundRewardConfig* roundRewardConfig,
                   Velto_Runeclash::Skills::SelectedSkillsManager* selectedSkillsManager);

    // Every reward into its cell counting from 0; the cells past the last reward deactivated.
    void Show();
    // Cell i counts from lastValue to reward i's amount now; deactivated when there is no reward i.
    void UpdateText(int lastValue, int i);
    int CellCount() const { return static_cast<int>(_cells.size()); }

private:
    Velto_Runeclash::RoundReward::RewardManager* _rewardManager = nullptr;
    Velto_Runeclash::RoundReward::RoundRewardConfig* _roundRewardConfig = nullptr;
    Velto_Runeclash::Skills::SelectedSkillsManager* _selectedSkillsManager = nullptr;
};

}  // namespace Velto::Runeclash::UI
