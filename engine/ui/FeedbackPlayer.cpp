/*
 * Plays a list of feedbacks in stages divided by holds: those of one stage run side by side, on
 * clocks that restart with the stage. Play begins a run and Update moves it; when a stage is done,
 * the player waits at its hold for Resume, starts the next loop or raises the completed event.
 * JumpToEnd finishes everything at once when the player is not active.
 */
#include "engine/ui/FeedbackPlayer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Time.h"

namespace engine::ui {

void FeedbackPlayer::CaptureOnce() {
    // Only the first call captures, so a Play in the middle of another does not take a half-moved
    // value for the original.
    if (_captured) {
        return;
    }
    _captured = true;
    for (const auto& feedback : _feedbacks) {
        feedback->Capture();
    }
}

void FeedbackPlayer::ApplyAll(float t) {
    for (const auto& feedback : _feedbacks) {
        feedback->Apply(t);
    }
}

bool FeedbackPlayer::IsHold(std::size_t index) const {
    const Feedback* feedback = _feedbacks[index].get();
    return feedback != nullptr && feedback->IsHold();
}

// The stage is the number of holds before the index, so a hold belongs to the stage it ends. In
// [A, B, hold, C], A, B and the hold are in stage 0 and C is in stage 1.
int FeedbackPlayer::StageOf(std::size_t index) const {
    int stage = 0;
    for (std::size_t i = 0; i < index; ++i) {
        stage += IsHold(i) ? 1 : 0;
    }
    return stage;
}

int FeedbackPlayer::StageCount() const {
    int count = 1;
    for (std::size_t i = 0; i < _feedbacks.size(); ++i) {
        count += IsHold(i) ? 1 : 0;
    }
    return count;
}

void FeedbackPlayer::Initialization() {
    CaptureOnce();
    for (std::size_t i = 0; i < _feedbacks.size(); ++i) {
        // Later stages are left out: one may write the same target, and its start value would then
        // cover that of the first stage.
        if (StageOf(i) == 0) {
            _feedbacks[i]->Apply(0.0f);
        }
    }
}

void FeedbackPlayer::SetLoopCount(int count) {
    if (count == 0 || count < kLoopForever) {
        throw std::invalid_argument(
            "A feedback player's loop count must be 1 or more, or kLoopForever; not " +
            std::to_string(count));
    }
    _loopCount = count;
}

void FeedbackPlayer::StartRun() {
    // Cleared once per run and not per stage, so each loop triggers its feedbacks again but Resume
    // does not repeat earlier ones.
    _triggered.assign(_feedbacks.size(), false);
    StartStage(0);
}

void FeedbackPlayer::StartStage(int stage) {
    _stage = stage;
    _gameElapsed = 0.0f;
    _realElapsed = 0.0f;
    _triggered.resize(_feedbacks.size(), false);
    // All start values are written before the first trigger, so a bound function finds the whole
    // stage at its start.
    for (std::size_t i = 0; i < _feedbacks.size(); ++i) {
        if (StageOf(i) == stage && !IsHold(i)) {
            _feedbacks[i]->Apply(0.0f);
        }
    }
    for (std::size_t i = 0; i < _feedbacks.size(); ++i) {
        if (StageOf(i) == stage && !IsHold(i) && _feedbacks[i]->delay <= 0.0f) {
            // Marked before the call, so a function that throws is not called again in this run.
            _triggered[i] = true;
            _feedbacks[i]->Trigger();
        }
    }
}

void FeedbackPlayer::TriggerPending() {
    _triggered.resize(_feedbacks.size(), false);
    for (std::size_t i = 0; i < _feedbacks.size(); ++i) {
        if (!_triggered[i]) {
            _triggered[i] = true;
            _feedbacks[i]->Trigger();
        }
    }
}

void FeedbackPlayer::JumpToEnd() {
    // Both flags go down first: if a trigger below disables this player, OnDisable then finds
    // nothing to finish and does not jump again.
    _playing = false;
    _held = false;
    _triggered.resize(_feedbacks.size(), false);
    for (std::size_t i = 0; i < _feedbacks.size(); ++i) {
        // Stages already played are left alone. With _stage 1 in [A, hold, B, hold, C], only B and
        // C are written and triggered, along with the second hold.
        if (StageOf(i) >= _stage) {
            _feedbacks[i]->Apply(1.0f);
        }
    }
    for (std::size_t i = 0; i < _feedbacks.size(); ++i) {
        if (StageOf(i) >= _stage && !_triggered[i]) {
            _triggered[i] = true;
            _feedbacks[i]->Trigger();
        }
    }
    _stage = StageCount() - 1;
    _completed.Invoke();
}

void FeedbackPlayer::Play() {
    CaptureOnce();
    _completedLoops = 0;
    _held = false;
    if (!isActiveAndEnabled()) {
        // Fresh flags and stage 0 make the jump cover the whole list, even after an earlier run
        // that ended in the last stage.
        _triggered.assign(_feedbacks.size(), false);
        _stage = 0;
        JumpToEnd();
        return;
    }
    _playing = true;
    StartRun();
}

bool FeedbackPlayer::Resume() {
    if (!_held) {
        return false;
    }
    _held = false;
    if (!isActiveAndEnabled()) {
        // The held stage has already run to its end, so the jump starts with the one after it.
        ++_stage;
        JumpToEnd();
        return true;
    }
    _playing = true;
    // After a hold at the very end of the list this stage is empty, and the next Update completes
    // the run.
    StartStage(_stage + 1);
    return true;
}

void FeedbackPlayer::PlayAt(const glm::vec3& worldPosition, float intensity) {
    if (CanPlay()) {
        for (const auto& feedback : _feedbacks) {
            feedback->PlayAt(worldPosition, intensity);
        }
        // Kept apart from _playing, so what PlayAt started goes on moving after the play ends or
        // is stopped.
        _advancing = true;
    }
    Play();
}

void FeedbackPlayer::Stop() {
    _playing = false;
    _held = false;
}

void FeedbackPlayer::Restore() {
    _playing = false;
    _held = false;
    for (const auto& feedback : _feedbacks) {
        feedback->Restore();
    }
}

float FeedbackPlayer::TotalDuration() const {
    std::vector<float> stages(static_cast<std::size_t>(StageCount()), 0.0f);
    for (std::size_t i = 0; i < _feedbacks.size(); ++i) {
        const Feedback& feedback = *_feedbacks[i];
        float& stage = stages[static_cast<std::size_t>(StageOf(i))];
        // Side by side, 0.5 s without delay and 0.4 s after a delay of 0.3 make a stage of 0.7.
        // The stages are then added up for a single run; time spent waiting at a hold is not
        // included.
        stage = std::max(stage, feedback.delay + std::max(feedback.duration, 0.0f));
    }
    float total = 0.0f;
    for (const float stage : stages) {
        total += stage;
    }
    return total;
}

void FeedbackPlayer::Update() {
    if (_advancing) {
        bool showing = false;
        for (const auto& feedback : _feedbacks) {
            // Advance stands before `|| showing` so that it is called for each feedback; the other
            // way round, the first one still showing would keep the rest from moving.
            showing =
                feedback->Advance(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()) || showing;
        }
        _advancing = showing;
    }
    if (!_playing) {
        return;
    }
    _gameElapsed += engine::Time::deltaTime();
    _realElapsed += engine::Time::unscaledDeltaTime();
    _triggered.resize(_feedbacks.size(), false);
    bool running = false;
    // The list's size stands for "no hold ends this stage".
    std::size_t holdAt = _feedbacks.size();
    int stage = 0;
    for (std::size_t i = 0; i < _feedbacks.size(); ++i) {
        if (IsHold(i)) {
            if (stage == _stage) {
                holdAt = i;
                break;
            }
            ++stage;
            continue;
        }
        if (stage != _stage) {
            continue;
        }
        Feedback& feedback = *_feedbacks[i];
        // With a delay of 0.2 and a duration of 0.5, an elapsed 0.45 gives a local time of 0.25
        // and a progress of 0.5.
        const float local = (feedback.realTime ? _realElapsed : _gameElapsed) - feedback.delay;
        if (local < 0.0f) {
            running = true;
            continue;
        }
        if (!_triggered[i]) {
            _triggered[i] = true;
            feedback.Trigger();
        }
        const float t = feedback.duration > 0.0f ? std::min(local / feedback.duration, 1.0f) : 1.0f;
        feedback.Apply(t);
        running = running || t < 1.0f;
    }
    if (running || !_playing) {
        return;  // still running, or stopped by a feedback's own call
    }
    if (holdAt < _feedbacks.size()) {
        // Marked as done, so a jump made while held does not trigger the hold.
        _triggered[holdAt] = true;
        _playing = false;
        _held = true;
        return;
    }
    ++_completedLoops;
    if (_loopCount == kLoopForever || _completedLoops < _loopCount) {
        StartRun();
        return;
    }
    // Cleared before the event, so a listener may call Play again and the new run stays on.
    _playing = false;
    _completed.Invoke();
}

void FeedbackPlayer::OnDisable() {
    // A held player is finished too, since its later stages have not been written yet.
    if (_playing || _held) {
        JumpToEnd();
    }
}

}  // namespace engine::ui
