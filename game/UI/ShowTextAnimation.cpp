/*
 * Runs a banner as one coroutine whose phases are awaited in turn. PlayAnimation stores the string
 * and starts Run, which moves the line and the icon through tweens and the text through a clock
 * advanced once a frame, _time, that RevealCharacters turns into character alphas. OnDestroy
 * cancels the shared source, and a cancellation thrown in any phase lands in the catch at the end
 * of Run.
 */
#include "game/UI/ShowTextAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velto::Runeclash::UI {

void ShowTextAnimation::Awake() {
    _text = GetComponent<engine::ui::Text>();
}

void ShowTextAnimation::OnDestroy() {
    _cts.Cancel();
}

// Run reads _tempText only once the line and the icon are in, so a second call made before that
// also changes what the first run shows.
void ShowTextAnimation::PlayAnimation(std::string text, std::function<void()> callback) {
    _tempText = std::move(text);
    // Covers a call that comes before Awake has looked the text up.
    if (!_text) {
        _text = GetComponent<engine::ui::Text>();
    }
    // Both the component's own source and the object's destruction end the run.
    Run(_cts.Token()).Forget();
    // Callbacks belong to the component, not to one run: of two overlapping runs, the first to
    // finish raises and clears those registered for both.
    if (callback) {
        OnEndShow.Add(std::move(callback));
    }
}

void ShowTextAnimation::SetTextAlpha(float alpha) {
    if (engine::ui::Text* text = _text.Get()) {
        glm::vec4 color = text->color();
        color.a = alpha;
        text->SetColor(color);
    }
}

engine::async::Task<> ShowTextAnimation::LineScale(float from, float to,
                                                   engine::async::CancellationToken token) {
    engine::Transform* line = _linePanel.Get();
    if (line == nullptr) {
        co_return;
    }
    // The tween calls setX on later updates, so the lambda looks the transform up through a Ref
    // each time instead of keeping the raw pointer.
    const engine::Ref<engine::Transform> lineRef(line);
    const auto setX = [lineRef](float x) {
        if (engine::Transform* target = lineRef.Get()) {
            glm::vec3 scale = target->localScale();
            scale.x = x;
            target->SetLocalScale(scale);
        }
    };
    // Applies the start width at once instead of leaving the old one until the tween's first
    // update.
    setX(from);
    engine::tween::Tween tween = engine::tween::ValueTo(from, to, kLineTime, setX);
    tween.SetLink(gameObject()).SetUpdate(_unscaledTime);
    engine::async::Task<> done = tween.AsTask();
    co_await done;
    // The tween is not given the token, so a cancellation is noticed only here, after the wait.
    // The token is a parameter kept by the coroutine, so this check needs nothing from the
    // component.
    token.ThrowIfCancellationRequested();
}

engine::async::Task<> ShowTextAnimation::IconFade(float from, float to,
                                                  engine::async::CancellationToken token) {
    engine::ui::Image* icon = _iconPanel.Get();
    if (icon == nullptr) {
        co_return;
    }
    glm::vec4 color = icon->color();
    color.a = from;
    icon->SetColor(color);
    engine::tween::Tween tween = engine::tween::FadeTo(*icon, to, kIconTime);
    tween.SetLink(gameObject()).SetUpdate(_unscaledTime);
    engine::async::Task<> done = tween.AsTask();
    co_await done;
    token.ThrowIfCancellationRequested();
}

// Character i starts at _delayBetweenCharacter * i and takes _characterTime. With the defaults at
// _time 0.1, character 0 is done and skipped, character 1 has offset 0.06 and takes the curve at
// 0.6, character 2 takes it at 0.2, and character 3 is still held at the curve's start.
void ShowTextAnimation::RevealCharacters() {
    engine::ui::Text* text = _text.Get();
    if (text == nullptr) {
        return;
    }
    text->ForceMeshUpdate();
    const engine::ui::TextInfo& info = text->textInfo();
    // Keeps the division below valid when _characterTime is 0.
    const float span = std::max(_characterTime, 1e-6f);
    for (int i = 0; i < info.characterCount(); ++i) {
        // An invisible character is skipped but keeps its place in the timing: character 5 starts
        // at 0.2 s whether or not character 4 is drawn.
        if (!info.characters[static_cast<std::size_t>(i)].isVisible) {
            continue;
        }
        const float offset = std::clamp(_time - _delayBetweenCharacter * static_cast<float>(i), 0.0f, span);
        if (offset < span) {
            text->SetCharacterAlpha(i, std::clamp(_alpha.Evaluate(offset / span), 0.0f, 1.0f));
        }
    }
}

engine::async::Task<> ShowTextAnimation::Run(engine::async::CancellationToken token) {
    // The coroutine can outlive the component, so the handle and the destruction token are taken
    // here, while the object surely exists. The later checks of self guard the members, the run
    // counter included.
    const engine::Ref<ShowTextAnimation> self(this);
    const engine::async::CancellationToken destroyed = engine::async::GetCancellationTokenOnDestroy(*this);
    ++_runs;
    try {
        if (engine::ui::Text* text = _text.Get()) {
            // Empties the label so that the previous string does not show while the line and the
            // icon come in.
            text->SetText("");
        }
        _time = 0.0f;
        SetTextAlpha(1.0f);

        engine::async::Task<> grow = LineScale(0.0f, 1.0f, token);
        co_await grow;
        engine::async::Task<> iconIn = IconFade(0.0f, 1.0f, token);
        co_await iconIn;
        if (!self) {
            co_return;
        }
        if (engine::ui::Text* text = _text.Get()) {
            text->SetText(_tempText);
        }

        const auto characterCount = [this] {
            engine::ui::Text* text = _text.Get();
            return text != nullptr ? static_cast<float>(text->textInfo().characterCount()) : 0.0f;
        };
        // Ends one character delay after the last character is complete: five characters with the
        // defaults finish at 0.26 s, and the loop leaves at 0.3 s.
        while (_time - _delayBetweenCharacter * characterCount() < _characterTime) {
            RevealCharacters();
            _time += engine::Time::deltaTime();
            engine::async::Task<> frame = engine::async::NextFrame(destroyed);
            co_await frame;
            token.ThrowIfCancellationRequested();
        }

        engine::async::Task<> hold = engine::async::Delay(
            kHoldTime,
            _unscaledTime ? engine::async::DelayType::RealTime : engine::async::DelayType::GameTime,
            destroyed);
        co_await hold;
        token.ThrowIfCancellationRequested();

        _currentFadeTime = 0.0f;
        while (_currentFadeTime < _fadeTime) {
            // The clock advances before the alpha is set, so the last pass reaches _fadeTime and
            // writes exactly 0. After 0.2 s of a 0.5 s fade the alpha is 0.6.
            _currentFadeTime += engine::Time::deltaTime();
            SetTextAlpha(1.0f - std::min(1.0f, _fadeTime > 0.0f ? _currentFadeTime / _fadeTime : 1.0f));
            engine::async::Task<> frame = engine::async::NextFrame(destroyed);
            co_await frame;
            token.ThrowIfCancellationRequested();
        }

        engine::async::Task<> iconOut = IconFade(1.0f, 0.0f, token);
        co_await iconOut;
        engine::async::Task<> shrink = LineScale(1.0f, 0.0f, token);
        co_await shrink;
        if (!self) {
            co_return;
        }
        // Counted down before the event, so a handler that reads RunsInProgress no longer sees
        // this run.
        --_runs;
        OnEndShow.Invoke();
        OnEndShow.Clear();
    } catch (const engine::async::OperationCanceledException&) {
        // Destroyed, or its object went: the run stops where it is.
        if (self) {
            --_runs;
        }
    }
}

}  // namespace Velto::Runeclash::UI
