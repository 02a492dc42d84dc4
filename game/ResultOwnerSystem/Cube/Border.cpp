/*
 * Runs one die face: takes in its result, works out its side from where it sits around the root,
 * and animates a changed count. SetRoot must come before DetectFace, which does nothing without a
 * root. Animate starts two independent parts: a tween that moves the text scale and a task that
 * changes the text and its colour.
 */
#include "game/ResultOwnerSystem/Cube/Border.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace ResultOwnerSystem {

namespace {

// For unit vectors, a dot product above 0.99 means within about 8 degrees of the axis.
constexpr float kAxisThreshold = 0.99f;
constexpr float kZeroLength = 1e-5f;
constexpr glm::vec4 kHighlight{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void Border::SetItemProperties(const ResultProperties& properties) {
    if (!_itemProperties) {
        _itemProperties = std::make_shared<ResultProperties>();
    }
    // The shared object is filled in place, not replaced, so whoever holds ItemProperties still
    // has the one this face uses.
    _itemProperties->Init(properties.UnitId(), properties.Count(), properties.UnitPrefab(),
                          properties.Stats());
    // Animate acts only once the shared result's count has moved away from this value.
    _currentCount = properties.Count();
}

void Border::DetectFace() {
    if (_root == nullptr) {
        return;
    }
    glm::vec3 d = transform().position() - _root->position();
    const float length = glm::length(d);
    // An offset of (0, 0.5, 0) becomes (0, 1, 0) and matches up. One of (0.5, 0.5, 0) gives about
    // 0.707 for both up and right, so no branch is taken. The zero vector matches nothing either.
    d = length <= kZeroLength ? glm::vec3(0.0f) : d / length;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 right(1.0f, 0.0f, 0.0f);
    const glm::vec3 forward(0.0f, 0.0f, 1.0f);
    // The face pointing up is the one the die rests on when that side is thrown face down.
    if (glm::dot(d, up) > kAxisThreshold) {
        _sideBorder = SideBorder::Bottom;
    } else if (glm::dot(d, -up) > kAxisThreshold) {
        _sideBorder = SideBorder::Top;
    } else if (glm::dot(d, right) > kAxisThreshold) {
        _sideBorder = SideBorder::Left;
    } else if (glm::dot(d, -right) > kAxisThreshold) {
        _sideBorder = SideBorder::Right;
    } else if (glm::dot(d, forward) > kAxisThreshold) {
        _sideBorder = SideBorder::Back;
    } else if (glm::dot(d, -forward) > kAxisThreshold) {
        _sideBorder = SideBorder::Front;
    }
}

void Border::Animate() {
    if (!_itemProperties || _currentCount == _itemProperties->Count()) {
        return;
    }
    // Ends a swell still running, so that two tweens do not write _textScale at once.
    _scaleTween.Kill();
    _textScale = kCountScale;
    _scaleTween =
        engine::tween::To<float>([this] { return _textScale; }, [this](const float& v) { _textScale = v; },
                                 1.0f, kCountScaleDuration)
            .SetEase(engine::tween::Ease::Linear)
            .SetUpdate(true)
            .SetLink(gameObject());
    // The count is passed by value: the task shows the number seen now, even if the result changes
    // while it waits.
    ShowNewCount(_itemProperties->Count()).Forget();
}

engine::async::Task<> Border::ShowNewCount(int count) {
    // Tied to this component, so the waits are cancelled on its destruction and the code after
    // them does not touch a dead face.
    const engine::async::CancellationToken token = engine::async::GetCancellationTokenOnDestroy(*this);
    try {
        engine::async::Task<> frame = engine::async::NextFrame(token);
        co_await frame;
        _textColor = kHighlight;
        _text = std::to_string(count);
        engine::async::Task<> wait = engine::async::DelayMs(kCountHighlightMs, token);
        co_await wait;
        _textColor = kWhite;
        // Written last, so another Animate before this point still sees a difference and starts
        // the effect again.
        _currentCount = count;
    } catch (const engine::async::OperationCanceledException&) {
        // The face went with its die.
    }
}

void Border::OnDestroy() {
    _scaleTween.Kill();
}

}  // namespace ResultOwnerSystem
