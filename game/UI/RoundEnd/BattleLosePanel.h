#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/UI/RoundEnd/BattleResultPanel.h"

namespace engine::ui {
class FeedbackPlayer;
}

namespace Velto::Runeclash::UI {

// The lose screen: a round lost pays the loss's currencies and the chest of the waves reached; the doubled
// loot also makes it the full chest. While the doubled loot is offered, continue waits for it at every
// level. The feedback players below it are put back whenever it goes off.
class BattleLosePanel final : public BattleResultPanel {
public:
    using InjectBase = BasePanel;
    void InjectFrom(engine::di::Container& container) override;
    // Throws ArgumentNullException naming "soundManager", "sounds", "balance", "rewardManager" or
    // "resourceController".
    void Construct(SoundManager* soundManager, Data::SoundsConfig* sounds, Data::GameBalance* balance,
                   Velto_Runeclash::RoundReward::RewardManager* rewardManager,
                   Velto_Runeclash::Skills::IResourceController* resourceController);

    UIPanels PanelType() const override { return UIPanels::Lose; }

    void Awake() override;
    void OnDisable() override;

protected:
    bool IsWin() const override { return false; }
    std::string SoundClip() const override;
    bool ContinueWaitsForLoot() const override { return true; }

private:
    std::vector<engine::Ref<engine::ui::FeedbackPlayer>> _feedbackPlayers;
};

}  // namespace Velto::Runeclash::UI
