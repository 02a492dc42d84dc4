#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Feedback.h"

namespace engine::ui {

// Plays an ordered list of timed feedbacks (fades, scales) together, each after its own delay and on its own
// clock (game or real time). It moves in Update, so an inactive player costs nothing per frame.
//
//     auto& player = object.AddComponent<FeedbackPlayer>();
//     auto& fade = player.Add(std::make_unique<CanvasGroupFeedback>(&group));
//     fade.RemapZero = 0.0f; fade.RemapOne = 1.0f;  // a fade in
//     player.Initialization();                      // start values now (alpha 0)
//     player.Play();                                // ... IsPlaying() until every feedback has ended
//
// - Initialization (Prepare) remembers each target's value the first time it runs (what Restore puts back)
//   and writes every feedback's start value (t = 0).
// - Play starts again from the start: every feedback is written at t = 0 (delayed ones too), then moves from
//   the next Update. A player that cannot run (its object inactive, or the component disabled) jumps every
//   feedback to its end at once and is not playing; being disabled while playing does the same, so a wait
//   for !IsPlaying() always ends.
// - Stop leaves the targets where they are; Restore puts back the remembered values and stops.
// - Loops: with a loop count of n the play runs n times in a row (each run starts again from t = 0 the frame
//   the last one ends); a count of kLoopForever runs until Stop, Restore or the player is disabled.
// - Each feedback is triggered (Feedback::Trigger) once per run when its delay has passed; an event feedback
//   acts then.
// - Holds (HoldFeedback entries) cut the list into stages, each timed from its own start: Play runs the first
//   stage and stops at the first hold (IsHeld, and not playing); each Resume runs the next stage to the next
//   hold or the end. A stage's feedbacks are written at t = 0 when their stage starts, not before. Jumping to
//   the end (a player that cannot run, or disabled while playing or held) runs every stage still to come.
// - Completed is raised once a play has run to its end (its last loop's last stage), or jumped there; not on
//   Stop or Restore.
// - PlayAt(position, intensity) starts what shows at a place (a FloatingTextFeedback spawns a text there),
//   then plays; nothing is spawned when the player cannot run (CanPlay). What was spawned moves on in game
//   or real time after the play itself has ended.
class FeedbackPlayer final : public engine::Component {
public:
    template <class T>
    T& Add(std::unique_ptr<T> feedback) {
        T& added = *feedback;
        _feedbacks.push_back(std::move(feedback));
        return added;
    }
    const std::vector<std::unique_ptr<Feedback>>& Feedbacks() const { return _feedbacks; }
    // The feedbacks of one kind, in order.
    template <class T>
    std::vector<T*> FeedbacksOf() const {
        std::vector<T*> found;
        for (const auto& feedback : _feedbacks) {
            if (auto* typed = dynamic_cast<T*>(feedback.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

    static constexpr int kLoopForever = -1;

    int loopCount() const { return _loopCount; }
    // 1 (the default) plays once; kLoopForever repeats until stopped. Throws std::invalid_argument for 0 or
    // another negative count.
    void SetLoopCount(int count);
    // The runs finished in the current (or last) play.
    int CompletedLoops() const { return _completedLoops; }

    void Initialization();
    void Play();
    void PlayAt(const glm::vec3& worldPosition, float intensity = 1.0f);
    // Whether a play would run (object active, component enabled).
    bool CanPlay() const { return isActiveAndEnabled(); }
    void Stop();
    void Restore();
    bool IsPlaying() const { return _playing; }
    // Stopped at a hold, waiting for Resume.
    bool IsHeld() const { return _held; }
    // Runs the stage after the hold; false (nothing changes) when not held. A player that cannot run jumps
    // to the end.
    bool Resume();
    // The stage running or held after (0 for the first).
    int Stage() const { return _stage; }
    int StageCount() const;
    engine::Event<>& Completed() { return _completed; }

    // The first feedback with that label, of kind T; nullptr when none.
    template <class T = Feedback>
    T* Find(const std::string& label) const {
        for (const auto& feedback : _feedbacks) {
            if (feedback->label == label) {
                if (auto* typed = dynamic_cast<T*>(feedback.get())) {
                    return typed;
                }
            }
        }
        return nullptr;
    }
    // Per stage, the delay plus duration of its longest feedback; summed over the stages.
    float TotalDuration() const;

    void Update() override;
    void OnDisable() override;

private:
    void CaptureOnce();
    void ApplyAll(float t);
    void StartRun();
    void StartStage(int stage);
    // The stage of each feedback (holds belong to the stage they end).
    int StageOf(std::size_t index) const;
    bool IsHold(std::size_t index) const;
    // Every stage from the current one on written at its end, every pending trigger run; Completed raised.
    void JumpToEnd();
    // Triggers every feedback not triggered in this run yet.
    void TriggerPending();

    std::vector<std::unique_ptr<Feedback>> _feedbacks;
    bool _playing = false;
    bool _held = false;
    int _stage = 0;
    engine::Event<> _completed;
    bool _captured = false;
    bool _advancing = false;
    float _gameElapsed = 0.0f;
    float _realElapsed = 0.0f;
    int _loopCount = 1;
    int _completedLoops = 0;
    std::vector<bool> _triggered;
};

}  // namespace engine::ui
