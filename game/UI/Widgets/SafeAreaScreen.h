#pragma once

#include "engine/core/Component.h"

// Keeps a screen's top edge below a notch: on its first frame, when the device's safe area is not the whole
// screen, its rectangle's upper anchor goes to the safe area's top (as a share of the screen) plus the
// offset. The anchor's x and the other anchors stay.
class SafeAreaScreen : public engine::Component {
public:
    static constexpr float kMinOffset = -0.2f;
    static constexpr float kMaxOffset = 0.2f;

    float offset() const { return _offset; }
    // Clamped to [kMinOffset, kMaxOffset].
    void SetOffset(float value);

    void Start() override;

private:
    float _offset = 0.0f;
};
