/*
 * Runs the upgrade choice of a round: it offers cards, takes one or all of them, and reports the
 * result on the event bus. ShowCards fills the slots and opens the offer; a card press or the
 * take-all button closes it, collects the upgrades in _payloadPicked and starts the pick
 * animations. The last animation's callback leads to SendPicked, while an empty offer goes there
 * directly. _offerOpen lets one choice through per offer. Collaborators come from InjectFrom,
 * which has to run before Awake hands them to the cards.
 */
#include "game/UI/CardsPanel/CardsPanel.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/async/UnobservedErrors.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/services/IAnalyticsService.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/Core/ISController.h"
#include "game/Data/PlayerSave.h"
#include "game/ImplRuneclash/UpgradeSolver.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/ISkill.h"
#include "game/SoundManager/SoundManager.h"

namespace Velto::Runeclash::UI {

// A solver or controller that is already set is kept; the other collaborators are looked up anew
// on each call. They are fetched with TryResolve and checked before use, so a missing one turns
// off its feature instead of stopping the panel.
void CardsPanel::InjectFrom(engine::di::Container& container) {
    container.Inject(static_cast<BasePanel&>(*this));
    CheckLayout();
    if (_upgradeSolver == nullptr) {
        _upgradeSolver = container.TryResolve<UpgradeSolver>();
    }
    _balance = container.TryResolve<Data::GameBalance>();
    // Borrowed from the balance object, which has to outlive the panel's use of it.
    _soundsConfig = _balance != nullptr ? _balance->Sounds.get() : nullptr;
    _board = container.TryResolve<ResultOwnerSystem::ResultOwnersContainer>();
    _diceConfigsController = container.TryResolve<Velto::DiceConfigsController>();
    _playerSave = container.TryResolve<Data::PlayerSave>();
    _analytics = container.TryResolve<engine::services::IAnalyticsService>();
    if (_isController == nullptr) {
        _isController = container.TryResolve<Velto::ISController>();
    }
}

// Later code relies on these checks: it dereferences slots without a null test and reads _scales
// and _spacings at offer size minus one. Four slots therefore need at least four scales and four
// spacings.
void CardsPanel::CheckLayout() const {
    const int slots = CountCards();
    if (slots < kMinSlots) {
        throw std::invalid_argument("CardsPanel needs at least " + std::to_string(kMinSlots) +
                                    " card slots, has " + std::to_string(slots));
    }
    for (const auto& card : _cards) {
        if (card.Get() == nullptr) {
            throw std::invalid_argument("CardsPanel has an empty card slot");
        }
    }
    if (static_cast<int>(_scales.size()) < slots || static_cast<int>(_spacings.size()) < slots) {
        throw std::invalid_argument("CardsPanel needs a scale and a spacing for every offer size up to " +
                                    std::to_string(slots) + " cards, has " + std::to_string(_scales.size()) +
                                    " scales and " + std::to_string(_spacings.size()) + " spacings");
    }
}

// Without a balance config monetization counts as on.
bool CardsPanel::UseMonetization() const {
    return _balance == nullptr || _balance->UseMonetization;
}

void CardsPanel::Awake() {
    BasePanel::Awake();
    // Checked here too, so the loop below is protected even if InjectFrom was not called.
    CheckLayout();
    SetCamera();
    for (const auto& slot : _cards) {
        Card* card = slot.Get();
        card->_slotConfig = &_slotConfig;
        card->Init(_diceConfigsController, _playerSave, _board);
        // Handlers are stored in slot order, because OnDestroy pairs _cardHandlers[i] with
        // _cards[i] when it removes them.
        _cardHandlers.push_back(card->ButtonClicked.Add([this](Card& clicked) { OnCardClicked(clicked); }));
        card->gameObject().SetActive(false);
    }
    if (engine::ui::Text* title = _tittle.Get()) {
        title->SetText(_firstTittle);
    }
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->SubscribeTo(Velto::GameEvent::RoundUpgradeWait, this, &CardsPanel::OnRoundUpgradeWait);
        bus->SubscribeTo(Velto::GameEvent::RoundRequestRestart, this, &CardsPanel::OnRoundRequestRestart);
        bus->SubscribeTo(Velto::GameEvent::RoundUpgradeReceived, this, &CardsPanel::OnRoundUpgradeReceived);
    }
    if (RewardAttemptsButton* takeAll = _takeAllRewardButton.Get()) {
        // Without a monetization config the limit comes from a default-constructed one.
        const int attempts = _balance != nullptr && _balance->MonetizationConfig
                                 ? _balance->MonetizationConfig->MaxCountTakeAllCards
                                 : Velto::MonetizationConfig{}.MaxCountTakeAllCards;
        takeAll->Init(attempts);
        _takeAllHandler = takeAll->ButtonClicked.Add([this] { OnTakeAllClicked(); });
    }
    if (engine::ui::FeedbackPlayer* player = _feedbackPlayer.Get()) {
        _feedbackCanvasGroups = player->FeedbacksOf<engine::ui::CanvasGroupFeedback>();
    }
    // Set last, so OnDestroy unsubscribes only after a complete Awake.
    _started = true;
}

void CardsPanel::OnDestroy() {
    // Cancelled before the early return, so pending waits are told to stop even if Awake never
    // finished.
    _tokenSource.CancelNow();
    if (!_started) {
        return;
    }
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->UnsubscribeFrom(Velto::GameEvent::RoundUpgradeWait, this, &CardsPanel::OnRoundUpgradeWait);
        bus->UnsubscribeFrom(Velto::GameEvent::RoundRequestRestart, this, &CardsPanel::OnRoundRequestRestart);
        bus->UnsubscribeFrom(Velto::GameEvent::RoundUpgradeReceived, this,
                             &CardsPanel::OnRoundUpgradeReceived);
    }
    for (std::size_t i = 0; i < _cards.size() && i < _cardHandlers.size(); ++i) {
        if (Card* card = _cards[i].Get()) {
            card->ButtonClicked.Remove(_cardHandlers[i]);
        }
    }
    if (RewardAttemptsButton* takeAll = _takeAllRewardButton.Get();
        takeAll != nullptr && _takeAllHandler != 0) {
        takeAll->ButtonClicked.Remove(_takeAllHandler);
    }
}

// Only sets the range of the fades; the caller has to play the feedback player afterwards for it
// to be seen.
void CardsPanel::FadeAll(float from, float to) {
    for (engine::ui::CanvasGroupFeedback* fade : _feedbackCanvasGroups) {
        fade->RemapZero = from;
        fade->RemapOne = to;
    }
}

// Starts the sound and the fade-in without waiting for either, so the returned task has nothing to
// await.
engine::async::Task<> CardsPanel::OnShow() {
    _payloadPicked.clear();
    if (_soundsConfig != nullptr && !_soundsConfig->CardsAppear.empty()) {
        if (SoundManager* sounds = SoundManager::Instance()) {
            sounds->PlaySoundOneShot(_soundsConfig->CardsAppear, 1.0f);
        }
    }
    FadeAll(0.0f, 1.0f);
    if (engine::ui::FeedbackPlayer* player = _feedbackPlayer.Get()) {
        player->Play();
    }
    return {};
}

// Fills the slots from the front and switches off the rest. With five slots and an offer of three,
// slots 0 to 2 show cards at _scales[2] and slots 3 and 4 are hidden.
void CardsPanel::ShowCards(Velto::TypeTriggerUpgrade type, bool isAnimateShow) {
    BattleUpgradesConfig::CardList offer;
    if (_upgradeSolver != nullptr) {
        try {
            offer = _upgradeSolver->GetUpgrades(type, CountCards());
        } catch (...) {
            // A broken offer is reported and treated as empty, so the round is not left waiting.
            engine::async::ReportUnobservedError(std::current_exception());
            offer.clear();
        }
    }
    // Nulls go before the cut, so they take no place from a real card: four entries with one null
    // still fill three slots.
    std::erase(offer, nullptr);
    if (static_cast<int>(offer.size()) > CountCards()) {
        offer.resize(static_cast<std::size_t>(CountCards()));
    }
    const int n = static_cast<int>(offer.size());
    _payloadPicked.clear();
    _offerCards.clear();
    for (int i = 0; i < CountCards(); ++i) {
        Card* card = _cards[static_cast<std::size_t>(i)].Get();
        if (i >= n) {
            card->gameObject().SetActive(false);
            continue;
        }
        card->gameObject().SetActive(true);
        card->Show(offer[static_cast<std::size_t>(i)], _scales[static_cast<std::size_t>(n - 1)],
                   isAnimateShow);
        _offerCards.emplace_back(card);
    }
    // With nothing to choose, an empty pick is sent at once so that the round can go on.
    if (n == 0) {
        _offerOpen = false;
        HideRewardButtons();
        SendPicked();
        return;
    }
    if (engine::ui::GridLayoutGroup* grid = _gridLayoutGroup.Get()) {
        grid->SetEnabled(false);
        grid->SetSpacing({_spacings[static_cast<std::size_t>(n - 1)], 0.0f});
        grid->SetEnabled(true);
    }
    SendDesignEvents(offer);
    if (UseMonetization()) {
        if (RewardAttemptsButton* takeAll = _takeAllRewardButton.Get()) {
            takeAll->TryActivate(_isFirstUpgradeReached);
        }
    }
    // Opened before the event, so a listener that presses a card straight away is accepted.
    _offerOpen = true;
    CardsShowed.Invoke();
}

// Reports each dice and skill card of the offer as suggested; other upgrade types send nothing.
// Without a save the epoch number is 0, and a die that cannot be found is reported as "noUse".
void CardsPanel::SendDesignEvents(const BattleUpgradesConfig::CardList& offer) const {
    if (_analytics == nullptr) {
        return;
    }
    const std::string era =
        "Epoch_Num_" + std::to_string(_playerSave != nullptr ? _playerSave->GetIndexEnvironmentView() : 0);
    for (const auto& card : offer) {
        if (card->UpgradeType == Velto::UpgradeType::Dice) {
            const auto dice = _diceConfigsController != nullptr
                                  ? _diceConfigsController->GetCurrentDiceConfigById(card->DiceId)
                                  : nullptr;
            const std::string colour = dice != nullptr ? Data::TypeDiceName(dice->TypeDice) : "noUse";
            _analytics->DesignEvent("DiceBattle", {"Name_" + colour, "Suggested", era});
        } else if (card->UpgradeType == Velto::UpgradeType::Skill) {
            const auto* skillCard = dynamic_cast<const Velto::SkillUpgradeCardConfig*>(card.get());
            // The skill's own name, as the picked card and the spell book's purchase name it.
            const std::string name = skillCard != nullptr && skillCard->PickedSkill != nullptr
                                         ? skillCard->PickedSkill->SkillConfig().SpellName()
                                         : card->Tittle();
            _analytics->DesignEvent("SkillBattle", {"Name_" + name, "Suggested", era});
        }
    }
}

void CardsPanel::HideRewardButtons() {
    if (RewardAttemptsButton* takeAll = _takeAllRewardButton.Get()) {
        takeAll->Hide();
    }
}

// Presses count only while the offer is open and only from a card that belongs to it, so a card
// left over from an earlier, larger offer is ignored.
void CardsPanel::OnCardClicked(Card& card) {
    const bool inOffer = std::any_of(_offerCards.begin(), _offerCards.end(),
                                     [&card](const engine::Ref<Card>& c) { return c.Get() == &card; });
    if (!_offerOpen || !inOffer) {
        return;
    }
    _offerOpen = false;  // before any wait: a second press finds the offer closed
    // Nobody awaits the task, so the card travels as a Ref that can be tested after the wait.
    PickCard(engine::Ref<Card>(&card)).Forget();
}

// The first pick of a run goes straight through; from the second on, an interstitial is awaited
// first. If the panel or the card is gone after that wait, the pick ends without sending anything.
engine::async::Task<> CardsPanel::PickCard(engine::Ref<Card> card) {
    const engine::Ref<CardsPanel> self(this);
    if (_isFirstUpgradeReached && _isController != nullptr) {
        engine::async::Task<> interstitial = _isController->TryShowInterstitial(_tokenSource);
        co_await interstitial;
        if (!self || card.Get() == nullptr) {
            co_return;
        }
    }
    // Set after the check above, so this pick does not count as its own predecessor. A restart
    // request clears it.
    _isFirstUpgradeReached = true;
    if (UseMonetization()) {
        HideRewardButtons();
    }
    for (const auto& slot : _cards) {
        if (Card* c = slot.Get()) {
            c->SetInteractable(false);
            c->HideCardEffects();
        }
    }
    // ShowCards emptied the list, so a single pick sends exactly one upgrade.
    _payloadPicked.push_back(card.Get()->CurrentUpgrade());
    if (_upgradeSolver != nullptr) {
        _upgradeSolver->RefreshLastPicked({card.Get()->CurrentUpgrade()});
    }
    AnimateCards({card.Get()}, 0.0f);
}

// Takes the whole offer for one attempt. It shares _offerOpen with the card press, so whichever
// comes first wins and the other does nothing.
void CardsPanel::OnTakeAllClicked() {
    if (!_offerOpen) {
        return;
    }
    _offerOpen = false;
    RewardAttemptsButton* takeAll = _takeAllRewardButton.Get();
    if (takeAll != nullptr) {
        takeAll->RemoveAttempt();
    }
    _payloadPicked.clear();
    HideRewardButtons();
    // Input is blocked on all slots, while the loop below takes only the cards of the current
    // offer.
    for (const auto& slot : _cards) {
        if (Card* c = slot.Get()) {
            c->SetInteractable(false);
            c->HideCardEffects();
        }
    }
    std::vector<Card*> taken;
    for (const auto& slot : _offerCards) {
        if (Card* c = slot.Get()) {
            _payloadPicked.push_back(c->CurrentUpgrade());
            taken.push_back(c);
        }
    }
    // The solver gets the full list in one call, as the single pick gives it a list of one.
    if (_upgradeSolver != nullptr) {
        _upgradeSolver->RefreshLastPicked(_payloadPicked);
    }
    AnimateCards(taken, _delayShowAnimations);
    if (takeAll != nullptr) {
        takeAll->ChangeInteractableState(false);
    }
}

// Plays the picks one after another, the first after one stagger. With three cards and a stagger
// of 0.1 the delays are 0.1, 0.2 and 0.3; at 0.6 per animation they end at 0.7, 0.8 and 0.9. A
// stagger of 0 starts the card at once.
void CardsPanel::AnimateCards(const std::vector<Card*>& cards, float stagger) {
    // Layout is off while cards scale, so it cannot move them; the closing callback turns it on
    // again.
    if (engine::ui::GridLayoutGroup* grid = _gridLayoutGroup.Get()) {
        grid->SetEnabled(false);
    }
    if (engine::ui::ContentSizeFitter* fitter = _contentSizeFitter.Get()) {
        fitter->SetEnabled(false);
    }
    if (UseMonetization()) {
        HideRewardButtons();
    }
    // No animation would run the closing callback, so the result is sent from here.
    if (cards.empty()) {
        SendPicked();
        return;
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        std::function<void()> closing;
        // Only the last card gets the callback. It has the longest delay and all run equally long,
        // so the others have finished by then.
        if (i + 1 == cards.size()) {
            closing = [this] {
                for (const auto& slot : _cards) {
                    if (Card* c = slot.Get()) {
                        c->gameObject().SetActive(false);
                    }
                }
                if (engine::ui::GridLayoutGroup* grid = _gridLayoutGroup.Get()) {
                    grid->SetEnabled(true);
                }
                if (engine::ui::ContentSizeFitter* fitter = _contentSizeFitter.Get()) {
                    fitter->SetEnabled(true);
                }
                if (_board != nullptr) {
                    _board->HideRawCubes();
                }
                // Sent last, after the cards are hidden and layout is back: a handler that opened
                // a new offer during the dispatch would otherwise have its cards switched off by
                // this cleanup.
                SendPicked();
            };
        }
        cards[i]->PlayPickAnimation(std::move(closing), static_cast<float>(i + 1) * stagger);
    }
}

void CardsPanel::SendPicked() {
    GlobalGameEventBus* bus = EventBus();
    if (bus == nullptr) {
        return;
    }
    // A copy, because a handler may show the next offer during the dispatch, and that clears
    // _payloadPicked.
    const BattleUpgradesConfig::CardList payload = _payloadPicked;
    // Comparing the counter before and after tells whether someone answered during the dispatch.
    // If it goes from 4 to 5 nothing more is needed; if it stays at 4 the panel sends the answer
    // itself.
    const int receivedBefore = _receivedCount;
    bus->DispatchEvent(Velto::GameEvent::RoundUpgradePicked, payload);
    // The board's upgrade handler answers at once; a scene without one would leave the round paused.
    if (_receivedCount == receivedBefore) {
        bus->DispatchEvent(Velto::GameEvent::RoundUpgradeReceived);
    }
}

// Fades the panel out, waits a short pause, then hides the cards and waits for their fades. The
// waits use a copied token and Refs, so the panel itself can be destroyed meanwhile; self is
// tested before its members are used again.
engine::async::Task<> CardsPanel::OnHide() {
    const engine::Ref<CardsPanel> self(this);
    const engine::async::CancellationToken token = _tokenSource.Token();
    if (UseMonetization()) {
        HideRewardButtons();
    }
    // Closed before the first wait, so no press is accepted while the panel fades.
    _offerOpen = false;
    FadeAll(1.0f, 0.0f);
    engine::ui::FeedbackPlayer* player = _feedbackPlayer.Get();
    if (player != nullptr) {
        player->Initialization();
        player->Play();
        // The Ref lets the wait end if the player is destroyed during the fade.
        const engine::Ref<engine::ui::FeedbackPlayer> playerRef(player);
        engine::async::Task<> fade =
            engine::async::WaitWhile([playerRef] { return playerRef && playerRef->IsPlaying(); }, token);
        co_await fade;
    }
    // Real time: a level-up right after a pick pauses the round again while this hide runs, and the new show
    // waits for the hide to end.
    engine::async::Task<> pause =
        engine::async::DelayMs(kDelayEmptyUpgrades, engine::async::DelayType::RealTime, token);
    co_await pause;
    if (!self) {
        co_return;
    }
    for (const auto& slot : _cards) {
        if (Card* c = slot.Get()) {
            c->Hide();
        }
    }
    // The condition works on a copy of the slots, so it never reaches into the panel. A destroyed
    // card counts as finished.
    std::vector<engine::Ref<Card>> cards = _cards;
    engine::async::Task<> hidden = engine::async::WaitUntil(
        [cards] {
            return std::none_of(cards.begin(), cards.end(),
                                [](const engine::Ref<Card>& c) { return c && c->IsFeedbackPlaying(); });
        },
        token);
    co_await hidden;
    if (!self) {
        co_return;
    }
    // The first title lasts until the first completed hide; a restart request brings it back.
    if (engine::ui::Text* title = _tittle.Get()) {
        title->SetText(_defaultTittle);
    }
}

void CardsPanel::OnRoundUpgradeWait(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    Hide();
}

// SendPicked reads this counter. The panel's own fallback event arrives here as well, which is
// harmless since the comparison is already done.
void CardsPanel::OnRoundUpgradeReceived(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    ++_receivedCount;
}

// Makes the next offer count as the first of a run again: attempts are restored and the next pick
// shows no interstitial.
void CardsPanel::OnRoundRequestRestart(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    if (RewardAttemptsButton* takeAll = _takeAllRewardButton.Get()) {
        takeAll->RestartAttempts();
        takeAll->ShowText();
    }
    _isFirstUpgradeReached = false;
    if (engine::ui::Text* title = _tittle.Get()) {
        title->SetText(_firstTittle);
    }
}

}  // namespace Velto::Runeclash::UI
