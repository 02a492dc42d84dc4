#include "engine/ui/FeedbackPlayer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Time.h"

namespace engine::ui {

void FeedbackPlayer::CaptureOnce() {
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

void FeedbackPlayer::Initialization() {
    CaptureOnce();
    ApplyAll(0.0f);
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
    _gameElapsed = 0.0f;
    _realElapsed = 0.0f;
    _triggered.assign(_feedbacks.size(), false);
    ApplyAll(0.0f);
    for (std::size_t i = 0; i < _feedbacks.size(); ++i) {
        if (_feedbacks[i]->delay <= 0.0f) {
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

void FeedbackPlayer::Play() {
    CaptureOnce();
    _gameElapsed = 0.0f;
    _realElapsed = 0.0f;
    _completedLoops = 0;
    if (!isActiveAndEnabled()) {
        _playing = false;
        _triggered.assign(_feedbacks.size(), false);
        ApplyAll(1.0f);
        TriggerPending();
        return;
    }
    _playing = true;
    StartRun();
}

void FeedbackPlayer::PlayAt(const glm::vec3& worldPosition, float intensity) {
    if (CanPlay()) {
        for (const auto& feedback : _feedbacks) {
            feedback->PlayAt(worldPosition, intensity);
        }
        _advancing = true;
    }
    Play();
}

void FeedbackPlayer::Stop() {
    _playing = false;
}

void FeedbackPlayer::Restore() {
    _playing = false;
    for (const auto& feedback : _feedbacks) {
        feedback->Restore();
    }
}

float FeedbackPlayer::TotalDuration() const {
    float total = 0.0f;
    for (const auto& feedback : _feedbacks) {
        total = std::max(total, feedback->delay + std::max(feedback->duration, 0.0f));
    }
    return total;
}

void FeedbackPlayer::Update() {
    if (_advancing) {
        bool showing = false;
        for (const auto& feedback : _feedbacks) {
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
    for (std::size_t i = 0; i < _feedbacks.size(); ++i) {
        Feedback& feedback = *_feedbacks[i];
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
    ++_completedLoops;
    if (_loopCount == kLoopForever || _completedLoops < _loopCount) {
        StartRun();
        return;
    }
    _playing = false;
}

void FeedbackPlayer::OnDisable() {
    if (_playing) {
        _playing = false;
        ApplyAll(1.0f);
        TriggerPending();
    }
}

}  // namespace engine::ui
