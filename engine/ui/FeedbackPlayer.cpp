#include "engine/ui/FeedbackPlayer.h"

#include <algorithm>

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

void FeedbackPlayer::Play() {
    CaptureOnce();
    _gameElapsed = 0.0f;
    _realElapsed = 0.0f;
    if (!isActiveAndEnabled()) {
        _playing = false;
        ApplyAll(1.0f);
        return;
    }
    ApplyAll(0.0f);
    _playing = true;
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
    bool running = false;
    for (const auto& feedback : _feedbacks) {
        const float local = (feedback->realTime ? _realElapsed : _gameElapsed) - feedback->delay;
        if (local < 0.0f) {
            running = true;
            continue;
        }
        const float t = feedback->duration > 0.0f ? std::min(local / feedback->duration, 1.0f) : 1.0f;
        feedback->Apply(t);
        running = running || t < 1.0f;
    }
    _playing = running;
}

void FeedbackPlayer::OnDisable() {
    if (_playing) {
        _playing = false;
        ApplyAll(1.0f);
    }
}

}  // namespace engine::ui
