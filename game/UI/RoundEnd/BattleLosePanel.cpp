/*
 * Supplies the lost round's part of the round-end flow that BattleResultPanel drives. InjectFrom
 * looks the collaborators up without insisting on them, Construct refuses missing ones and passes
 * the rest to the base, which reads them during a show. Separately, Awake gathers the feedback
 * players that OnDisable later restores.
 */
#include "game/UI/RoundEnd/BattleLosePanel.h"

#include "engine/core/GameObject.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/ui/FeedbackPlayer.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/SoundsConfig.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/SoundManager/SoundManager.h"

namespace Velto::Runeclash::UI {

void BattleLosePanel::InjectFrom(engine::di::Container& container) {
    container.Inject(static_cast<BasePanel&>(*this));
    auto* balance = container.TryResolve<Data::GameBalance>();
    // Without a balance the sounds are null as well, and Construct tests them first, so the
    // exception then names "sounds" and not "balance".
    Construct(container.TryResolve<SoundManager>(), balance != nullptr ? balance->Sounds.get() : nullptr,
              balance, container.TryResolve<Velto_Runeclash::RoundReward::RewardManager>(),
              container.TryResolve<Velto_Runeclash::Skills::IResourceController>());
}

void BattleLosePanel::Construct(SoundManager* soundManager, Data::SoundsConfig* sounds,
                                Data::GameBalance* balance,
                                Velto_Runeclash::RoundReward::RewardManager* rewardManager,
                                Velto_Runeclash::Skills::IResourceController* resourceController) {
    if (soundManager == nullptr) {
        throw engine::di::ArgumentNullException("soundManager");
    }
    if (sounds == nullptr) {
        throw engine::di::ArgumentNullException("sounds");
    }
    if (balance == nullptr) {
        throw engine::di::ArgumentNullException("balance");
    }
    if (rewardManager == nullptr) {
        throw engine::di::ArgumentNullException("rewardManager");
    }
    if (resourceController == nullptr) {
        throw engine::di::ArgumentNullException("resourceController");
    }
    // Reached only when every check has passed, so a throw leaves the collaborators set earlier
    // untouched.
    SetCollaborators(soundManager, sounds, balance, rewardManager, resourceController);
}

void BattleLosePanel::Awake() {
    BattleResultPanel::Awake();
    // Emptied first so that a repeated Awake does not list the same players twice.
    _feedbackPlayers.clear();
    for (engine::ui::FeedbackPlayer* player :
         gameObject().GetComponentsInChildren<engine::ui::FeedbackPlayer>(true)) {
        _feedbackPlayers.emplace_back(player);
    }
}

void BattleLosePanel::OnDisable() {
    for (const auto& player : _feedbackPlayers) {
        // A player may have been destroyed before the panel goes off, so each reference is tested
        // again.
        if (engine::ui::FeedbackPlayer* p = player.Get()) {
            p->Restore();
        }
    }
}

std::string BattleLosePanel::SoundClip() const {
    const Data::GameBalance* balance = Balance();
    // With no sounds to read, the name is empty and OnShow plays nothing.
    return balance != nullptr && balance->Sounds != nullptr ? balance->Sounds->BattleLose : std::string();
}

}  // namespace Velto::Runeclash::UI
