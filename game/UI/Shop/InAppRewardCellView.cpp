/*
 * Prepares one reward line at scale zero and then plays its pulse as a single tween sequence. Fill
 * must come before Animate, since it sets the start scale and the transparent flash that the
 * tweens begin from. Stop is the common way out: Fill, Clear, Animate and OnDestroy call it, so an
 * old sequence does not run on into a new state. Whoever waits on the line reads the flag that
 * Stop and the completion callback lower.
 */
#include "game/UI/Shop/InAppRewardCellView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velto::Runeclash::UI {

namespace {

void SetAlpha(engine::ui::Image* image, float alpha) {
    if (image != nullptr) {
        glm::vec4 color = image->color();
        color.a = alpha;
        image->SetColor(color);
    }
}

}  // namespace

void InAppRewardCellView::Fill(const std::string& icon, const std::string& count) {
    // A sequence still running would overwrite the zero scale set below.
    Stop();
    gameObject().SetActive(true);
    if (engine::ui::Image* image = _rewardIcon.Get()) {
        image->SetSprite(icon);
    }
    if (engine::ui::Text* text = _count.Get()) {
        text->SetText(count);
        text->gameObject().SetActive(!count.empty());
    }
    if (engine::ui::Image* flash = _whiteFill.Get()) {
        SetAlpha(flash, 0.0f);
        flash->gameObject().SetActive(false);
    }
    transform().SetLocalScale(glm::vec3(0.0f));
    _animatedAt = -1.0f;
    _landedAt = -1.0f;
}

void InAppRewardCellView::Clear() {
    Stop();
    gameObject().SetActive(false);
}

void InAppRewardCellView::Animate() {
    _isAnimated = true;
    engine::ui::Image* flash = _whiteFill.Get();
    if (flash != nullptr) {
        flash->gameObject().SetActive(true);
    }
    Stop();
    // Stop has just lowered the flag, so it is raised again for the new run.
    _isAnimated = true;
    _animatedAt = engine::Time::time();
    _landedAt = -1.0f;
    if (!isActiveAndEnabled()) {
        // A hidden line would never run its tweens: it lands at once.
        transform().SetLocalScale(glm::vec3(1.0f));
        SetAlpha(flash, 0.0f);
        _isAnimated = false;
        _landedAt = _animatedAt;
        return;
    }
    engine::Transform& t = transform();
    // With the default 0.1 seconds the scale goes from 0 to 1.2, 0.9 and 1 in three steps, 0.3
    // seconds in all; the flash is joined to the first two and takes 0.05 seconds each way.
    const float half = _duration * 0.5f;
    _sequence = engine::tween::CreateSequence();
    _sequence.Append(engine::tween::ScaleTo(t, _stepOne, _duration).SetEase(engine::tween::Ease::Linear));
    if (flash != nullptr) {
        _sequence.Join(engine::tween::FadeTo(*flash, _fadeValue, half).SetEase(engine::tween::Ease::Linear));
    }
    _sequence.Append(engine::tween::ScaleTo(t, _stepTwo, _duration).SetEase(engine::tween::Ease::Linear));
    if (flash != nullptr) {
        _sequence.Join(engine::tween::FadeTo(*flash, 0.0f, half).SetEase(engine::tween::Ease::Linear));
    }
    _sequence.Append(engine::tween::ScaleTo(t, 1.0f, _duration).SetEase(engine::tween::Ease::Linear));
    _sequence.SetEase(engine::tween::Ease::Linear);
    _sequence.SetLink(gameObject());
    _sequence.OnComplete([this] {
        _isAnimated = false;
        _landedAt = engine::Time::time();
    });
}

void InAppRewardCellView::Stop() {
    if (_sequence.IsActive()) {
        _sequence.Kill();
    }
    _isAnimated = false;
}

void InAppRewardCellView::OnDestroy() {
    Stop();
}

}  // namespace Velto::Runeclash::UI
