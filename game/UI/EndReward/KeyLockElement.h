#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

namespace engine::ui {
class Image;
}
class PlayerInput;

namespace Velto::Runeclash::UI {

// The key the player swipes across the lock to open the chest. Shown, it follows a touch that starts off
// every touch-taking UI element: Interpolator = the swipe's start value + the finger's horizontal travel (a
// share of the screen's width) × the screen's aspect / 0.45 × 3, within [0, 1]. Let go, or without a swipe,
// it slides back towards 0 by min(frame time, 1) of its value each frame; at 0.99 the element stops taking
// swipes after that frame. The key sits between the track's anchors at Interpolator (placed in their parent's
// space when it shares theirs, so it is at the track's left end while the element grows in) and the track's
// fill shows it. Nothing else on the screen may take touches over the track, or no swipe starts there.
class KeyLockElement final : public engine::Component, public engine::di::IInjectable {
public:
    static constexpr float kDefaultRatioScreen = 0.45f;

    // Authored.
    engine::Ref<engine::Transform> _leftAnchor;
    engine::Ref<engine::Transform> _rightAnchor;
    std::array<engine::Ref<engine::Transform>, 2> _fingerAnchors;
    engine::Ref<engine::Transform> _key;
    engine::Ref<engine::Transform> _finger;
    engine::Ref<engine::Transform> _lock;
    engine::Ref<engine::ui::Image> _slicedFilledImage;

    void InjectFrom(engine::di::Container& container) override;
    // Without input (a test of the showing alone) no swipe starts.
    void Construct(PlayerInput* playerInput);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Resets, scales in over 0.5 s (out-back), then takes swipes.
    void Show();
    // Punches the lock, scales out after 0.4 s over 0.5 s (in-back), then stops and resets.
    void Hide();

    float Interpolator() const { return _interpolator; }
    bool Active() const { return _active; }
    bool SwipeActive() const { return _swipeActive; }
    float Ratio() const { return _ratio; }
    // The swipe ratio for a screen of that size: (width / height) / 0.45 × 3.
    static float RatioFor(float width, float height);

private:
    void ResetValues();
    void Place();
    float ViewportX(float screenX) const;

    PlayerInput* _playerInput = nullptr;
    float _ratio = 1.0f;
    bool _swipeActive = false;
    float _initialInterpolator = 0.0f;
    float _initialValue = 0.0f;
    float _currentValue = 0.0f;
    float _interpolator = 0.0f;
    bool _active = false;
    bool _deactivateAfterFrame = false;
};

}  // namespace Velto::Runeclash::UI
