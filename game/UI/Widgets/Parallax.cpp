/*
 * Restarts the drift from the same point at every enable: Awake stores the anchored position once,
 * OnEnable puts it back and starts an endless tween, and OnDisable kills that tween.
 */
#include "game/UI/Widgets/Parallax.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void Parallax::Awake() {
    _startPosition = engine::ui::RectTransform::Of(gameObject()).anchoredPosition();
}

void Parallax::OnEnable() {
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(gameObject());
    // Done before the duration check, so a backdrop without drift returns to its start too.
    rect.SetAnchoredPosition(_startPosition);
    if (_duration <= 0.0f) {
        return;
    }
    // Both lambdas hold this reference and test it at each call, so an empty one is skipped and
    // not dereferenced.
    engine::Ref<engine::ui::RectTransform> target(&rect);
    _tween = engine::tween::To<glm::vec2>(
                 [target, start = _startPosition] {
                     const engine::ui::RectTransform* r = target.Get();
                     return r != nullptr ? r->anchoredPosition() : start;
                 },
                 [target](const glm::vec2& p) {
                     if (engine::ui::RectTransform* r = target.Get()) {
                         r->SetAnchoredPosition(p);
                     }
                 },
                 _targetPosition, _duration)
                 .SetEase(engine::tween::Ease::Linear)
                 .SetLoops(-1, engine::tween::LoopType::Restart)
                 .SetLink(gameObject());
}

void Parallax::OnDisable() {
    _tween.Kill();
}
