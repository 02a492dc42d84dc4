/*
 * Switches off each particle object that still exists; a list entry whose object is gone is
 * skipped.
 */
#include "game/UI/CardsPanel/CardRareElmentsViewer.h"

namespace Velto::Runeclash::UI {

void CardRareElmentsViewer::HideEffects() {
    for (const auto& particle : _uIParticles) {
        if (engine::GameObject* object = particle.Get()) {
            object->SetActive(false);
        }
    }
}

}  // namespace Velto::Runeclash::UI
