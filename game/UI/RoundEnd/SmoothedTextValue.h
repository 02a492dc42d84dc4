#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"

namespace engine::ui {
class Text;
}

namespace Velto::Runeclash::UI {

// A number on a screen that counts to a new value: after a wait of _delay per queue place it counts over
// _duration (eased by _curve) from the start to the target, ends on the target exactly and punches its icon.
// A change smaller than _minValueChanges is written at once. Game time.
class SmoothedTextValue final : public engine::Component {
public:
    static constexpr float kDefaultDuration = 1.0f;
    static constexpr float kDefaultDelay = 0.1f;
    static constexpr int kDefaultMinValueChanges = 5;
    static constexpr float kPunch = 0.2f;
    static constexpr float kPunchDuration = 0.5f;

    // Authored.
    engine::Ref<engine::Transform> _icon;
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _duration = kDefaultDuration;
    float _delay = kDefaultDelay;
    int _minValueChanges = kDefaultMinValueChanges;

    // Nothing while the object is inactive. Until its queued start the text shows the start value (a count
    // that waits would otherwise show what the text held before).
    void StartSmooth(engine::ui::Text* text, int startValue, int targetValue, int queue,
                     const std::string& additionalText);
    bool Counting() const { return _sequence.IsActive(); }

    void OnDestroy() override;

private:
    engine::tween::Sequence _sequence;
};

}  // namespace Velto::Runeclash::UI
