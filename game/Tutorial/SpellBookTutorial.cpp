/*
 * Guides the player from buying a random spell to picking cards in the next battle. It is a chain
 * of one-time waits in which each handler prepares the screen and registers the next: purchase,
 * info window, help panel, battle tab, round start, first offer, level-up, second offer. Runner 0
 * covers the purchase and the bought slot, runner 1 the battle tab, runners 2 and 3 the two card
 * picks. The tutorial's end is reported right after the purchase, long before the last lock is
 * released. Once the round has started, its end cuts the chain short through ReleaseAll.
 */
#include "game/Tutorial/SpellBookTutorial.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSprites.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/Upgrades/DiceUpgradeConfigBase.h"
#include "game/CoreTutorial/ClickStep.h"
#include "game/CoreTutorial/TutorialManager.h"
#include "game/Data/RoundDataManager.h"
#include "game/Skills/ISkill.h"
#include "game/UI/CardsPanel/Card.h"
#include "game/UI/CardsPanel/CardsPanel.h"
#include "game/UI/Element/SettingsButtonWidget.h"
#include "game/UI/SpellBook/BuyRandomSpellButton.h"
#include "game/UI/SpellBook/SpellBookPanel.h"
#include "game/UI/SpellBook/SpellBookSlot.h"
#include "game/UI/StartPanel/StartPanel.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/UIHandler.h"

namespace Velto {

// Picks the card to point at and lists those to lock. The last active card with the tutorial die
// wins; without one it is card 0, active or not. Other tutorial-die cards are not locked: with
// dice tutorial, other, tutorial, all active, it chooses 2 and locks only 1. An empty offer gives
// -1 and an empty list.
int SpellBookTutorial::ChooseCard(const std::vector<CardState>& cards, std::vector<int>* locked) {
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        const CardState& c = cards[static_cast<std::size_t>(i)];
        if (c.active && c.hasUpgrade && c.dieId == kTutorialDieId) {
            chosen = i;
        }
    }
    if (chosen < 0) {
        chosen = 0;
    }
    if (locked != nullptr) {
        locked->clear();
        for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
            const CardState& c = cards[static_cast<std::size_t>(i)];
            if (i != chosen && c.active && c.hasUpgrade && c.dieId != kTutorialDieId) {
                locked->push_back(i);
            }
        }
    }
    return cards.empty() ? -1 : chosen;
}

// Prefers the fixed position kLevelUpCard, then the first active card. Returns -1 when no card is
// active; upgrades are not looked at.
int SpellBookTutorial::ChooseLevelUpCard(const std::vector<CardState>& cards) {
    if (kLevelUpCard < static_cast<int>(cards.size()) && cards[kLevelUpCard].active) {
        return kLevelUpCard;
    }
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        if (cards[static_cast<std::size_t>(i)].active) {
            return i;
        }
    }
    return -1;
}

SpellBookTutorial::SpellBookTutorial(std::array<CoreTutorial::TutorialManager*, 4> runners,
                                     Runeclash::UI::UIHandler* shell, Runeclash::UI::PanelSwitcher* switcher,
                                     Runeclash::UI::SettingsButtonWidget* settings,
                                     Runeclash::UI::BuyRandomSpellButton* buyButton,
                                     std::vector<Runeclash::UI::Card*> cards,
                                     Runeclash::Data::GameBalance* balance, RoundDataManager* roundData,
                                     Runeclash::UI::CardsPanel* cardsPanel, GlobalGameEventBus* bus)
    : _switcher(switcher),
      _settings(settings),
      _buyButton(buyButton),
      _balance(balance),
      _roundData(roundData),
      _cardsPanel(cardsPanel),
      _bus(bus) {
    for (std::size_t i = 0; i < runners.size(); ++i) {
        _runners[i] = runners[i];
    }
    SetRunners({runners[0], runners[1], runners[2], runners[3]});
    // Without a shell the book stays unset, and CanStart then refuses to start.
    if (shell != nullptr) {
        _book = shell->GetPanel<Runeclash::UI::SpellBookPanel>();
        _lobby = shell->GetStartPanel();
    }
    // The order is kept, since the positions chosen from Cards() index this list too.
    for (Runeclash::UI::Card* card : cards) {
        _cards.emplace_back(card);
    }
}

// Both subscriptions call back into this object, so neither may outlive it. Each is skipped if it
// was already dropped.
SpellBookTutorial::~SpellBookTutorial() {
    WatchRoundEnd(false);
    if (_roundData != nullptr && _upgradeHandler != 0) {
        _roundData->UpgradeReached.Remove(_upgradeHandler);
    }
}

// The first wait is for a purchase, so a button that cannot buy now would leave the player locked
// in with nothing to do.
bool SpellBookTutorial::CanStart() const {
    Runeclash::UI::BuyRandomSpellButton* buy = _buyButton.Get();
    return buy != nullptr && _book.Get() != nullptr && buy->CanBuyNow();
}

void SpellBookTutorial::SetMonetization(bool on) {
    if (_balance != nullptr) {
        _balance->UseMonetization = on;
    }
}

void SpellBookTutorial::SetSettings(bool clickable) {
    if (auto* settings = _settings.Get()) {
        settings->ChangeButtonActiveState(clickable);
    }
}

void SpellBookTutorial::StartTutorial() {
    SetRunning();
    Runeclash::UI::SpellBookPanel* book = _book.Get();
    SetMonetization(false);
    if (auto* lobby = _lobby.Get()) {
        lobby->ChangeStartBattleButtonActiveState(false);
    }
    SetSettings(false);
    if (auto* switcher = _switcher.Get()) {
        switcher->ClickButton(kSpellBookTab);
        switcher->LockButtonsInTutorial(-1);
    }
    if (book != nullptr) {
        book->ChangeScrollMainPanelLockState(true);
        book->ChangeHelpPanelInteractable(false);
        book->ChangeActiveRewardButton(false);
        // Records the levels before the purchase so that BoughtSlot can find what changed. Closed
        // skills are stored as -1, which lets a newly opened one differ from its entry whatever
        // level it starts at.
        _levels.clear();
        for (const Runeclash::UI::SpellBookSlot* slot : book->CreatedSlots()) {
            if (const auto* skill = slot->Skill()) {
                _levels[skill->UId()] = skill->IsOpen() ? skill->Level() : -1;
            }
        }
    }
    if (auto* runner = _runners[0].Get()) {
        runner->Show();
    }
    if (auto* buy = _buyButton.Get()) {
        WaitFor<>(*buy, buy->ClickedEvent, [this] { OnBought(); });
    }
}

// Finds the purchase by comparing with the levels from StartTutorial: an open skill at 2 that is
// now 3 matches, and so does one stored as -1 that is now open. Returns the first match in grid
// order, or null if nothing changed. The purchase must already be applied when this is called.
Runeclash::UI::SpellBookSlot* SpellBookTutorial::BoughtSlot() const {
    Runeclash::UI::SpellBookPanel* book = _book.Get();
    if (book == nullptr) {
        return nullptr;
    }
    for (Runeclash::UI::SpellBookSlot* slot : book->GridSlots()) {
        const auto* skill = slot->Skill();
        if (skill == nullptr || !skill->IsOpen()) {
            continue;
        }
        const auto before = _levels.find(skill->UId());
        if (before == _levels.end() || before->second != skill->Level()) {
            return slot;
        }
    }
    return nullptr;
}

CoreTutorial::ClickStep* SpellBookTutorial::StepOf(Runeclash::UI::SpellBookSlot& slot) {
    // A step already on the slot is reused, so repeated calls do not pile up components.
    auto* step = slot.GetComponent<CoreTutorial::ClickStep>();
    if (step == nullptr) {
        step = &slot.gameObject().AddComponent<CoreTutorial::ClickStep>();
    }
    step->_button = slot._button;
    step->_spriteMask = engine::ui::UiSprites::kRoundedPanel;
    step->_fitMargin = 30.0f;
    // Comes after the fields above are filled in, as it sets the step up from them.
    step->Configure();
    return step;
}

void SpellBookTutorial::OnBought() {
    Runeclash::UI::SpellBookPanel* book = _book.Get();
    CoreTutorial::TutorialManager* runner = _runners[0].Get();
    Runeclash::UI::SpellBookSlot* slot = BoughtSlot();
    if (book != nullptr && book->_scrollRect.Get() != nullptr) {
        // Open skills sort first: the bought one is in the top rows.
        book->_scrollRect->SetNormalizedPosition({0.0f, 1.0f});
    }
    if (runner != nullptr && runner->StepCount() > kSlotStep) {
        // The slot is known only now, so the runner's second target is filled in after the
        // purchase. With no slot the step and both positions are cleared.
        runner->SetClickStep(kSlotStep, slot != nullptr ? StepOf(*slot) : nullptr);
        engine::Transform* place = slot != nullptr ? &slot->transform() : nullptr;
        runner->SetStartPosition(kSlotStep, place);
        runner->SetTargetPosition(kSlotStep, place);
    }
    if (auto* buy = _buyButton.Get()) {
        // Prevents a second purchase while the tutorial is explaining the first; OnRoundStarted or
        // Release turns the button on again.
        buy->SetEnabled(false);
    }
    if (book != nullptr) {
        book->ChangeInteractableBackButtonInfoPanel(false);
    }
    if (slot == nullptr) {
        // Nothing bought: no slot or info window to wait for.
        if (runner != nullptr) {
            runner->FadeOutNow();
        }
        EndTutorial();
        // Goes straight on to the help panel, as the info window's close would have done.
        OnInfoClosed();
        return;
    }
    if (book != nullptr) {
        WaitFor<>(*book, book->InfoPanelCloseButtonClicked, [this] { OnInfoClosed(); });
    }
    // The purchase is the point worth saving: the tutorial counts as ended here while its guidance
    // and locks go on.
    EndTutorial();
}

void SpellBookTutorial::OnInfoClosed() {
    if (auto* book = _book.Get()) {
        book->OpenHelpPanel();
        // With the close button hidden, the panel is left by completing it, which is the event
        // awaited below.
        book->ChangeVisibleCloseButton(false);
        WaitFor<>(*book, book->HelpPanelTutorialCompleted, [this] { OnHelpDone(); });
    }
}

void SpellBookTutorial::OnHelpDone() {
    if (auto* book = _book.Get()) {
        book->ChangeInteractableStateSlots(false);
    }
    if (auto* switcher = _switcher.Get()) {
        // Opens only the battle tab; the rest stay locked from StartTutorial.
        switcher->UnlockButton(kBattleTab);
    }
    if (auto* runner = _runners[1].Get()) {
        runner->Show();
    }
    WaitForBattleTab();
}

void SpellBookTutorial::WaitForBattleTab() {
    if (auto* switcher = _switcher.Get()) {
        WaitForTab(*switcher, kBattleTab, [this] { OnBattleTab(); });
    }
}

// Gives the start button back but locks the tabs again, so the player is kept in the lobby until
// the round starts.
void SpellBookTutorial::OnBattleTab() {
    if (auto* lobby = _lobby.Get()) {
        lobby->ChangeStartBattleButtonActiveState(true);
        lobby->ChangeLockSwitchIslandButtons(false);
    }
    if (auto* book = _book.Get()) {
        book->ChangeInteractableBackButtonInfoPanel(true);
    }
    if (auto* switcher = _switcher.Get()) {
        switcher->LockButtonsInTutorial(-1);
    }
    WaitForBus(_bus, GameEvent::RoundStarted, [this] { OnRoundStarted(); });
}

// Returns the menu controls for the battle, while monetization and the reward button stay off
// until Release. The card part of the chain begins here.
void SpellBookTutorial::OnRoundStarted() {
    if (auto* book = _book.Get()) {
        book->ChangeScrollMainPanelLockState(false);
        book->ChangeHelpPanelInteractable(true);
    }
    if (auto* buy = _buyButton.Get()) {
        buy->SetEnabled(true);
    }
    SetSettings(true);
    if (auto* lobby = _lobby.Get()) {
        lobby->ChangeLockSwitchIslandButtons(true);
    }
    if (auto* switcher = _switcher.Get()) {
        switcher->UnlockButtonsInTutorial(-1);
    }
    // From here on the round may end before the awaited offers come, which would otherwise leave
    // the locks in place.
    WatchRoundEnd(true);
    if (auto* panel = _cardsPanel.Get()) {
        WaitFor<>(*panel, panel->CardsShowed, [this] { OnFirstOffer(); });
    }
}

std::vector<SpellBookTutorial::CardState> SpellBookTutorial::Cards() const {
    std::vector<CardState> states;
    // A state is added even for a card that is gone, with its default values, so index i here is
    // still card i in _cards.
    for (const auto& ref : _cards) {
        CardState state;
        if (const Runeclash::UI::Card* card = ref.Get()) {
            state.active = card->gameObject().activeInHierarchy();
            state.hasUpgrade = card->CurrentUpgrade() != nullptr;
            state.dieId = state.hasUpgrade ? card->CurrentUpgrade()->DiceId : 0;
        }
        states.push_back(state);
    }
    return states;
}

// Aims step 0 of the given runner at a card and shows it. A card index out of range, or a card
// that is gone, clears the targets. The runner index is not checked and must be a valid position
// in _runners; callers pass 2 and 3.
void SpellBookTutorial::ShowCardRunner(int runnerIndex, int cardIndex) {
    CoreTutorial::TutorialManager* runner = _runners[static_cast<std::size_t>(runnerIndex)].Get();
    Runeclash::UI::Card* card = cardIndex >= 0 && cardIndex < static_cast<int>(_cards.size())
                                    ? _cards[static_cast<std::size_t>(cardIndex)].Get()
                                    : nullptr;
    if (runner == nullptr || runner->StepCount() == 0) {
        return;
    }
    runner->SetClickStep(0, card != nullptr ? card->ClickStep.Get() : nullptr);
    runner->SetStartPosition(0, card != nullptr ? card->StartTutorialTransform.Get() : nullptr);
    runner->SetTargetPosition(0, card != nullptr ? card->TargetTutorialTransform.Get() : nullptr);
    runner->Show();
}

// Locks the settings again for the pick, then leaves the chosen card open and locks those that
// ChooseCard listed. With no usable card the tutorial finishes instead of waiting for a click that
// cannot come.
void SpellBookTutorial::OnFirstOffer() {
    SetSettings(false);
    std::vector<int> locked;
    const int chosen = ChooseCard(Cards(), &locked);
    for (const int i : locked) {
        if (Runeclash::UI::Card* card = _cards[static_cast<std::size_t>(i)].Get()) {
            card->SetInteractable(false);
        }
    }
    Runeclash::UI::Card* card = chosen >= 0 ? _cards[static_cast<std::size_t>(chosen)].Get() : nullptr;
    if (card == nullptr) {
        Finish();
        return;
    }
    // Set explicitly, as the card may have been left locked earlier.
    card->SetInteractable(true);
    ShowCardRunner(2, chosen);
    WaitFor<Runeclash::UI::Card&>(*card, card->ButtonClicked,
                                  [this](Runeclash::UI::Card&) { OnChosenClicked(); });
}

void SpellBookTutorial::OnChosenClicked() {
    SetMonetization(false);
    if (_roundData == nullptr) {
        Finish();
        return;
    }
    // The level-up comes first; its offer's cards are laid out after it, so the pointing waits for them.
    _upgradeHandler = _roundData->UpgradeReached.Add([this](TypeTriggerUpgrade) {
        _roundData->UpgradeReached.Remove(_upgradeHandler);
        // Zero marks the handler as already removed, so that Release and the destructor do not
        // remove it again.
        _upgradeHandler = 0;
        if (auto* panel = _cardsPanel.Get()) {
            WaitFor<>(*panel, panel->CardsShowed, [this] { OnLevelUpOffer(); });
        }
    });
}

void SpellBookTutorial::OnLevelUpOffer() {
    SetSettings(true);
    const int target = ChooseLevelUpCard(Cards());
    for (int i = 0; i < static_cast<int>(_cards.size()); ++i) {
        if (Runeclash::UI::Card* card = _cards[static_cast<std::size_t>(i)].Get()) {
            // Stricter than the first offer: every card but the target is locked, inactive ones
            // included. With target -1 all of them are, and the tutorial then finishes below.
            card->SetInteractable(i == target);
        }
    }
    Runeclash::UI::Card* card = target >= 0 ? _cards[static_cast<std::size_t>(target)].Get() : nullptr;
    if (card == nullptr) {
        Finish();
        return;
    }
    ShowCardRunner(3, target);
    if (auto* panel = _cardsPanel.Get()) {
        panel->HideRewardButtons();
    }
    WaitFor<Runeclash::UI::Card&>(*card, card->ButtonClicked, [this](Runeclash::UI::Card&) { Finish(); });
}

void SpellBookTutorial::WatchRoundEnd(bool on) {
    // The flag makes repeated calls harmless: turning on twice subscribes once, and turning off
    // without a subscription does nothing. Release and the destructor rely on this.
    if (_bus == nullptr || on == _watchingRoundEnd) {
        return;
    }
    if (on) {
        _bus->SubscribeTo(GameEvent::RoundEnded, this, &SpellBookTutorial::OnRoundEnded);
    } else {
        _bus->UnsubscribeFrom(GameEvent::RoundEnded, this, &SpellBookTutorial::OnRoundEnded);
    }
    _watchingRoundEnd = on;
}

void SpellBookTutorial::OnRoundEnded(GameEvent /*e*/, const std::any& /*payload*/) {
    ReleaseAll();
}

// Can run at any stage of the chain, so it gives back every control listed here whether or not
// that stage had locked it, and drops the subscriptions made outside the wait helpers.
void SpellBookTutorial::Release() {
    WatchRoundEnd(false);
    if (_roundData != nullptr && _upgradeHandler != 0) {
        _roundData->UpgradeReached.Remove(_upgradeHandler);
        _upgradeHandler = 0;
    }
    SetSettings(true);
    for (const auto& ref : _cards) {
        if (Runeclash::UI::Card* card = ref.Get()) {
            card->SetInteractable(true);
        }
    }
    if (auto* book = _book.Get()) {
        book->ChangeScrollMainPanelLockState(false);
        book->ChangeHelpPanelInteractable(true);
        book->ChangeInteractableBackButtonInfoPanel(true);
        book->ChangeActiveRewardButton(true);
    }
    if (auto* buy = _buyButton.Get()) {
        buy->SetEnabled(true);
    }
    if (auto* lobby = _lobby.Get()) {
        lobby->ChangeStartBattleButtonActiveState(true);
        lobby->ChangeLockSwitchIslandButtons(true);
    }
    // OnRoundStarted may already have unlocked the tabs, so this is done only while the switcher
    // is still in its tutorial state.
    if (auto* switcher = _switcher.Get(); switcher != nullptr && switcher->IsTutorial()) {
        switcher->UnlockButtonsInTutorial(-1);
    }
    SetMonetization(true);
}

}  // namespace Velto
