/*
 * Plays the reveal of skill cards from an opened pack: they fly in, turn over on Open and fly out
 * on Close. OpenPack creates the cards and AnimatePack starts the show, so they are called in that
 * order. Three coroutines, ShowCards, OpenCards and CloseCards, each run one phase and set _step
 * to the state in which the next button press counts. While _revealing is set, new packs collect
 * in _waitingCards; CloseCards makes them current, but another AnimatePack call has to show them.
 * WindowCloset tells listeners that a reveal has ended.
 */
#include "game/UI/Shop/SkillCardPackController.h"

#include <stdexcept>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "game/Skills/ISkill.h"
#include "game/UI/EndReward/SkillView.h"
#include "game/UI/Shop/CardPack.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/Switcher/SwitcherButtonType.h"
#include "game/UI/Switcher/SwitcherPanelButton.h"
#include "game/UI/UIHandler.h"

namespace Velto::Runeclash::UI {

void SkillCardPackController::Awake() {
    BasePanel::Awake();
    // The window, card parent and buttons are checked before any listener is added, and SetButtons
    // and AnimatePack later use them without a null test.
    if (_windowContainer.Get() == nullptr) {
        throw std::invalid_argument("SkillCardPackController needs its window");
    }
    if (_containerCard.Get() == nullptr) {
        throw std::invalid_argument("SkillCardPackController needs the parent of its cards");
    }
    if (_buttonOpenCard.Get() == nullptr || _buttonCloseWindow.Get() == nullptr) {
        throw std::invalid_argument("SkillCardPackController needs its Open and Close buttons");
    }
    _openHandler = _buttonOpenCard->onClick().AddListener([this] { OnOpen(); });
    _closeHandler = _buttonCloseWindow->onClick().AddListener([this] { OnClose(); });
    _windowContainer->SetActive(false);
    SetButtons(false, false);
    // Set last, so that OnDestroy does nothing if one of the checks above threw before the
    // listeners were in place.
    _awoken = true;
}

void SkillCardPackController::OnDestroy() {
    if (!_awoken) {
        return;
    }
    if (engine::ui::Button* button = _buttonOpenCard.Get()) {
        button->onClick().RemoveListener(_openHandler);
    }
    if (engine::ui::Button* button = _buttonCloseWindow.Get()) {
        button->onClick().RemoveListener(_closeHandler);
    }
}

void SkillCardPackController::OpenPack(const Skills& opened, const std::string& cardTemplate) {
    if (opened.empty()) {
        return;
    }
    const auto named = _cardTemplates.find(cardTemplate);
    // An unknown template name falls back to the default card. A known name whose template is
    // invalid does not fall back and ends in the exception below.
    const engine::TemplateRef<CardPack>& source =
        named != _cardTemplates.end() ? named->second : _defaultCard;
    if (!source.IsValid()) {
        throw std::logic_error("SkillCardPackController has no card template '" + cardTemplate + "'");
    }
    // A card added to _currentCards during a reveal would have missed the phases already played,
    // so it goes to the waiting list instead.
    std::vector<engine::Ref<CardPack>>& target = _revealing ? _waitingCards : _currentCards;
    CurrencyViewBase* counter = _uiHandler.Get() != nullptr ? _uiHandler->GetView<SkillView>() : nullptr;
    // The tabs lock as soon as there are cards to show, before AnimatePack is called; CloseCards
    // releases them when no cards are left.
    LockTabs(true);
    for (const auto& skill : opened) {
        if (skill == nullptr) {
            throw std::invalid_argument("SkillCardPackController.OpenPack needs skills, not none");
        }
        CardPack& card = engine::Instantiate(source, _containerCard.Get());
        card.SetFrontSprite(skill->SkillConfig(), counter, skill);
        // Zero scale keeps the card from being seen before ShowCards reaches it and plays it.
        card.transform().SetLocalScale(glm::vec3(0.0f));
        target.emplace_back(&card);
    }
}

void SkillCardPackController::AnimatePack() {
    if (_revealing) {
        return;
    }
    if (_currentCards.empty()) {
        // With no cards the end event is raised inside this very call, so whoever waits for it
        // must subscribe before calling AnimatePack.
        WindowCloset.Invoke();
        return;
    }
    _revealing = true;
    _flipped = false;
    _step = Step::FlyingIn;
    _windowContainer->SetActive(true);
    SetButtons(false, false);
    // Nobody awaits the phase coroutines, so each one catches the cancellation raised by
    // destruction itself.
    ShowCards().Forget();
}

engine::async::Task<> SkillCardPackController::WaitNoCardPlaying() {
    const engine::async::CancellationToken destroyed = engine::async::GetCancellationTokenOnDestroy(*this);
    // The wait ends once no card still in the list reports IsPlayed. Cards that no longer exist
    // count as finished, and so does an empty list. Destroying the controller cancels the wait,
    // and the exception reaches the calling phase.
    engine::async::Task<> wait = engine::async::WaitUntil(
        [this] {
            for (const auto& card : _currentCards) {
                if (card.Get() != nullptr && card->IsPlayed()) {
                    return false;
                }
            }
            return true;
        },
        destroyed);
    co_await wait;
}

engine::async::Task<> SkillCardPackController::ShowCards() {
    const engine::async::CancellationToken destroyed = engine::async::GetCancellationTokenOnDestroy(*this);
    try {
        engine::Transform* target = SpellTarget();
        for (std::size_t i = 0; i < _currentCards.size(); ++i) {
            if (CardPack* card = _currentCards[i].Get()) {
                card->SetTargetPosition(target);
                card->Play();
            }
            // The pause also follows the last card. Three cards start at 0, 1 and 2 spacings, and
            // the wait for landing begins after 3.
            engine::async::Task<> gap = engine::async::DelayMs(kCardSpacingMs, destroyed);
            co_await gap;
        }
        engine::async::Task<> landed = WaitNoCardPlaying();
        co_await landed;
        _step = Step::AwaitOpen;
        SetButtons(true, false);
    } catch (const engine::async::OperationCanceledException&) {
        // Destroyed mid-way: nothing is left to show.
    }
}

void SkillCardPackController::OnOpen() {
    // The step is changed before the coroutine starts, so a second press finds Turning and is
    // ignored. ShowCards sets AwaitOpen only after the last card has landed.
    if (_step != Step::AwaitOpen) {
        return;
    }
    _step = Step::Turning;
    SetButtons(false, false);
    OpenCards().Forget();
}

engine::async::Task<> SkillCardPackController::OpenCards() {
    const engine::async::CancellationToken destroyed = engine::async::GetCancellationTokenOnDestroy(*this);
    try {
        for (std::size_t i = 0; i < _currentCards.size(); ++i) {
            if (CardPack* card = _currentCards[i].Get()) {
                // Resume is called here for the turn and again in CloseCards for the flight out,
                // so a card must get just one call in each phase; the checks on _step see to that.
                card->Resume();
            }
            engine::async::Task<> gap = engine::async::DelayMs(kCardSpacingMs, destroyed);
            co_await gap;
        }
        engine::async::Task<> turned = WaitNoCardPlaying();
        co_await turned;
        // The stars wait for the whole row: none is enabled until the last card has finished
        // turning.
        for (const auto& card : _currentCards) {
            if (CardPack* c = card.Get()) {
                c->EnabledStars();
            }
        }
        _flipped = true;
        _step = Step::AwaitClose;
        SetButtons(false, true);
    } catch (const engine::async::OperationCanceledException&) {
    }
}

void SkillCardPackController::OnClose() {
    if (_step != Step::AwaitClose) {
        return;
    }
    _step = Step::FlyingOut;
    SetButtons(false, false);
    CloseCards().Forget();
}

engine::async::Task<> SkillCardPackController::CloseCards() {
    const engine::async::CancellationToken destroyed = engine::async::GetCancellationTokenOnDestroy(*this);
    try {
        // The cards leave in reverse order. The test runs before the decrement, so three cards
        // give indices 2, 1, 0 and an empty list gives none, without the unsigned index wrapping
        // inside the body.
        for (std::size_t i = _currentCards.size(); i-- > 0;) {
            if (CardPack* card = _currentCards[i].Get()) {
                card->Resume();
            }
            engine::async::Task<> gap = engine::async::DelayMs(kCardSpacingMs, destroyed);
            co_await gap;
        }
        engine::async::Task<> gone = WaitNoCardPlaying();
        co_await gone;
    } catch (const engine::async::OperationCanceledException&) {
        // The cleanup below uses the window and other members, so a cancelled coroutine must leave
        // here. WindowCloset is not raised in that case.
        co_return;
    }
    _windowContainer->SetActive(false);
    for (const auto& card : _currentCards) {
        if (CardPack* c = card.Get()) {
            engine::Object::Destroy(&c->gameObject());
        }
    }
    _currentCards = std::move(_waitingCards);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly
    // before the next pack uses it.
    _waitingCards.clear();
    _revealing = false;
    _flipped = false;
    _step = Step::Idle;
    // Cards still waiting keep the tabs locked until their own reveal ends.
    if (_currentCards.empty()) {
        LockTabs(false);
    }
    // Raised after the state is back to Idle and the waiting cards have become current, so a
    // listener can call AnimatePack at once to show them.
    WindowCloset.Invoke();
}

void SkillCardPackController::SetButtons(bool open, bool close) {
    _buttonOpenCard->gameObject().SetActive(open);
    _buttonCloseWindow->gameObject().SetActive(close);
}

void SkillCardPackController::LockTabs(bool locked) {
    // Repeated calls with the same value are dropped, so two packs opened in a row lock the
    // switcher once and a single unlock is enough.
    if (_tabsLocked == locked) {
        return;
    }
    _tabsLocked = locked;
    if (PanelSwitcher* switcher = _panelSwitcher.Get()) {
        if (locked) {
            switcher->LockButtonsInTutorial(-1);
        } else {
            switcher->UnlockButtonsInTutorial(-1);
        }
    }
}

engine::Transform* SkillCardPackController::SpellTarget() {
    // The tab's transform is kept once found. Until then each reveal tries again, and null is
    // returned if the switcher or the tab is missing.
    if (_spellTarget.Get() == nullptr) {
        if (PanelSwitcher* switcher = _panelSwitcher.Get()) {
            if (SwitcherPanelButton* tab = switcher->GetSwitchPanel(SwitcherButtonType::SkillBook)) {
                _spellTarget = &tab->transform();
            }
        }
    }
    return _spellTarget.Get();
}

}  // namespace Velto::Runeclash::UI
