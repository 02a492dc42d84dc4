#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Velto::Runeclash::UI {

// The per-card effect particles. Rarity outlines and stars are not shown on battle cards; only the effects
// are turned off when a pick starts.
class CardRareElmentsViewer final : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<engine::GameObject>> _uIParticles;

    void HideEffects();
};

}  // namespace Velto::Runeclash::UI
