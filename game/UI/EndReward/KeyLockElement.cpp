/*
 * Turns a horizontal swipe into a progress value from 0 to 1 and draws the key, and the fill of
 * its track, from it. Show resets everything and allows swipes once the element has grown in;
 * Update then reads touches, moves the value and calls Place; Hide stops swipes at once and resets
 * after shrinking. Other code learns of the progress by reading Interpolator, as nothing is called
 * when the end is reached.
 */
#include "game/UI/EndReward/KeyLockElement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/Core/InputSystem/PlayerInput.h"

namespace Velto::Runeclash::UI {

namespace {

// A missing anchor counts as the world origin.
glm::vec3 PositionOf(const engine::Ref<engine::Transform>& anchor) {
    return anchor.Get() != nullptr ? anchor->position() : glm::vec3(0.0f);
}

// Puts `moved` at t between the anchors. Where all three share a parent this is done in the parent's space:
// the element grows in from scale 0, where every world position is its centre, and a key placed by world
// position then sat in the middle of its track until the first swipe frame.
void PlaceBetween(engine::Transform& moved, const engine::Ref<engine::Transform>& from,
                  const engine::Ref<engine::Transform>& to, float t) {
    engine::Transform* a = from.Get();
    engine::Transform* b = to.Get();
    if (a != nullptr && b != nullptr && a->parent() == moved.parent() && b->parent() == moved.parent()) {
        moved.SetLocalPosition(glm::mix(a->localPosition(), b->localPosition(), t));
    } else {
        moved.SetPosition(glm::mix(PositionOf(from), PositionOf(to), t));
    }
}

}  // namespace

// At 450 × 1000 the ratio is 3, so a swipe over a third of the screen's width takes the key the
// whole way; at 900 × 1600 it is 0.5625 / 0.45 × 3 = 3.75. A height of 0 gives 1 and avoids the
// division.
float KeyLockElement::RatioFor(float width, float height) {
    return height > 0.0f ? (width / height) / kDefaultRatioScreen * 3.0f : 1.0f;
}

void KeyLockElement::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<PlayerInput>());
}

void KeyLockElement::Construct(PlayerInput* playerInput) {
    _playerInput = playerInput;
}

void KeyLockElement::Start() {
    glm::vec2 screen = engine::render::RenderSystem::kDefaultScreenSize;
    if (auto* render = gameObject().world().TryExtension<engine::render::RenderSystem>()) {
        screen = render->screenSize();
    }
    _ratio = RatioFor(screen.x, screen.y);
    if (_key.Get() != nullptr) {
        PlaceBetween(*_key, _leftAnchor, _rightAnchor, 0.0f);
    }
    _active = false;
}

void KeyLockElement::OnDestroy() {
    // Show and Hide animate these two transforms, so their tweens must not outlive the element.
    engine::tween::KillTweensOf(&transform());
    if (_lock.Get() != nullptr) {
        engine::tween::KillTweensOf(_lock.Get());
    }
}

void KeyLockElement::ResetValues() {
    _interpolator = 0.0f;
    _swipeActive = false;
    _deactivateAfterFrame = false;
    if (_key.Get() != nullptr) {
        PlaceBetween(*_key, _leftAnchor, _rightAnchor, 0.0f);
    }
    if (_finger.Get() != nullptr) {
        PlaceBetween(*_finger, _fingerAnchors[0], _fingerAnchors[1], 0.0f);
    }
    if (engine::ui::Image* fill = _slicedFilledImage.Get()) {
        fill->SetFillAmount(0.0f);
    }
}

void KeyLockElement::Show() {
    ResetValues();
    engine::Transform& t = transform();
    // A Hide that is still shrinking is dropped here along with its completion step, which would
    // otherwise switch the element off and reset it in the middle of the new showing.
    engine::tween::KillTweensOf(&t);
    t.SetLocalScale(glm::vec3(0.0f));
    const engine::Ref<KeyLockElement> self(this);
    engine::tween::ScaleTo(t, 1.0f, 0.5f).SetEase(engine::tween::Ease::OutBack).OnComplete([self] {
        if (self) {
            self->_active = true;
        }
    });
}

void KeyLockElement::Hide() {
    // Swipes end at once, while the values stay as they are until the shrinking is over, so the
    // key is not seen jumping back to the start.
    _active = false;
    _swipeActive = false;
    if (_lock.Get() != nullptr) {
        engine::tween::KillTweensOf(_lock.Get());
        engine::tween::PunchScale(*_lock, glm::vec3(0.2f), 0.6f, 1, 1.0f);
    }
    engine::Transform& t = transform();
    engine::tween::KillTweensOf(&t);
    const engine::Ref<KeyLockElement> self(this);
    engine::tween::ScaleTo(t, 0.0f, 0.5f)
        .SetEase(engine::tween::Ease::InBack)
        .SetDelay(0.4f)
        .OnComplete([self] {
            if (self) {
                self->_active = false;
                self->ResetValues();
            }
        });
}

// Makes travel a share of the screen's width, so a swipe does not depend on the resolution. It
// works with the width at the time of the call, while the ratio is fixed in Start.
float KeyLockElement::ViewportX(float screenX) const {
    float width = static_cast<float>(engine::render::RenderSystem::kDefaultScreenSize.x);
    if (auto* render = gameObject().world().TryExtension<engine::render::RenderSystem>()) {
        width = static_cast<float>(render->screenSize().x);
    }
    return width > 0.0f ? screenX / width : 0.0f;
}

void KeyLockElement::Update() {
    if (_finger.Get() != nullptr) {
        // The hint finger repeats its path every 2 s and eases at both ends: a quarter of the way
        // through the time it has covered about 0.16 of the distance. It moves even while swipes
        // are off.
        const float t = std::fmod(engine::Time::time(), 2.0f) / 2.0f;
        const float s = t * t * (3.0f - 2.0f * t);
        PlaceBetween(*_finger, _fingerAnchors[0], _fingerAnchors[1], s);
    }
    if (!_active) {
        return;
    }
    if (_deactivateAfterFrame) {
        _active = false;
        _deactivateAfterFrame = false;
        return;
    }
    // Noticed at the start of a frame and acted on in the next one, so the element stays active
    // for one more full pass after the value reached 0.99. The key then stays where it is until
    // Show or Hide resets it.
    if (_interpolator >= 0.99f) {
        _deactivateAfterFrame = true;
    }
    if (_playerInput != nullptr && !_playerInput->disposed()) {
        engine::input::InputAction& touch = _playerInput->Player().Touch();
        const glm::vec2 position = _playerInput->Player().TouchPosition().ReadValue<glm::vec2>();
        if (touch.WasPressedThisFrame()) {
            auto* events = gameObject().world().TryExtension<engine::ui::EventSystem>();
            // A press on a UI element starts no swipe, and the rest of this frame's work, the
            // slide back included, is skipped.
            if (events != nullptr && events->IsPointerOverUI(position)) {
                return;
            }
            _swipeActive = true;
            _initialValue = _currentValue = ViewportX(position.x);
            // The swipe continues from where the key is now, so catching it while it slides back
            // does not make it jump. From 0.2, a finger going from 0.3 to 0.5 of the width at
            // ratio 3 gives 0.2 + 0.2 × 3 = 0.8.
            _initialInterpolator = _interpolator;
        }
        if (_swipeActive && touch.IsPressed()) {
            _currentValue = ViewportX(position.x);
            _interpolator =
                std::clamp(_initialInterpolator + (_currentValue - _initialValue) * _ratio, 0.0f, 1.0f);
        } else {
            // Once let go, the swipe is over, and only a new press can start another.
            _swipeActive = false;
        }
    }
    if (!_swipeActive) {
        // The slide slows as it nears 0: a value of 0.6 and a frame of 0.1 s give 0.54. Capping
        // the time at 1 keeps a very long frame from pushing the value below 0.
        _interpolator -= _interpolator * std::min(engine::Time::deltaTime(), 1.0f);
    }
    Place();
}

void KeyLockElement::Place() {
    const float at = std::clamp(_interpolator, 0.0f, 1.0f);
    if (_key.Get() != nullptr) {
        PlaceBetween(*_key, _leftAnchor, _rightAnchor, at);
    }
    if (engine::ui::Image* fill = _slicedFilledImage.Get()) {
        fill->SetFillAmount(_interpolator);
    }
}

}  // namespace Velto::Runeclash::UI
