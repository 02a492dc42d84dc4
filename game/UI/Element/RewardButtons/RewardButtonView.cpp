/*
 * Switches a button's feedback animations and sparkle object on and off with the component itself.
 * Both handlers walk the same authored references and skip empty ones, so a partly filled button
 * still works.
 */
#include "game/UI/Element/RewardButtons/RewardButtonView.h"

namespace Velto::Runeclash::UI {

void RewardButtonView::OnEnable() {
    for (const auto& player : _feedbackPlayers) {
        if (engine::ui::FeedbackPlayer* p = player.Get()) {
            p->Play();
        }
    }
    if (engine::GameObject* sparkles = _sparklsParticle.Get()) {
        sparkles->SetActive(true);
    }
}

void RewardButtonView::OnDisable() {
    for (const auto& player : _feedbackPlayers) {
        if (engine::ui::FeedbackPlayer* p = player.Get()) {
            // Stop comes before Restore, so the starting state is put back on a player that has
            // been told to stop.
            p->Stop();
            p->Restore();
        }
    }
    if (engine::GameObject* sparkles = _sparklsParticle.Get()) {
        sparkles->SetActive(false);
    }
}

}  // namespace Velto::Runeclash::UI
