/*
 * Holds the animations and arrival feedback shared by the counters. Each animation first kills the
 * tweens on the transform it drives, so the latest call takes over instead of competing with an
 * earlier one.
 */
#include "game/UI/EndReward/CurrencyViewBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/HapticManager/HapticManager.h"
#include "game/SoundManager/SoundManager.h"

namespace Velto::Runeclash::UI {

void CurrencyViewBase::ScaleIn(float duration) {
    engine::Transform& t = transform();
    engine::tween::KillTweensOf(&t);
    t.SetLocalScale(glm::vec3(0.0f));
    engine::tween::ScaleTo(t, 1.0f, duration).SetEase(engine::tween::Ease::OutBack).SetUpdate(true);
}

void CurrencyViewBase::ScaleOut(float duration) {
    engine::Transform& t = transform();
    engine::tween::KillTweensOf(&t);
    // The completion runs later, so it holds a Ref and checks it rather than keeping a raw pointer
    // to the object.
    const engine::Ref<engine::GameObject> object(&gameObject());
    engine::tween::ScaleTo(t, 0.0f, duration)
        .SetEase(engine::tween::Ease::InBack)
        .SetUpdate(true)
        .OnComplete([object] {
            if (engine::GameObject* o = object.Get()) {
                o->SetActive(false);
            }
        });
}

void CurrencyViewBase::Pop(engine::Transform* icon) {
    if (icon == nullptr) {
        return;
    }
    engine::tween::KillTweensOf(icon);
    // The scale is set outright, not multiplied, so tokens arriving in quick succession restart
    // the pop at 1.4 instead of growing the icon further.
    icon->SetLocalScale(glm::vec3(1.4f));
    engine::tween::ScaleTo(*icon, 1.0f, 0.2f);
}

void CurrencyViewBase::PlayArrival(const std::string& clip) {
    // An empty clip name or a missing sound manager skips only the sound; the haptic below has its
    // own check.
    if (SoundManager* sounds = SoundManager::Instance(); sounds != nullptr && !clip.empty()) {
        sounds->PlaySound(sounds->SfxGroup(), clip, false, 1.0f);
    }
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->PlayLightHaptic(engine::haptics::HapticPreset::LightImpact);
    }
}

}  // namespace Velto::Runeclash::UI
