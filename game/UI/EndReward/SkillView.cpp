/*
 * Answers an arrival with a pop of the present icon and, where a haptic manager exists, a light
 * buzz.
 */
#include "game/UI/EndReward/SkillView.h"

#include "game/HapticManager/HapticManager.h"

namespace Velto::Runeclash::UI {

void SkillView::OnExpObjectReached(int /*count*/) {
    Pop(_presentIcon.Get());
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->PlayLightHaptic(engine::haptics::HapticPreset::LightImpact);
    }
}

}  // namespace Velto::Runeclash::UI
