/*
 * Plays a list of tutorial steps in order over a dimmed screen, with a hole and an animated hand.
 * Show starts the fade-in, and Update drives the phases on through the steps and the fade-out to
 * idle. StepExecute sets up the hole, the panel and the hand and then runs the step, whose
 * callback leads to StepComplete, which starts the next step or the fade-out. NumberStep is the
 * place in the list, and _runningStep tells the current step's callback from a stale one.
 */
#include "game/CoreTutorial/TutorialManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/CoreTutorial/ClickStep.h"
#include "game/CoreTutorial/PayloadMask.h"

namespace CoreTutorial {
namespace {

// A longer array passes, since entries beyond the steps are not used; a shorter one would be
// indexed past its end by StepExecute or AnimatePointer.
void CheckLength(std::size_t length, std::size_t steps, const char* message) {
    if (length < steps) {
        throw std::invalid_argument(std::string(message) + std::to_string(length));
    }
}

}  // namespace

void TutorialManager::Awake() {
    SetDimming(0.0f);
    if (MaskItem* mask = _mask.Get()) {
        mask->SetActive(false);
    }
    if (engine::ui::CutoutMask* soft = _softMask.Get()) {
        soft->SetEnabled(false);
    }
    NumberStep = 0;
    const std::size_t steps = _tutorialStep.size();
    CheckLength(_isPointerActivated.size(), steps, "array isPointerActivated smaller than list of steps: ");
    CheckLength(_targetRotations.size(), steps, "array targetRotations smaller than list of steps: ");
    CheckLength(_startPositions.size(), steps, "array startPostions smaller than list of steps: ");
    CheckLength(_targetPositions.size(), steps, "array targetPositions smaller than list of steps: ");
}

void TutorialManager::Show() {
    // Refused when the list is finished or a run is under way. A fade-out may be cut short: the
    // dimming then restarts from 0 and the list goes on from NumberStep.
    if (NumberStep >= StepCount() || _phase == Phase::FadingIn || _phase == Phase::Steps) {
        return;
    }
    if (engine::ui::CutoutMask* soft = _softMask.Get()) {
        soft->SetEnabled(_isMaskEnable);
    }
    if (engine::ui::Image* panel = _imagePanel.Get()) {
        panel->gameObject().SetActive(true);
        // Touches go through while it fades in: the dimming takes them once a hole shows where to click.
        panel->SetRaycastTarget(false);
    }
    SetDimming(0.0f);
    _phase = Phase::FadingIn;
}

void TutorialManager::Update() {
    // Handled before the fades, so when the last step ends in this poll, the fade-out takes its
    // first bit off in the same frame.
    if (_phase == Phase::Steps) {
        FollowStep();
        if (TutorialStep* current = CurrentStep(); current != nullptr && current->IsRunning()) {
            current->Poll();
        }
    }
    const float step = _speedColor * engine::Time::unscaledDeltaTime();
    if (_phase == Phase::FadingIn) {
        // The minimum lands exactly on the limit, so the test below is sure to see it: with a step
        // of 0.04 and a limit of 0.7, 0.68 becomes 0.7, not 0.72.
        const float alpha = std::min(Dimming() + step, _alphaBackPanel);
        SetDimming(alpha);
        if (alpha >= _alphaBackPanel) {
            // Must come before StepExecute: a step that ends at once calls StepComplete, which
            // ignores calls in any other phase.
            _phase = Phase::Steps;
            StepExecute();
        }
    } else if (_phase == Phase::FadingOut) {
        const float alpha = std::max(Dimming() - step, 0.0f);
        SetDimming(alpha);
        if (alpha <= 0.0f) {
            _phase = Phase::Idle;
            if (engine::ui::CutoutMask* soft = _softMask.Get()) {
                soft->SetEnabled(false);
            }
            if (engine::ui::Image* panel = _imagePanel.Get()) {
                panel->SetRaycastTarget(false);
            }
            // The hand's sequence loops without end and hiding the hand does not stop it, so it is
            // killed here.
            _sequence.Kill();
        }
    }
}

void TutorialManager::StepExecute() {
    TutorialStep* step = CurrentStep();
    const int index = NumberStep;
    // Set before the step runs, since its callback may come from inside Run and is compared with
    // this number.
    _runningStep = index;
    if (_isMaskEnable && step != nullptr) {
        if (MaskItem* mask = _mask.Get()) {
            if (const auto payload = std::dynamic_pointer_cast<PayloadMask>(step->Payload())) {
                if (!payload->SpriteMask.empty()) {
                    mask->SetSprite(payload->SpriteMask);
                }
                // This is the squared length, so a size counts as given when it is longer than
                // about 0.00001; a zero size leaves the hole as it was.
                if (glm::dot(payload->Size, payload->Size) > 1e-10f) {
                    mask->SetSize(payload->Size);
                }
            }
            mask->SetPosition(PlaceOf(*step).position());
            mask->SetActive(true);
        }
    }
    if (engine::ui::Image* panel = _imagePanel.Get()) {
        // Without a hole the dimming only darkens: it would otherwise take the step's own click.
        panel->SetRaycastTarget(_isMaskEnable);
    }
    if (_isPointerEnable && _isPointerActivated[static_cast<std::size_t>(index)]) {
        AnimatePointer();
    }
    if (step == nullptr) {
        // A step removed from the scene: nothing can complete it, so it ends here.
        StepComplete();
        // StepComplete may already have set up the next step, so nothing after it may touch the
        // shared state.
        return;
    }
    // Last: a step that ends at once (its button missing) moves on from a runner already set up.
    step->Run([this, index] {
        // A callback that comes late is dropped: once step 2 runs, the 1 captured by the step
        // before no longer matches, and after FadeOutNow the value is -1.
        if (index == _runningStep) {
            StepComplete();
        }
    });
}

const engine::Transform& TutorialManager::PlaceOf(const TutorialStep& step) {
    return step.UiRect.Get() != nullptr ? step.UiRect->transform() : step.transform();
}

void TutorialManager::FollowStep() {
    TutorialStep* step = CurrentStep();
    MaskItem* mask = _mask.Get();
    if (_isMaskEnable && step != nullptr && mask != nullptr) {
        // Read again on each update during the steps, so the hole stays on a target that moves.
        mask->SetPosition(PlaceOf(*step).position());
        // A hole fitted to its button keeps its size too: a screen's entry grows the button after the step
        // has started.
        if (const auto* click = dynamic_cast<const ClickStep*>(step); click != nullptr && click->Fitted()) {
            mask->SetSize(click->FittedSize());
        }
    }
}

// Builds the hand's loop from four parts of _duration each: move to the target while appearing,
// scale to _scale while turning, scale back to 1 while turning the other way, and return while
// vanishing. With a _duration of 0.5 one pass takes 2 seconds, and Yoyo plays the next one
// backwards.
void TutorialManager::AnimatePointer() {
    engine::ui::Image* pointer = _pointer.Get();
    const std::size_t i = static_cast<std::size_t>(NumberStep);
    engine::Transform* start = _startPositions[i].Get();
    engine::Transform* target = _targetPositions[i].Get();
    if (pointer == nullptr || start == nullptr || target == nullptr) {
        return;
    }
    engine::Transform& hand = pointer->transform();
    pointer->gameObject().SetActive(true);
    const glm::vec3 from = start->position();
    const glm::vec3 to = target->position();
    const glm::vec3 angles = _targetRotations[i];
    hand.SetPosition(from);
    hand.SetLocalEulerAngles(angles);
    hand.SetLocalScale(glm::vec3(1.0f));
    pointer->SetColor(_fade);
    // An earlier step's sequence may still be looping, and two at once would both drive the same
    // hand.
    _sequence.Kill();
    namespace tw = engine::tween;
    _sequence = tw::CreateSequence();
    _sequence.Append(tw::MoveTo(hand, to, _duration)).Join(tw::FadeTo(*pointer, 1.0f, _duration));
    _sequence.Append(tw::ScaleTo(hand, _scale, _duration))
        .Join(tw::LocalRotateTo(hand, angles + _rotation, _duration));
    // Both turns are measured from the authored angles: with 30 degrees authored and a _rotation
    // of 10, the hand turns to 40 and then to 20.
    _sequence.Append(tw::ScaleTo(hand, glm::vec3(1.0f), _duration))
        .Join(tw::LocalRotateTo(hand, angles - _rotation, _duration));
    _sequence.Append(tw::MoveTo(hand, from, _duration)).Join(tw::FadeTo(*pointer, 0.0f, _duration));
    _sequence.SetLoops(-1, tw::LoopType::Yoyo)
        .SetEase(tw::Ease::Linear)
        .SetUpdate(true)
        .SetDelay(_delayStart)
        .SetLink(gameObject());
}

void TutorialManager::StepComplete() {
    if (_phase != Phase::Steps) {
        return;
    }
    HideHoleAndHand();
    _runningStep = -1;
    ++NumberStep;
    if (NumberStep < StepCount()) {
        // Steps that end at once are worked through by nested calls, so several may pass before
        // this returns.
        StepExecute();
        return;
    }
    BeginFadeOut();
}

// During the fade-in no step has run yet, so there is nothing to stop and the fade simply turns
// round. NumberStep is left alone, so a later Show begins with the interrupted step.
void TutorialManager::FadeOutNow() {
    if (_phase == Phase::Idle || _phase == Phase::FadingOut) {
        return;
    }
    if (_phase == Phase::Steps) {
        if (auto* click = dynamic_cast<ClickStep*>(CurrentStep())) {
            // Stops listening without completing: the callback below is no longer the current step's.
            _runningStep = -1;
            // Stop calls the callback straight away while the phase is still Steps, so
            // StepComplete's own check would let it through and advance the list; only the -1 set
            // above prevents that.
            click->Stop();
        }
    }
    _runningStep = -1;
    HideHoleAndHand();
    BeginFadeOut();
}

void TutorialManager::BeginFadeOut() {
    if (engine::ui::Image* panel = _imagePanel.Get()) {
        // Switched off at the start of the fade-out, so the panel takes no touches while it is
        // still visible.
        panel->SetRaycastTarget(false);
    }
    _phase = Phase::FadingOut;
}

void TutorialManager::HideHoleAndHand() {
    if (MaskItem* mask = _mask.Get()) {
        mask->SetActive(false);
    }
    if (engine::ui::Image* pointer = _pointer.Get()) {
        pointer->gameObject().SetActive(false);
    }
}

// Null stands both for a number outside the list and for a step whose object is gone, so callers
// check the result in either case.
TutorialStep* TutorialManager::CurrentStep() const {
    return NumberStep >= 0 && NumberStep < StepCount()
               ? _tutorialStep[static_cast<std::size_t>(NumberStep)].Get()
               : nullptr;
}

// Checking against the number of steps also covers the position arrays, which Awake requires to be
// at least that long.
void TutorialManager::CheckIndex(int index, const char* what) const {
    if (index < 0 || index >= StepCount()) {
        throw std::out_of_range(std::string("TutorialManager::") + what + ": no step " +
                                std::to_string(index) + " in a list of " + std::to_string(StepCount()));
    }
}

void TutorialManager::SetClickStep(int index, ClickStep* step) {
    CheckIndex(index, "SetClickStep");
    _tutorialStep[static_cast<std::size_t>(index)] = step;
}

void TutorialManager::SetStartPosition(int index, engine::Transform* transform) {
    CheckIndex(index, "SetStartPosition");
    _startPositions[static_cast<std::size_t>(index)] = transform;
}

void TutorialManager::SetTargetPosition(int index, engine::Transform* transform) {
    CheckIndex(index, "SetTargetPosition");
    _targetPositions[static_cast<std::size_t>(index)] = transform;
}

void TutorialManager::SetDimming(float alpha) {
    if (engine::ui::Image* panel = _imagePanel.Get()) {
        // The whole colour is read and written back so that only the alpha changes.
        glm::vec4 color = panel->color();
        color.a = alpha;
        panel->SetColor(color);
    }
}

// The fades keep their progress in the panel's alpha, so each frame goes on from what is on
// screen.
float TutorialManager::Dimming() const {
    const engine::ui::Image* panel = _imagePanel.Get();
    return panel != nullptr ? panel->color().a : 0.0f;
}

void TutorialManager::OnDestroy() {
    _sequence.Kill();
    // With the phase idle, StepComplete drops a callback that still arrives.
    _phase = Phase::Idle;
}

}  // namespace CoreTutorial
