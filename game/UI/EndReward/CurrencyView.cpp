/*
 * Keeps a counter's shown number, _expCount, apart from the real amount held by the resource
 * controller. Construct subscribes to the event bus and to resource changes, and from then on any
 * change copies the real amount into the counter. For the chest, StepBack first lowers the number
 * and OnExpObjectReached then raises it token by token. Everything that alters the number ends in
 * ShowAmount, which writes the text.
 */
#include "game/UI/EndReward/CurrencyView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto::Runeclash::UI {

void CurrencyView::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<SoundManager>(), container.TryResolve<Data::SoundsConfig>(),
              container.TryResolve<Velto_Runeclash::Skills::ResourceController>(),
              container.TryResolve<GlobalGameEventBus>());
}

void CurrencyView::Construct(SoundManager* soundManager, Data::SoundsConfig* soundsConfig,
                             Velto_Runeclash::Skills::ResourceController* resourceController,
                             GlobalGameEventBus* globalGameEventBus) {
    // All four checks come before any state changes, so a call that throws leaves the
    // subscriptions of an earlier injection working.
    if (soundManager == nullptr) {
        throw engine::di::ArgumentNullException("soundManager");
    }
    if (soundsConfig == nullptr) {
        throw engine::di::ArgumentNullException("soundsConfig");
    }
    if (resourceController == nullptr) {
        throw engine::di::ArgumentNullException("resourceController");
    }
    if (globalGameEventBus == nullptr) {
        throw engine::di::ArgumentNullException("globalGameEventBus");
    }
    Unsubscribe();  // a second injection replaces the first's subscriptions
    _soundManager = soundManager;
    _soundsConfig = soundsConfig;
    _resourceController = resourceController;
    _eventBus = globalGameEventBus;
    _eventBus->SubscribeTo(GameEvent::RoundRequestRestart, this, &CurrencyView::OnRoundRequestRestart);
    _eventBus->SubscribeTo(GameEvent::RoundStarted, this, &CurrencyView::OnRoundStarted);
    // The handler ignores which currency changed and simply reads its own again. It captures this,
    // so it has to be removed before the counter goes away. A change that comes while tokens are
    // flying puts the full amount on show at once.
    _changedHandler = _resourceController->ResChangedEvent().Add(
        [this](int, Velto_Runeclash::Skills::TypeResource) { UpdateInfo(); });
    UpdateInfo();
}

void CurrencyView::OnDestroy() {
    Unsubscribe();
    engine::tween::KillTweensOf(&transform());
}

CurrencyView::~CurrencyView() {
    Unsubscribe();
}

// Called from Construct, OnDestroy and the destructor, in some lives more than once. Clearing both
// pointers makes a repeated call do nothing, and it also turns UpdateInfo and StepBack into
// no-ops. Pointers still set are dereferenced here, so both services must outlive the
// subscription.
void CurrencyView::Unsubscribe() {
    if (_eventBus != nullptr) {
        _eventBus->UnsubscribeFrom(GameEvent::RoundRequestRestart, this,
                                   &CurrencyView::OnRoundRequestRestart);
        _eventBus->UnsubscribeFrom(GameEvent::RoundStarted, this, &CurrencyView::OnRoundStarted);
    }
    if (_resourceController != nullptr) {
        _resourceController->ResChangedEvent().Remove(_changedHandler);
    }
    _eventBus = nullptr;
    _resourceController = nullptr;
}

void CurrencyView::Show() {
    ScaleIn(_duration);
}

void CurrencyView::Hide() {
    ScaleOut(_duration);
}

void CurrencyView::UpdateInfo() {
    if (_resourceController == nullptr) {
        return;
    }
    _expCount = _resourceController->Get(_typeResource);
    ShowAmount();
}

void CurrencyView::OnExpObjectReached(int count) {
    Pop(_presentIcon.Get());
    // The real amount is the ceiling: with 100 shown and 120 owned, a token of 15 gives 115 and
    // another of 15 gives 120, not 130. Without a controller the ceiling is 0.
    const std::int64_t real = _resourceController != nullptr ? _resourceController->Get(_typeResource) : 0;
    _expCount = std::min<std::int64_t>(_expCount + count, real);
    ShowAmount();
    PlayArrival(_soundsConfig != nullptr ? _soundsConfig->ReceiveExp1 : std::string());
}

void CurrencyView::StepBack() {
    if (_resourceController == nullptr) {
        return;
    }
    // Only the display goes back; the resources stay as they are. With 120 owned and last changes
    // of 15 and 5, the counter shows 100.
    std::int64_t recent = 0;
    for (const int value : _resourceController->GetLastAddedValue(_typeResource, 2)) {
        recent += value;
    }
    _expCount = _resourceController->Get(_typeResource) - recent;
    ShowAmount();
}

void CurrencyView::ShowAmount() {
    if (engine::ui::Text* text = _expCountText.Get()) {
        text->SetText(std::to_string(_expCount));
    }
}

void CurrencyView::OnRoundRequestRestart(GameEvent /*e*/, const std::any& /*payload*/) {
    // Brings the counter to the real amount even if some tokens never arrived after StepBack.
    UpdateInfo();
    if (engine::ui::Button* button = _shopProxyButton.Get()) {
        button->SetInteractable(true);
    }
}

void CurrencyView::OnRoundStarted(GameEvent /*e*/, const std::any& /*payload*/) {
    if (engine::ui::Button* button = _shopProxyButton.Get()) {
        button->SetInteractable(false);
    }
}

}  // namespace Velto::Runeclash::UI
