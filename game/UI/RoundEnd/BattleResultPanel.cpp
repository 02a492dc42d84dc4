/*
 * Takes a round-end screen from its reward to the continue press. OnShow grants the reward if the
 * manager has none prepared, settles which buttons are visible, waits for the fade and only then
 * plays the sound, the effect and the chest bar. TakeDoubledLoot pays the extra on top of that
 * grant, while Continue hides the screen and OnHide reports the end of it on the event bus.
 * Subclasses steer the flow through IsWin, SoundClip, ContinueWaitsForLoot and PlayEffect.
 * SetCollaborators and Awake belong before the first show.
 */
#include "game/UI/RoundEnd/BattleResultPanel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/MonetizationConfig.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/SoundManager/SoundManager.h"
#include "game/UI/Element/RewardButtons/RewardButton.h"
#include "game/UI/RoundEnd/EndBattleRewardsViewer.h"
#include "game/UI/RoundEnd/ProgressBarChest.h"
#include "game/UI/RoundEnd/RoundEndEntryAnimator.h"

namespace Velto::Runeclash::UI {

using Velto_Runeclash::RoundReward::Reward;

void BattleResultPanel::SetCollaborators(SoundManager* soundManager, Data::SoundsConfig* sounds,
                                         Data::GameBalance* balance,
                                         Velto_Runeclash::RoundReward::RewardManager* rewardManager,
                                         Velto_Runeclash::Skills::IResourceController* resourceController) {
    _soundManager = soundManager;
    _sounds = sounds;
    _balance = balance;
    _rewardManager = rewardManager;
    _resourceController = resourceController;
}

void BattleResultPanel::Awake() {
    BasePanel::Awake();
    if (_notRewardButton.Get() == nullptr) {
        throw std::invalid_argument("the round-end screen '" + gameObject().name() +
                                    "' needs its continue button");
    }
    if (_canvasGroup.Get() == nullptr) {
        _canvasGroup = gameObject().GetComponent<engine::ui::CanvasGroup>();
    }
    if (_canvasGroup.Get() == nullptr) {
        throw std::invalid_argument("the round-end screen '" + gameObject().name() +
                                    "' needs a canvas group");
    }
    _continueHandler = _notRewardButton->onClick().AddListener([this] { Continue(); });
    if (RewardButton* loot = _rewardButton.Get()) {
        _lootHandler = loot->ButtonClicked.Add([this] { TakeDoubledLoot(); });
    }
    // Set after both listeners are in place; if Awake threw earlier, OnDestroy leaves the buttons
    // alone.
    _awoken = true;
}

void BattleResultPanel::OnDestroy() {
    _tokenSource.CancelNow();
    if (!_awoken) {
        return;
    }
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        engine::tween::KillTweensOf(group);
    }
    if (engine::ui::Button* button = _notRewardButton.Get()) {
        button->onClick().RemoveListener(_continueHandler);
    }
    if (RewardButton* loot = _rewardButton.Get()) {
        loot->ButtonClicked.Remove(_lootHandler);
    }
}

// The loot button is required, so callers may use _rewardButton untested once this returns true.
// With no balance set, monetization counts as on.
bool BattleResultPanel::MonetizationOn() const {
    return _rewardButton.Get() != nullptr && (_balance == nullptr || _balance->UseMonetization);
}

// Without a balance or its monetization config, the value a default-made config carries is used. A
// configured 0 or -2 becomes 1, and 3 stays 3.
int BattleResultPanel::LootModifier() const {
    const int modifier = _balance != nullptr && _balance->MonetizationConfig != nullptr
                             ? _balance->MonetizationConfig->EndBattleRewardsModifier
                             : MonetizationConfig().EndBattleRewardsModifier;
    // Below 1 the loot would take back what the round paid.
    return std::max(1, modifier);
}

bool BattleResultPanel::ContinueShown() const {
    const engine::ui::Button* button = _notRewardButton.Get();
    return button != nullptr && button->gameObject().activeSelf();
}

bool BattleResultPanel::LootOffered() const {
    const RewardButton* loot = _rewardButton.Get();
    return loot != nullptr && loot->gameObject().activeSelf();
}

void BattleResultPanel::SetButtonShown(bool lootShown, bool continueShown) {
    if (RewardButton* loot = _rewardButton.Get()) {
        loot->gameObject().SetActive(lootShown);
    }
    if (engine::ui::Button* button = _notRewardButton.Get()) {
        button->gameObject().SetActive(continueShown);
    }
}

engine::async::Task<> BattleResultPanel::OnShow() {
    const engine::Ref<BattleResultPanel> self(this);
    _tokenSource.Cancel();
    _tokenSource = engine::async::CancellationTokenSource();
    const engine::async::CancellationToken token = _tokenSource.Token();
    // Cleared at every showing, whereas _lootTaken is cleared only with a new grant. Showing the
    // screen again in the same round therefore does not offer paid loot a second time.
    _continued = false;

    if (_resourceController != nullptr) {
        _resourceController->ResetAllLastEddedValue();
    }
    if (RewardButton* loot = _rewardButton.Get()) {
        loot->DeactivateVisualEffects();
    }
    // The list holds null for a part that is not set. Running tweens are killed before the scale
    // goes to zero, since they would overwrite it on their next step.
    for (engine::Transform* t :
         {_notRewardButton.Get() != nullptr ? &_notRewardButton->transform() : nullptr,
          _rewardButton.Get() != nullptr ? &_rewardButton->transform() : nullptr, _objectContainer.Get()}) {
        if (t != nullptr) {
            engine::tween::KillTweensOf(t);
            t->SetLocalScale(glm::vec3(0.0f));
        }
    }

    // One grant per round: a second showing in the same round shows what the first granted.
    if (_rewardManager != nullptr && !_rewardManager->Prepared()) {
        _rewardManager->Prepare(IsWin());
        _rewardManager->PrepareChest(IsWin());
        _rewardManager->Apply();
        _lootTaken = false;
        // Raised after Apply, so listeners receive the amounts and the chest of a grant already
        // made.
        Granted.Invoke(_rewardManager->GetRewards(), _rewardManager->GetChestIndex());
    }
    // Decided before the fade-in, so that neither button can be pressed out of turn during it.
    const bool offered = MonetizationOn() && !_lootTaken;
    // Offered with continue waiting shows the loot button alone; offered without waiting shows
    // both; not offered shows continue alone. At least one of the two is thus always asked for,
    // and the player has a way on.
    SetButtonShown(offered, !(offered && ContinueWaitsForLoot()));
    if (offered) {
        _rewardButton->UpdateView();
    }
    if (RoundEndEntryAnimator* animator = _winAnimator.Get()) {
        animator->Restart();
    }
    if (EndBattleRewardsViewer* view = _rewardsView.Get()) {
        view->Show();
    }

    engine::ui::CanvasGroup& group = *_canvasGroup;
    engine::tween::KillTweensOf(&group);
    group.SetAlpha(0.0f);
    const engine::tween::Tween fade = engine::tween::FadeTo(group, 1.0f, kFadeDuration);
    engine::async::Task<> fadeIn = engine::async::WaitWhile([fade] { return fade.IsActive(); }, token);
    try {
        co_await fadeIn;
    } catch (const engine::async::OperationCanceledException&) {
        co_return;  // hidden during the fade-in
    }
    // The panel may be gone or hidden by the time the wait ends, so self is tested before any
    // member is used again.
    if (!self || token.IsCancellationRequested()) {
        co_return;
    }

    // From here on everything waits for the fade. A screen hidden during it plays no sound or
    // effect, but its reward has already been paid.
    if (_soundManager != nullptr && !SoundClip().empty()) {
        _soundManager->PlaySound(SoundClip(), false, 1.0f);
    }
    PlayEffect();
    // Pressed during the fade-in, the loot is paid and stays so.
    if (MonetizationOn() && !_lootTaken) {
        _rewardButton->UpdateView();
    }
    if (ProgressBarChest* bar = _progressBarChest.Get()) {
        bar->Show();
    }
}

void BattleResultPanel::TakeDoubledLoot() {
    // A press counts only on a shown screen with the offer on, not yet taken, and with a first
    // grant to build on.
    if (!IsShown() || _lootTaken || !MonetizationOn() || _rewardManager == nullptr ||
        !_rewardManager->Prepared()) {
        return;
    }
    // Marked before paying, so a Granted listener that leads back here cannot pay twice.
    _lootTaken = true;
    // A copy, because the manager's amounts change below and the old ones are needed for the
    // difference and for the cells.
    const std::vector<Reward> before = _rewardManager->GetRewards();
    if (!IsWin()) {
        _rewardManager->PrepareChest(true);  // the full chest, as if every wave had been beaten
    }
    _rewardManager->ApplyMultiplied(LootModifier());
    std::vector<Reward> paid = _rewardManager->GetRewards();
    // Turns totals into the extra alone. With a first grant of 100 and a modifier of 2, the
    // manager holds 200 and 100 is reported, so the two Granted events add up to 200. An entry
    // with no earlier counterpart keeps its full amount.
    for (std::size_t i = 0; i < paid.size() && i < before.size(); ++i) {
        paid[i].Value -= before[i].Value;
    }
    Granted.Invoke(paid, _rewardManager->GetChestIndex());

    if (EndBattleRewardsViewer* view = _rewardsView.Get()) {
        if (!IsWin()) {
            view->Show();
        }
        // Each cell is handed its amount from before the loot, or 0 when the first grant had no
        // entry for it. On a loss this follows the Show above, which would otherwise come after
        // the new texts.
        for (int i = 0; i < view->CellCount(); ++i) {
            view->UpdateText(
                static_cast<std::size_t>(i) < before.size() ? before[static_cast<std::size_t>(i)].Value : 0,
                i);
        }
    }
    if (!IsWin()) {
        if (ProgressBarChest* bar = _progressBarChest.Get()) {
            bar->UpdateIconChest();
        }
    }
    _rewardButton->ChangeInteractableState(false);
    // Continue appears now even on a screen that held it back for the loot.
    SetButtonShown(false, true);
}

void BattleResultPanel::Continue() {
    if (!IsShown() || _continued) {
        return;
    }
    // Stops a second press from calling Hide again while the first is still under way.
    _continued = true;
    if (RoundEndEntryAnimator* animator = _winAnimator.Get()) {
        animator->SetEnabled(false);
    }
    Hide();
}

// Runs for a hide from any source, not just Continue, which is why the animator is switched off
// here too. The cancel ends a fade wait still pending in OnShow, so its later steps do not run on
// a hidden screen.
engine::async::Task<> BattleResultPanel::OnHide() {
    _tokenSource.Cancel();
    if (RoundEndEntryAnimator* animator = _winAnimator.Get()) {
        animator->SetEnabled(false);
    }
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->DispatchEvent(GameEvent::RoundEndRewardReached);
    }
    return {};
}

}  // namespace Velto::Runeclash::UI
