/*
 * Drives a card's pick as one tween sequence whose callbacks switch the particle and play the
 * sound at fixed points between the two scalings. The effect is forced off on construction, so a
 * particle authored as active stays hidden until a pick. Card and particle are held as Refs and
 * looked up when needed, so a particle that is gone is skipped.
 */
#include "game/UI/CardsPanel/CardAnimator.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "game/SoundManager/SoundManager.h"

namespace Velto::Runeclash::UI {

CardAnimator::CardAnimator(engine::Transform& card, engine::GameObject* particle, std::string clip)
    : _card(&card), _particle(particle), _clip(std::move(clip)) {
    SetEffect(false);
}

void CardAnimator::SetEffect(bool on) {
    if (engine::GameObject* particle = _particle.Get()) {
        particle->SetActive(on);
    }
}

void CardAnimator::Kill() {
    _sequence.Kill();
    _sequence = {};
}

void CardAnimator::PlayPickAnimation(std::function<void()> callback, float delay) {
    Kill();
    engine::Transform* card = _card.Get();
    if (card == nullptr) {
        return;
    }
    namespace tw = engine::tween;
    // With a delay of 0.2 the card is largest at 0.4, and at 1.0 it has shrunk away and the
    // callback runs.
    _sequence = tw::CreateSequence();
    _sequence.AppendInterval(delay)
        .Append(tw::ScaleTo(*card, glm::vec3(kModifierScale), kMoveDuration * 0.5f).SetEase(tw::Ease::Linear))
        .AppendCallback([this] {
            SetEffect(true);
            if (!_clip.empty()) {
                if (SoundManager* sounds = SoundManager::Instance()) {
                    sounds->PlaySoundOneShot(_clip, kEffectVolume);
                }
            }
        })
        .Append(tw::ScaleTo(*card, glm::vec3(0.0f), kMoveDuration).SetEase(tw::Ease::Linear))
        .AppendCallback([this, callback = std::move(callback)] {
            SetEffect(false);
            if (callback) {
                callback();
            }
        });
    _sequence.SetUpdate(true).SetLink(card->gameObject());
}

}  // namespace Velto::Runeclash::UI
