/*
 * Plays a scripted touch along a track by queuing Began, Moved and Ended events, one step per
 * Update. The counter _frame carries the state between calls, and the key's own progress decides
 * when the touch ends.
 */
#include "game/Core/KeySwiper.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchPhase.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/EndReward/KeyLockElement.h"

namespace {

// Falls back to the screen's origin when the anchor or its RectTransform is missing.
glm::vec2 ScreenPointOf(const engine::Ref<engine::Transform>& anchor) {
    auto* rect =
        anchor.Get() != nullptr ? anchor->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    return rect != nullptr ? rect->LocalToScreenPoint(rect->rect().center()) : glm::vec2(0.0f);
}

}  // namespace

KeySwiper::KeySwiper(engine::World& world, Velto::Runeclash::UI::KeyLockElement* key)
    : _world(world), _key(key) {}

void KeySwiper::Update() {
    using engine::input::TouchPhase;
    Velto::Runeclash::UI::KeyLockElement* key = _key.Get();
    auto* input = _world.TryExtension<engine::input::InputSystem>();
    if (key == nullptr || input == nullptr) {
        return;
    }
    const glm::vec2 from = ScreenPointOf(key->_leftAnchor);
    const glm::vec2 to = ScreenPointOf(key->_rightAnchor);
    if (_frame < 0) {
        if (key->Active() && key->Interpolator() < 0.99f) {
            input->QueueTouch(kFingerId, TouchPhase::Began, from);
            _frame = 0;
            ++_swipes;
        }
        return;
    }
    ++_frame;
    // Also gives up after 4 x 12 = 48 frames, so a key that never arrives can't hold the finger
    // down; a later Update may then start a new swipe.
    if (!key->Active() || key->Interpolator() >= 0.99f || _frame > 4 * kSwipeFrames) {
        input->QueueTouch(kFingerId, TouchPhase::Ended, to);
        _frame = -1;
        return;
    }
    // A little past the right end, as a finger overshoots.
    const float t = glm::min(static_cast<float>(_frame) / static_cast<float>(kSwipeFrames), 1.0f) * 1.1f;
    // With t above 1, mix extrapolates: frame 6 gives 0.55 of the way, frame 12 and later 1.1.
    input->QueueTouch(kFingerId, TouchPhase::Moved, glm::mix(from, to, t));
}
