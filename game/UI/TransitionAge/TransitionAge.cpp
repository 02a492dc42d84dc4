/*
 * Plays the era change as a coroutine: slot 0 gets the old era's art, slot 1 the new era's, then
 * after a delay one tween sequence slides, unlocks, tints and grows the continue button. Each
 * start, cut or destruction raises a version number, and the coroutine compares it after every
 * wait to learn whether it is still the current run. Awake must have stored the slots' rest
 * positions first, because both the slide and the reset are computed from them.
 */
#include "game/UI/TransitionAge/TransitionAge.h"

#include "engine/async/DestroyCancellation.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Data/PlayerSave.h"
#include "game/UI/TransitionAge/WindowUnitsEvolution.h"
#include "game/UI/UIHandler.h"

namespace Velto::Runeclash::UI {

namespace {

constexpr glm::vec4 kDarkGrey{0.13f, 0.13f, 0.13f, 1.0f};

// Null for an index outside the list, so era -1 or an era without art changes nothing.
const std::string* At(const std::vector<std::string>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

}  // namespace

void TransitionAge::InjectFrom(engine::di::Container& container) {
    // The base part is injected through its own type first; this class then adds only the save.
    container.Inject(static_cast<BasePanel&>(*this));
    Construct(container.TryResolve<Data::PlayerSave>());
}

void TransitionAge::Awake() {
    BasePanel::Awake();
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    // Taken before any slide moves the slots; reading them later could store a mid-slide position
    // as the rest position.
    for (std::size_t slot = 0; slot < 2; ++slot) {
        if (engine::ui::RectTransform* rect = _towersTransform[slot].Get()) {
            _slotPositions[slot] = rect->anchoredPosition();
        }
    }
    if (!_listening && _continueButton.Get() != nullptr) {
        _continueHandler = _continueButton->onClick().AddListener([this] { Continue(); });
        _listening = true;
    }
}

void TransitionAge::OnDestroy() {
    if (_listening && _continueButton.Get() != nullptr) {
        _continueButton->onClick().RemoveListener(_continueHandler);
    }
    _listening = false;
    // Makes a coroutine still waiting see a different version, so it stops without touching the
    // panel.
    ++_version;
    _sequence.Kill();
}

// Without a save the era is 0.
int TransitionAge::CurrentEra() const {
    return _playerSave != nullptr ? _playerSave->GetIndexEnvironmentView() : 0;
}

void TransitionAge::ShowEra(int slot, int era) {
    const auto s = static_cast<std::size_t>(slot);
    if (const std::string* tower = At(_towerSprites, era);
        tower != nullptr && _towersIcon[s].Get() != nullptr) {
        _towersIcon[s]->SetSprite(*tower);
    }
    if (const std::string* people = At(_peopleSprites, era);
        people != nullptr && _peoplesIcon[s].Get() != nullptr) {
        _peoplesIcon[s]->SetSprite(*people);
    }
    if (const std::string* text = At(_descriptions, era);
        text != nullptr && _fieldDescription[s].Get() != nullptr) {
        _fieldDescription[s]->SetText(*text);
    }
}

// Slot 0 returns to its rest position and takes the given era's art. After a full run slot 1
// stands there with the same sprites, so the exchange leaves the new era in place.
void TransitionAge::PutBack(int era) {
    for (std::size_t slot = 0; slot < 2; ++slot) {
        if (engine::ui::RectTransform* rect = _towersTransform[slot].Get()) {
            rect->SetAnchoredPosition(_slotPositions[slot]);
        }
    }
    ShowEra(0, era);
    if (engine::ui::RectTransform* shackle = _lockPart[1].Get()) {
        shackle->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    }
    if (engine::ui::RectTransform* lock = _lockPart[0].Get()) {
        lock->transform().SetLocalScale(glm::vec3(1.0f));
    }
}

void TransitionAge::EndTransition() {
    // Raised before the sequence is killed, so if the kill wakes the waiting coroutine it already
    // finds itself outdated and does not run its own ending.
    ++_version;
    _running = false;
    if (_sequence.IsActive()) {
        _sequence.Kill();
    }
    PutBack(CurrentEra());
}

engine::async::Task<> TransitionAge::OnShow() {
    // A new transition ends the old one first.
    EndTransition();
    // Read after EndTransition, which has just raised it; a value taken earlier would make the new
    // run stop at its first check.
    const int version = _version;
    engine::async::Task<> transition = Transition(version);
    co_await transition;
}

engine::async::Task<> TransitionAge::OnHide() {
    // Cut short: everything back for the next time.
    if (IsTransitionRunning()) {
        EndTransition();
    }
    return {};
}

engine::async::Task<> TransitionAge::Transition(int version) {
    // The panel may be destroyed during a wait. The checks below test this reference first and
    // read the version only if the panel still exists.
    const engine::Ref<TransitionAge> self(this);
    const int era = CurrentEra();
    ++_transitions;
    // Armed from the start, so a press while the button is still growing already counts.
    _continueArmed = true;
    _running = true;
    // 1
    if (_nameStage.Get() != nullptr) {
        _nameStage->SetText(_playerSave != nullptr ? _playerSave->GetNameEnvironmentView() : std::string());
    }
    if (_continueButton.Get() != nullptr) {
        _continueButton->transform().SetLocalScale(glm::vec3(0.0f));
    }
    for (auto* image : {_towersIcon[1].Get(), _peoplesIcon[1].Get()}) {
        if (image != nullptr) {
            image->SetColor(kDarkGrey);
        }
    }
    // 2
    ShowEra(0, era - 1);
    ShowEra(1, era);
    // 3
    engine::async::Task<> delay =
        engine::async::Delay(kStartDelay, engine::async::GetCancellationTokenOnDestroy(*this));
    co_await delay;
    if (!self || _version != version) {
        co_return;
    }
    // 4
    const glm::vec2 p0 = _slotPositions[0];
    const glm::vec2 p1 = _slotPositions[1];
    // The step from slot 1 to slot 0, which both slots travel. With p0 = (0, 0) and p1 = (800, 0),
    // d is (-800, 0): slot 0 leaves for (-800, 0) while slot 1 arrives at (0, 0).
    const glm::vec2 d = p0 - p1;
    const auto move = [](engine::ui::RectTransform* rect, glm::vec2 to) {
        return engine::tween::To<glm::vec2>([rect] { return rect->anchoredPosition(); },
                                            [rect](const glm::vec2& v) { rect->SetAnchoredPosition(v); }, to,
                                            1.6f)
            .SetEase(engine::tween::Ease::OutBack)
            .SetTarget(&rect->transform());
    };
    // Steps are appended one after another, and a missing object just drops its step. With
    // everything present they take 1.6 + 0.4 + 0.5 + 1.0 + 0.6 = 4.1 seconds, after the 0.6 second
    // start delay.
    _sequence = engine::tween::CreateSequence();
    if (_towersTransform[0].Get() != nullptr && _towersTransform[1].Get() != nullptr) {
        _sequence.Append(move(_towersTransform[0].Get(), p0 + d)).Join(move(_towersTransform[1].Get(), p0));
    }
    if (engine::ui::RectTransform* shackle = _lockPart[1].Get()) {
        _sequence.Append(
            engine::tween::LocalRotateTo(shackle->transform(), glm::vec3(0.0f, 0.0f, kShackleAngle), 0.4f)
                .SetEase(engine::tween::Ease::OutBack));
    }
    if (engine::ui::RectTransform* lock = _lockPart[0].Get()) {
        _sequence.Append(
            engine::tween::ScaleTo(lock->transform(), 0.0f, 0.5f).SetEase(engine::tween::Ease::InBack));
    }
    // The first image present opens the tint step and the other joins it. If the tower image is
    // missing, the people image is appended, not joined to the lock's shrinking.
    bool first = true;
    for (auto* image : {_towersIcon[1].Get(), _peoplesIcon[1].Get()}) {
        if (image != nullptr) {
            engine::tween::Tween tint = engine::tween::ColorTo(*image, glm::vec4(1.0f), 1.0f);
            if (first) {
                _sequence.Append(tint);
            } else {
                _sequence.Join(tint);
            }
            first = false;
        }
    }
    if (_continueButton.Get() != nullptr) {
        _sequence.Append(engine::tween::ScaleTo(_continueButton->transform(), 1.0f, 0.6f)
                             .SetEase(engine::tween::Ease::OutBack));
    }
    _sequence.SetLink(gameObject());
    engine::async::Task<> played = _sequence.AsTask();
    co_await played;
    if (!self || _version != version) {
        co_return;
    }
    // 5
    PutBack(era);
    _running = false;
}

void TransitionAge::Continue() {
    if (!_continueArmed) {
        return;
    }
    // Cleared before the window and lobby calls, so a second press, or one raised from within
    // them, does nothing until the next transition arms it again.
    _continueArmed = false;
    if (WindowUnitsEvolution* window = _windowUnitsEvolution.Get()) {
        const std::string* tower = At(_towerSprites, CurrentEra());
        window->Show(tower != nullptr ? *tower : std::string());
    }
    if (UIHandler* handler = _uiHandler.Get()) {
        handler->ShowLobby();
    }
}

}  // namespace Velto::Runeclash::UI
