#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/UI/RoundEnd/BattleResultPanel.h"

class RoundDataManager;
namespace engine::render {
class ParticleSystem;
}
namespace Velto::Runeclash::Data {
class PlayerSave;
}

namespace Velto::Runeclash::UI {

// The win screen: a round won pays the round's currencies and the full chest. From saved level 2 on the
// continue button waits for the doubled loot (when it is offered). Its particle effect is made at the world
// origin the first time and turned a random half turn further at each showing.
class BattleWinPanel final : public BattleResultPanel {
public:
    // Authored.
    engine::Template _vfxTemplate;

    using InjectBase = BasePanel;
    void InjectFrom(engine::di::Container& container) override;
    // Throws ArgumentNullException naming "soundManager", "sounds", "balance", "roundManager",
    // "resourceController" or "playerSave"; the reward manager may be missing (nothing is then granted).
    void Construct(SoundManager* soundManager, Data::SoundsConfig* sounds, Data::GameBalance* balance,
                   RoundDataManager* roundManager, Velto_Runeclash::RoundReward::RewardManager* rewardManager,
                   Velto_Runeclash::Skills::IResourceController* resourceController,
                   Data::PlayerSave* playerSave);

    UIPanels PanelType() const override { return UIPanels::Win; }
    engine::render::ParticleSystem* Vfx() const { return _vfx.Get(); }

protected:
    bool IsWin() const override { return true; }
    std::string SoundClip() const override;
    bool ContinueWaitsForLoot() const override;
    void PlayEffect() override;

private:
    RoundDataManager* _roundManager = nullptr;
    Data::PlayerSave* _playerSave = nullptr;
    engine::Ref<engine::render::ParticleSystem> _vfx;
};

}  // namespace Velto::Runeclash::UI
