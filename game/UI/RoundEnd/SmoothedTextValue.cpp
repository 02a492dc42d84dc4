/*
 * Builds one tween sequence per count: the queue wait, the count, the exact final text and the
 * icon punch. A new StartSmooth kills the running sequence first, so at most one writes the text
 * for this component. The callbacks hold the text through a Ref and check it at each write.
 */
#include "game/UI/RoundEnd/SmoothedTextValue.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Velto::Runeclash::UI {

void SmoothedTextValue::StartSmooth(engine::ui::Text* text, int startValue, int targetValue, int queue,
                                    const std::string& additionalText) {
    if (!gameObject().activeInHierarchy() || text == nullptr) {
        return;
    }
    if (engine::Transform* icon = _icon.Get()) {
        engine::tween::KillTweensOf(icon);
        // A punch killed midway would leave the icon at an odd scale.
        icon->SetLocalScale(glm::vec3(1.0f));
    }
    // A count still running would write over the new value.
    _sequence.Kill();
    const engine::Ref<engine::ui::Text> target(text);
    // Widened to long long so that the difference of two distant ints cannot overflow. With the
    // default minimum of 5, a change from 0 to 4 is written at once and 0 to 5 is counted.
    if (std::abs(static_cast<long long>(targetValue) - startValue) < _minValueChanges) {
        text->SetText(additionalText + std::to_string(targetValue));
        return;
    }
    text->SetText(additionalText + std::to_string(startValue));
    const auto write = [target, additionalText, startValue, targetValue](float ratio) {
        if (engine::ui::Text* t = target.Get()) {
            const double r = std::clamp(static_cast<double>(ratio), 0.0, 1.0);
            const double value = startValue + (static_cast<double>(targetValue) - startValue) * r;
            // The cast cuts off the fraction: from 0 to 35 at ratio 0.5 the value 17.5 shows as
            // 17.
            t->SetText(additionalText + std::to_string(static_cast<long long>(value)));
        }
    };
    _sequence = engine::tween::CreateSequence();
    _sequence.AppendInterval(_delay * static_cast<float>(std::max(0, queue)));
    _sequence.Append(engine::tween::ValueTo(0.0f, 1.0f, _duration, write).SetEase(_curve));
    _sequence.AppendCallback([target, additionalText, targetValue] {
        if (engine::ui::Text* t = target.Get()) {
            t->SetText(additionalText + std::to_string(targetValue));
        }
    });
    if (engine::Transform* icon = _icon.Get()) {
        _sequence.Append(engine::tween::PunchScale(*icon, glm::vec3(kPunch), kPunchDuration, 1, 1.0f));
    }
    _sequence.SetLink(gameObject());
}

void SmoothedTextValue::OnDestroy() {
    _sequence.Kill();
}

}  // namespace Velto::Runeclash::UI
