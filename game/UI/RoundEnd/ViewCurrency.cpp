/*
 * Waits for a round, then follows one currency of the resource controller and animates each new
 * amount. Construct either calls OnRoundReady directly or subscribes it to the bus; OnRoundReady
 * adds the change handler and counts to the present amount. From then on changes reach CountTo
 * through OnResChanged. Unsubscribe undoes both registrations and may be called repeatedly.
 */
#include "game/UI/RoundEnd/ViewCurrency.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/Core/Extension/StringExtension.h"
#include "game/Data/RoundDataManager.h"
#include "game/Skills/Currency/ResourceController.h"

namespace Velto::Runeclash::UI {

void ViewCurrency::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<Velto_Runeclash::Skills::ResourceController>(),
              container.TryResolve<GlobalGameEventBus>(), container.TryResolve<RoundDataManager>());
}

void ViewCurrency::Construct(Velto_Runeclash::Skills::ResourceController* resourceController,
                             GlobalGameEventBus* eventBus, RoundDataManager* rounds) {
    // Must run before the pointers are replaced, as it needs the old bus and controller to remove
    // the old handlers.
    Unsubscribe();
    _resourceController = resourceController;
    _eventBus = eventBus;
    // The level makes a round ready only when there is none or the last one ended.
    const bool ready = rounds != nullptr &&
                       rounds->CurrentRound().State() != Velto::Utility::RoundState::None &&
                       rounds->CurrentRound().State() != Velto::Utility::RoundState::Ended;
    if (_eventBus != nullptr && ready) {
        OnRoundReady(GameEvent::RoundReady, {});
    } else if (_eventBus != nullptr) {
        _eventBus->SubscribeTo(GameEvent::RoundReady, this, &ViewCurrency::OnRoundReady);
        _waitingForRound = true;
    }
}

void ViewCurrency::Awake() {
    if (engine::ui::Text* text = _viewText.Get()) {
        // CountTo and the clean-up return the text to this colour after a flash.
        _firstColor = text->color();
    }
}

void ViewCurrency::OnRoundReady(GameEvent /*e*/, const std::any& /*payload*/) {
    // False when Construct called this directly, since nothing was subscribed then.
    if (_eventBus != nullptr && _waitingForRound) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundReady, this, &ViewCurrency::OnRoundReady);
        _waitingForRound = false;
    }
    if (_resourceController == nullptr) {
        return;
    }
    // 0 stands for no handler; the check keeps a second call from adding another one and counting
    // each change twice.
    if (_changeHandler == 0) {
        _changeHandler = _resourceController->ResChangedEvent().Add(
            [this](int value, Velto_Runeclash::Skills::TypeResource type) { OnResChanged(value, type); });
    }
    CountTo(_resourceController->Get(_typeResource));
}

void ViewCurrency::OnResChanged(int value, Velto_Runeclash::Skills::TypeResource type) {
    if (type == _typeResource) {
        CountTo(value);
    }
}

void ViewCurrency::CountTo(int value) {
    engine::ui::Text* text = _viewText.Get();
    if (text == nullptr) {
        _currentValue = value;
        return;
    }
    // Both tweens are stopped first, or an older count would keep writing the same text.
    KillTweens();
    const engine::Ref<engine::ui::Text> target(text);
    // Starts from the last target, not from the number on screen: if 150 arrives while a count
    // from 0 to 100 shows 60, the new count runs from 100 to 150.
    _countTween = engine::tween::ValueTo(_currentValue, value, _timeSpeedText, [target](int shown) {
                      if (engine::ui::Text* t = target.Get()) {
                          t->SetText(StringExtension::FormatNumber(shown));
                      }
                  }).SetLink(text->gameObject());
    // A flash killed halfway would otherwise leave its mixed colour as the start of the new one.
    text->SetColor(_firstColor);
    // A drop to 0 is a spend of everything, not a loss to warn about.
    const glm::vec4 flash =
        value > _currentValue ? kGreen : (value < _currentValue && value != 0 ? kRed : _firstColor);
    _colorTween = engine::tween::CreateSequence();
    _colorTween.Append(engine::tween::ColorTo(*text, flash, _timeSpeedText));
    _colorTween.Append(engine::tween::ColorTo(*text, _firstColor, _timeSpeedText));
    _colorTween.SetLink(text->gameObject());
    // Stored last, because the count's start and the flash colour both depend on the previous
    // value.
    _currentValue = value;
}

void ViewCurrency::KillTweens() {
    _countTween.Kill();
    _colorTween.Kill();
}

void ViewCurrency::OnDisable() {
    KillTweens();
    if (engine::ui::Text* text = _viewText.Get()) {
        text->SetColor(_firstColor);
    }
}

// The flag and the handler id are cleared here, so the destructor's call after OnDestroy finds
// nothing left to remove. The change handler captures this and must not outlive the counter.
void ViewCurrency::Unsubscribe() {
    if (_eventBus != nullptr && _waitingForRound) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundReady, this, &ViewCurrency::OnRoundReady);
    }
    _waitingForRound = false;
    if (_resourceController != nullptr && _changeHandler != 0) {
        _resourceController->ResChangedEvent().Remove(_changeHandler);
    }
    _changeHandler = 0;
}

ViewCurrency::~ViewCurrency() {
    Unsubscribe();
}

void ViewCurrency::OnDestroy() {
    KillTweens();
    if (engine::ui::Text* text = _viewText.Get()) {
        text->SetColor(_firstColor);
    }
    Unsubscribe();
}

}  // namespace Velto::Runeclash::UI
