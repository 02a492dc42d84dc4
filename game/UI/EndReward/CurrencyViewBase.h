#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Velto::Runeclash::UI {

// A counter that the end reward's tokens fly to. The kinds decide what each step shows; the base does
// nothing.
class CurrencyViewBase : public engine::Component {
public:
    // Where the tokens fly to; none while the counter has no icon.
    virtual engine::Transform* IconTransform() const = 0;
    virtual void Show() {}
    virtual void Hide() {}
    // Shows the current amount.
    virtual void UpdateInfo() {}
    // A token carrying count has arrived.
    virtual void OnExpObjectReached(int count) = 0;
    // Shows the amount as it was before this round's rewards.
    virtual void StepBack() {}

protected:
    // Scale 0 to 1 with an out-back ease, in real time.
    void ScaleIn(float duration);
    // Scale 1 to 0 with an in-back ease, in real time; then the object is switched off.
    void ScaleOut(float duration);
    // The arrival's pop: the icon at 1.4 times its size, back to 1 in 0.2 s.
    static void Pop(engine::Transform* icon);
    // The arrival's sound (ReceiveExp1 on the effects group, volume 1) and light haptic.
    static void PlayArrival(const std::string& clip);
};

}  // namespace Velto::Runeclash::UI
