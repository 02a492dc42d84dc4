#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/RoundReward/Reward.h"
#include "game/UI/BasePanel.h"

class SoundManager;
namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui
namespace Velto::Runeclash::Data {
class GameBalance;
class SoundsConfig;
}  // namespace Velto::Runeclash::Data
namespace Velto::Velto_Runeclash::RoundReward {
class RewardManager;
}
namespace Velto::Velto_Runeclash::Skills {
class IResourceController;
}

namespace Velto::Runeclash::UI {

class EndBattleRewardsViewer;
class ProgressBarChest;
class RewardButton;
class RoundEndEntryAnimator;

// What the win and the lose screen share. Shown, a screen grants the round's currencies and chest (only while
// the reward manager is not prepared yet, so a round pays once however often its screens show), shows them
// counting up with the wave bar ending at the chest, and offers the doubled loot and continue; hiding it
// dispatches RoundEndRewardReached.
//
// The doubled loot pays once per showing, pressed at any point of it (also during the fade-in): each
// amount becomes the first grant times EndBattleRewardsModifier, nothing drawn afresh, and the cells count
// up to what was granted. Continue acts once per showing. While the doubled loot is offered and not taken,
// continue stays hidden where the screen says so (ContinueWaitsForLoot).
class BattleResultPanel : public BasePanel {
public:
    static constexpr float kFadeDuration = 0.3f;

    // Authored.
    engine::Ref<RoundEndEntryAnimator> _winAnimator;
    engine::Ref<ProgressBarChest> _progressBarChest;
    engine::Ref<EndBattleRewardsViewer> _rewardsView;
    engine::Ref<RewardButton> _rewardButton;
    engine::Ref<engine::ui::Button> _notRewardButton;
    engine::Ref<engine::Transform> _objectContainer;
    // The group faded in; when none is set, the one on the panel's own object.
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;

    // Each payment: the amounts it granted (in the reward manager's order) and the chest index after it.
    engine::Event<const std::vector<Velto_Runeclash::RoundReward::Reward>&, int> Granted;

    // Wires the two buttons. Throws std::invalid_argument without a continue button or a canvas group.
    void Awake() override;
    void OnDestroy() override;

    // What the presses do (the buttons call them).
    void TakeDoubledLoot();
    void Continue();

    bool LootTaken() const { return _lootTaken; }
    bool ContinueShown() const;
    bool LootOffered() const;

protected:
    virtual bool IsWin() const = 0;
    virtual std::string SoundClip() const = 0;
    // Whether continue waits for the doubled loot while it is offered.
    virtual bool ContinueWaitsForLoot() const = 0;
    // Step 7 of the show: the win's particle effect.
    virtual void PlayEffect() {}

    engine::async::Task<> OnShow() override;
    engine::async::Task<> OnHide() override;

    void SetCollaborators(SoundManager* soundManager, Data::SoundsConfig* sounds, Data::GameBalance* balance,
                          Velto_Runeclash::RoundReward::RewardManager* rewardManager,
                          Velto_Runeclash::Skills::IResourceController* resourceController);
    Data::GameBalance* Balance() const { return _balance; }

private:
    bool MonetizationOn() const;
    int LootModifier() const;
    void SetButtonShown(bool lootShown, bool continueShown);

    SoundManager* _soundManager = nullptr;
    Data::SoundsConfig* _sounds = nullptr;
    Data::GameBalance* _balance = nullptr;
    Velto_Runeclash::RoundReward::RewardManager* _rewardManager = nullptr;
    Velto_Runeclash::Skills::IResourceController* _resourceController = nullptr;

    engine::async::CancellationTokenSource _tokenSource;
    engine::EventHandlerId _lootHandler = 0;
    engine::EventHandlerId _continueHandler = 0;
    bool _awoken = false;
    bool _lootTaken = false;  // this round's doubled loot is paid
    bool _continued = false;  // continue pressed in this showing
};

}  // namespace Velto::Runeclash::UI
