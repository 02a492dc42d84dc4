#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/FeedbackPlayer.h"

namespace Velto::Runeclash::UI {

// The ready look of a reward button: while active and enabled its feedback players play and its sparkle
// object is shown; switched off, they stop and go back to where they started and the sparkles hide.
class RewardButtonView final : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<engine::ui::FeedbackPlayer>> _feedbackPlayers;
    engine::Ref<engine::GameObject> _sparklsParticle;  // may be none

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velto::Runeclash::UI
