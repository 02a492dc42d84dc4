/*
 * Matches the reward manager's list to the cells by position, so reward i belongs to cell i. Show
 * fills the whole row from 0, while UpdateText recounts a single cell from a given value. Both ask
 * the manager for the list each time and keep no copy. Construct has to come first, since without
 * a reward manager both return at once.
 */
#include "game/UI/RoundEnd/EndBattleRewardsViewer.h"

#include "engine/core/GameObject.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "game/Configs/RoundRewardConfig.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillType.h"
#include "game/UI/RoundEnd/EndBattleRewadCell.h"

namespace Velto::Runeclash::UI {

using Velto_Runeclash::RoundReward::Reward;

void EndBattleRewardsViewer::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<Velto_Runeclash::RoundReward::RewardManager>(),
              container.TryResolve<Velto_Runeclash::RoundReward::RoundRewardConfig>(),
              container.TryResolve<Velto_Runeclash::Skills::SelectedSkillsManager>());
}

void EndBattleRewardsViewer::Construct(
    Velto_Runeclash::RoundReward::RewardManager* rewardManager,
    Velto_Runeclash::RoundReward::RoundRewardConfig* roundRewardConfig,
    Velto_Runeclash::Skills::SelectedSkillsManager* selectedSkillsManager) {
    // Checked before the fields are assigned, so a failed call leaves the earlier references in
    // place.
    if (rewardManager == nullptr) {
        throw engine::di::ArgumentNullException("rewardManager");
    }
    _rewardManager = rewardManager;
    _roundRewardConfig = roundRewardConfig;
    _selectedSkillsManager = selectedSkillsManager;
}

void EndBattleRewardsViewer::Show() {
    if (_rewardManager == nullptr) {
        return;
    }
    const std::vector<Reward> rewards = _rewardManager->GetRewards();
    // A missing skills manager counts as the skill not being selected, which switches the effect
    // off in the cells shown.
    const bool midas =
        _selectedSkillsManager != nullptr &&
        _selectedSkillsManager->IsSkillSelected(Velto_Runeclash::Skills::SkillType::HandOfMidas);
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        EndBattleRewadCell* cell = _cells[i].Get();
        if (cell == nullptr) {
            continue;
        }
        if (i >= rewards.size()) {
            cell->gameObject().SetActive(false);
            continue;
        }
        cell->Show(_roundRewardConfig != nullptr
                       ? _roundRewardConfig->GetSpriteReward(rewards[i].TypeResource)
                       : std::string());
        // The cell index doubles as the queue place, which staggers the counts.
        cell->SetTextValue(rewards[i].Value, static_cast<int>(i), kPrefix, 0);
        cell->EnabledEffect(midas);
    }
}

void EndBattleRewardsViewer::UpdateText(int lastValue, int i) {
    // The range is checked while i is still signed; a negative i cast to size_t would become a
    // huge index.
    if (_rewardManager == nullptr || i < 0 || i >= CellCount()) {
        return;
    }
    EndBattleRewadCell* cell = _cells[static_cast<std::size_t>(i)].Get();
    if (cell == nullptr) {
        return;
    }
    // Read again to pick up an amount changed since Show: with lastValue 35 and a reward now at
    // 70, the cell counts from x35 to x70.
    const std::vector<Reward> rewards = _rewardManager->GetRewards();
    if (static_cast<std::size_t>(i) >= rewards.size()) {
        cell->gameObject().SetActive(false);
        return;
    }
    cell->SetTextValue(rewards[static_cast<std::size_t>(i)].Value, i, kPrefix, lastValue);
}

}  // namespace Velto::Runeclash::UI
