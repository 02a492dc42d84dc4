/*
 * Follows upgrade offers through events and answers them by pressing a card on the screen. Attach
 * finds the card panels and subscribes the handlers; these merely set flags and frame numbers, and
 * Update reads them to decide when to look and press. A look first walks the panels cheaply and
 * then takes the full listing, from which a target is chosen by mode. A press doesn't close the
 * offer itself: that comes back through the bus, and until then the press is repeated at
 * intervals.
 */
#include "game/Core/OfferPicker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Data/RoundDataManager.h"
#include "game/UI/BasePanel.h"
#include "game/UI/UiListing.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace {

using Velto::GameEvent;
using Velto::GlobalGameEventBus;
using Velto::Runeclash::UI::UiListing;

// The tags of the picker's bus handlers.
constexpr std::uintptr_t kReceivedTag = 1;
constexpr std::uintptr_t kPickedTag = 2;
constexpr std::uintptr_t kEndedTag = 3;

// The card's number ("Card2": 2); 0 for any other name.
int CardNumber(const std::string& name) {
    // At least one digit must follow "Card", so the bare word gives 0. "Card0" gives 0 as well and
    // therefore doesn't count as a card.
    if (name.size() < 5 || name.compare(0, 4, "Card") != 0) {
        return 0;
    }
    int number = 0;
    for (std::size_t i = 4; i < name.size(); ++i) {
        // The size is tested before the next digit is added, which keeps number far from overflow:
        // "Card10009" still gives 10009, while one more digit gives 0.
        if (name[i] < '0' || name[i] > '9' || number > 1000) {
            return 0;
        }
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

// Whether an active object named as a card under `object` has an interactable selectable: what the listing
// needs to show a card of that screen. Far cheaper than the listing, which lays out every screen.
bool MayListCard(const engine::GameObject& object) {
    // An inactive object ends the walk for its whole subtree, which is what keeps this cheap while
    // the screen is hidden.
    if (!object.IsAlive() || !object.activeInHierarchy()) {
        return false;
    }
    if (CardNumber(object.name()) > 0) {
        if (const auto* selectable = object.GetComponent<engine::ui::Selectable>();
            selectable != nullptr && selectable->IsInteractable()) {
            return true;
        }
    }
    for (const auto& child : object.children()) {
        if (MayListCard(*child)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The match is exact and case-sensitive. "none" is not accepted either: it gives nullopt, not
// Mode::None.
std::optional<OfferPicker::Mode> OfferPicker::ParseMode(std::string_view text) {
    if (text == "first") {
        return Mode::First;
    }
    if (text == "random") {
        return Mode::Random;
    }
    if (text == "all") {
        return Mode::All;
    }
    return std::nullopt;
}

void OfferPicker::DeclineOpenOffer(GlobalGameEventBus& bus, Velto::BattleUpgradesConfig& upgrades,
                                   const RoundDataManager& rounds) {
    if (!rounds.IsPaused()) {
        return;
    }
    // Cleared before the event goes out, so that handlers reading the list find no earlier pick in
    // it.
    upgrades.ClearLastPickedList();
    bus.DispatchEvent(GameEvent::RoundUpgradePicked);
}

OfferPicker::OfferPicker(engine::World& world, GlobalGameEventBus& bus, RoundDataManager& rounds, Mode mode)
    : _world(world), _bus(bus), _rounds(rounds), _mode(mode) {}

OfferPicker::~OfferPicker() {
    if (!_attached) {
        return;
    }
    _rounds.UpgradeReached.Remove(_reachedHandler);
    // Handlers are named by owner and tag, so an empty function is enough here, but the tags must
    // match those used in Attach.
    _bus.UnsubscribeFrom(GameEvent::RoundUpgradeReceived,
                         GlobalGameEventBus::Handler::Make(this, kReceivedTag, {}));
    _bus.UnsubscribeFrom(GameEvent::RoundUpgradePicked,
                         GlobalGameEventBus::Handler::Make(this, kPickedTag, {}));
    _bus.UnsubscribeFrom(GameEvent::RoundEnded, GlobalGameEventBus::Handler::Make(this, kEndedTag, {}));
}

void OfferPicker::Attach() {
    if (_attached) {
        return;
    }
    for (Velto::Runeclash::UI::BasePanel* panel :
         _world.Scenes().FindObjectsOfType<Velto::Runeclash::UI::BasePanel>(true)) {
        if (panel->PanelType() == Velto::Runeclash::UI::UIPanels::Cards) {
            // The first card panel found becomes _panel, which answers HasPanel(); all of them are
            // kept for the looks in Update. This happens before the mode is tested, so HasPanel()
            // is also right for Mode::None.
            if (_panel.Get() == nullptr) {
                _panel = panel;
            }
            _cardPanels.emplace_back(panel);
        }
    }
    if (_panel.Get() == nullptr || _mode == Mode::None) {
        return;  // no card screen (nothing is offered through the UI), or the player picks
    }
    _attached = true;
    _reachedHandler = _rounds.UpgradeReached.Add([this](Velto::TypeTriggerUpgrade) { OnUpgradeReached(); });
    _bus.SubscribeTo(GameEvent::RoundUpgradeReceived,
                     GlobalGameEventBus::Handler::Make(
                         this, kReceivedTag, [this](GameEvent, const std::any&) { _open = false; }));
    // A pick stops the pressing but leaves the offer open; RoundUpgradeReceived or the end of the
    // round closes it.
    _bus.SubscribeTo(GameEvent::RoundUpgradePicked,
                     GlobalGameEventBus::Handler::Make(
                         this, kPickedTag, [this](GameEvent, const std::any&) { _picked = true; }));
    _bus.SubscribeTo(GameEvent::RoundEnded,
                     GlobalGameEventBus::Handler::Make(
                         this, kEndedTag, [this](GameEvent, const std::any&) { _open = false; }));
    // The round's first offer may have come with the scene, before the picker was there.
    const auto state = _rounds.CurrentRound().State();
    // These states don't prove that an offer is open. Assuming one costs little, because Update
    // presses nothing until it finds cards.
    if (state == Velto::Utility::RoundState::Playing || state == Velto::Utility::RoundState::Paused) {
        OnUpgradeReached();
    }
}

// Forgetting the last press matters here: otherwise an offer that follows soon after it would wait
// out kRetryFrames before its first press.
void OfferPicker::OnUpgradeReached() {
    _open = true;
    _openedFrame = engine::Time::frameCount();
    _picked = false;
    _pressedFrame = -1;
}

void OfferPicker::Update() {
    if (!_open || _picked) {
        return;
    }
    const int frame = engine::Time::frameCount();
    // With an offer opened at frame 100, looks fall on 115, 130 and so on; a press at 115 without
    // a pick is repeated at 175. The middle test excludes the opening frame itself, which the
    // remainder test would let through.
    if ((_pressedFrame >= 0 && frame - _pressedFrame < kRetryFrames) || frame - _openedFrame < kLookFrames ||
        (frame - _openedFrame) % kLookFrames != 0) {
        return;
    }
    auto* ui = _world.TryExtension<engine::ui::UiSystem>();
    if (ui == nullptr) {
        return;
    }
    // Most looks find the cards not shown yet: tell that without the listing.
    if (std::none_of(_cardPanels.begin(), _cardPanels.end(), [](const auto& panel) {
            return panel.Get() != nullptr && MayListCard(panel->gameObject());
        })) {
        return;
    }
    // cards and takeAll point into this vector, so it must stay alive and unchanged until the
    // target has been used.
    const std::vector<UiListing::Entry> entries = UiListing::Collect(*ui);
    std::vector<const UiListing::Entry*> cards;
    const UiListing::Entry* takeAll = nullptr;
    for (const UiListing::Entry& entry : entries) {
        if (entry.screen != "Cards" || !entry.element.interactable) {
            continue;
        }
        if (CardNumber(entry.element.name) > 0) {
            cards.push_back(&entry);
        } else if (entry.element.name == "TakeAll") {
            takeAll = &entry;
        }
    }
    // A take-all button alone isn't enough, even in Mode::All: at least one interactable card must
    // be listed as well.
    if (cards.empty()) {
        return;  // not shown yet, or the cards are still arriving
    }
    // Sorted by number, since the listing's order need not follow it and a comparison of names
    // would put "Card10" before "Card2".
    std::stable_sort(cards.begin(), cards.end(), [](const UiListing::Entry* a, const UiListing::Entry* b) {
        return CardNumber(a->element.name) < CardNumber(b->element.name);
    });
    const UiListing::Entry* target = cards.front();
    if (_mode == Mode::Random) {
        // Drawn anew for each press, so a retry may choose another card and advances the world's
        // random again.
        target = cards[static_cast<std::size_t>(_world.GetRandom().Range(0, static_cast<int>(cards.size())))];
    } else if (_mode == Mode::All && takeAll != nullptr) {
        target = takeAll;
    }
    // The listing is in window pixels from the top left; the event system takes screen pixels from the
    // lower left, and here the window is the screen.
    const engine::render::Rect& r = target->element.window;
    // On a screen 1080 high, a card at x 100, y 200 and sized 300 by 400 is pressed at x 250, y
    // 1080 - 400 = 680.
    const glm::vec2 point{r.x + r.width * 0.5f, ui->screenSize().y - (r.y + r.height * 0.5f)};
    // Recorded before the pointer calls, because handlers that run inside them may start a new
    // offer and reset this to -1; setting it afterwards would undo that.
    _pressedFrame = frame;
    ++_presses;
    auto& events = _world.Extension<engine::ui::EventSystem>();
    events.PointerDown(point, kPointerId);
    events.PointerUp(point, kPointerId);
}
