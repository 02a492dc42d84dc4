#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Image.h"
#include "game/CoreTutorial/ClickStep.h"
#include "game/CoreTutorial/MaskItem.h"
#include "game/CoreTutorial/TutorialStep.h"

namespace CoreTutorial {

// A tutorial runner: dims the screen, cuts a hole over the current step's control, points a hand at it and
// goes to the next step when the step reports itself complete; after the last it fades the dimming out.
// Fades and the hand run in real (unscaled) time. While a step shows its hole, the dimming takes every touch
// outside it; fading in or out, or with the masking layer off (it only darkens then), it takes none. The hole
// follows its control each frame. A runner runs its list once.
class TutorialManager final : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<TutorialStep>> _tutorialStep;
    bool _isMaskEnable = true;
    engine::Ref<MaskItem> _mask;
    engine::Ref<engine::ui::CutoutMask> _softMask;  // the masking layer: the dimming's cutout
    engine::Ref<engine::ui::Image> _imagePanel;     // the dimming
    float _alphaBackPanel = 0.5f;                   // 0 to 1
    float _speedColor = 10.0f;                      // opacity per real second, 1 to 100
    bool _isPointerEnable = true;
    engine::Ref<engine::ui::Image> _pointer;  // the hand
    glm::vec3 _scale{0.8f, 0.8f, 0.8f};
    glm::vec3 _rotation{0.0f, 0.0f, 15.0f};
    std::vector<engine::Ref<engine::Transform>> _startPositions;
    std::vector<engine::Ref<engine::Transform>> _targetPositions;
    std::vector<glm::vec3> _targetRotations;
    std::vector<bool> _isPointerActivated;
    float _duration = 3.0f;
    float _delayStart = 0.25f;
    glm::vec4 _fade{1.0f, 1.0f, 1.0f, 0.0f};

    // The index of the current step; never set back.
    int NumberStep = 0;

    // Starts the tutorial when steps remain; otherwise nothing.
    void Show();
    // Replace step `index` (or its hand's start or target) before Show. Throws std::out_of_range for an
    // index outside the list of steps.
    void SetClickStep(int index, ClickStep* step);
    void SetStartPosition(int index, engine::Transform* transform);
    void SetTargetPosition(int index, engine::Transform* transform);
    // Given to each step as its callback; a call from a step that is no longer current does nothing.
    void StepComplete();
    // Ends a runner still showing (a tutorial's last action): the current step stops listening, the hole
    // and the hand go, and the dimming fades out. Idle or already fading out: nothing.
    void FadeOutNow();

    bool IsShowing() const { return _phase != Phase::Idle; }
    bool IsFadingIn() const { return _phase == Phase::FadingIn; }
    bool IsFadingOut() const { return _phase == Phase::FadingOut; }
    int StepCount() const { return static_cast<int>(_tutorialStep.size()); }
    TutorialStep* CurrentStep() const;
    const engine::tween::Sequence& HandSequence() const { return _sequence; }

    // Throws std::invalid_argument when an authored per-step array is shorter than the list of steps.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Phase { Idle, FadingIn, Steps, FadingOut };

    void StepExecute();
    // The hole stays over the step's control while it moves (a screen sliding in, a list laid out), and keeps
    // the size of a control it is fitted to while that grows.
    void FollowStep();
    static const engine::Transform& PlaceOf(const TutorialStep& step);
    void AnimatePointer();
    void HideHoleAndHand();
    void BeginFadeOut();
    void SetDimming(float alpha);
    float Dimming() const;
    void CheckIndex(int index, const char* what) const;

    Phase _phase = Phase::Idle;
    engine::tween::Sequence _sequence;
    int _runningStep = -1;
};

}  // namespace CoreTutorial
