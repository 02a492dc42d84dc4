#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}
namespace Velto {
class BattleUpgradesConfig;
class GlobalGameEventBus;
}  // namespace Velto
namespace Velto::Runeclash::UI {
class BasePanel;
}
class RoundDataManager;

// Takes upgrade offers as a player would, for headless runs and the simulator: while an offer is open (from
// the round data's UpgradeReached until RoundUpgradeReceived) and the card screen lists interactable cards,
// it presses one through the UI's event system (pointer down and up at the centre of the listed
// rectangle), never through the panel's own methods. The cards are the objects "Card1", "Card2", ... and the
// take-all button "TakeAll" under the screen that reports UIPanels::Cards. A scene without that screen
// leaves the picker idle, so the battle runs as it would without offers.
class OfferPicker {
public:
    enum class Mode {
        None,    // the player picks (in a window), or nobody does
        First,   // the first card
        Random,  // a card drawn from the world's seeded random
        All,     // take-all when it is shown, else the first card
    };

    // "first", "random", "all"; none for anything else.
    static std::optional<Mode> ParseMode(std::string_view text);

    // Answers the offer that holds the round paused by picking nothing, as an empty pick would: the panel
    // hides, the board's timers start and the pause ends. For runs that place their dice themselves. Does
    // nothing while the round is not paused.
    static void DeclineOpenOffer(Velto::GlobalGameEventBus& bus, Velto::BattleUpgradesConfig& upgrades,
                                 const RoundDataManager& rounds);

    // A press that brings no pick is tried again after this many frames (the cards may still be arriving).
    static constexpr int kRetryFrames = 60;
    // While an offer is open the screen is looked at every this many frames from its opening (a quarter of
    // a second at 60 a second, about as quick as a player), not every frame: a look lays the screens out,
    // which a headless run otherwise never does.
    static constexpr int kLookFrames = 15;
    // The pointer the picker presses with, apart from the mouse and fingers.
    static constexpr int kPointerId = 77;

    // The bus and round data are the project's and outlive the picker.
    OfferPicker(engine::World& world, Velto::GlobalGameEventBus& bus, RoundDataManager& rounds, Mode mode);
    ~OfferPicker();
    OfferPicker(const OfferPicker&) = delete;
    OfferPicker& operator=(const OfferPicker&) = delete;

    // Once the game scene has started: looks for the card screen (once, whatever the mode) and, unless the
    // mode is None, takes an offer already open.
    void Attach();
    // Each frame; walks the UI only while an offer is open.
    void Update();

    bool HasPanel() const { return _panel.Get() != nullptr; }
    bool OfferOpen() const { return _open; }
    // Presses made so far.
    int Presses() const { return _presses; }

private:
    void OnUpgradeReached();

    engine::World& _world;
    Velto::GlobalGameEventBus& _bus;
    RoundDataManager& _rounds;
    Mode _mode;
    engine::Ref<Velto::Runeclash::UI::BasePanel> _panel;
    // Every card screen there was at Attach; a card listed under another screen is not looked for.
    std::vector<engine::Ref<Velto::Runeclash::UI::BasePanel>> _cardPanels;
    engine::EventHandlerId _reachedHandler = 0;
    bool _attached = false;
    bool _open = false;
    int _openedFrame = 0;
    bool _picked = false;
    int _pressedFrame = -1;
    int _presses = 0;
};
