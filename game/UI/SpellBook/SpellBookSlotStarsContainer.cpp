/*
 * Sets how many stars of a row are lit and can replay their pop-in. SetCount first ends a running
 * animation and restores full scale, then settles the sprite or visibility of each star, and only
 * then starts a new sequence. OnDestroy ends whatever is still playing.
 */
#include "game/UI/SpellBook/SpellBookSlotStarsContainer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Velto::Runeclash::UI {

void SpellBookSlotStarsContainer::SetCount(int value, bool anim) {
    if (_sequence.IsActive()) {  // a star cut off mid-pop would stay small
        _sequence.Kill();
        for (const engine::Ref<engine::ui::Image>& ref : _stars) {
            if (engine::ui::Image* star = ref.Get()) {
                star->transform().SetLocalScale(glm::vec3(1.0f));
            }
        }
    }
    _lit = std::clamp(value, 0, static_cast<int>(_stars.size()));
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        if (engine::ui::Image* star = _stars[i].Get()) {
            SetStar(*star, static_cast<int>(i) < _lit);
        }
    }
    if (anim) {
        LeftToRightAnim();
    }
}

void SpellBookSlotStarsContainer::SetStar(engine::ui::Image& star, bool on) const {
    if (_changeSprite) {
        star.SetSprite(on ? _enableSprite : _disableSprite);
        star.gameObject().SetActive(true);
    } else {
        star.gameObject().SetActive(on);
    }
}

// Every star present is scaled to zero at once and the pops then run in turn, so a later star
// stays invisible until its place comes. Unlit and hidden stars take a turn too: five stars last 5
// x 0.3 = 1.5 seconds, however many are lit.
void SpellBookSlotStarsContainer::LeftToRightAnim() {
    _sequence = engine::tween::CreateSequence();
    for (const engine::Ref<engine::ui::Image>& ref : _stars) {
        engine::ui::Image* star = ref.Get();
        if (star == nullptr) {
            continue;
        }
        engine::Transform& t = star->transform();
        t.SetLocalScale(glm::vec3(0.0f));
        engine::tween::Tween pop = engine::tween::ScaleTo(t, 1.0f, kStarPopSeconds);
        pop.SetUpdate(true);
        pop.SetLink(star->gameObject());
        _sequence.Append(pop);
    }
    _sequence.SetUpdate(true);
    _sequence.SetLink(gameObject());
}

void SpellBookSlotStarsContainer::OnDestroy() {
    if (_sequence.IsActive()) {
        _sequence.Kill();
    }
}

}  // namespace Velto::Runeclash::UI
