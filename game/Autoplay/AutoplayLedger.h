#pragma once

#include <array>
#include <ostream>

#include "engine/core/Event.h"
#include "game/Skills/Currency/TypeResource.h"

namespace Velto::Velto_Runeclash::Skills {
class ResourceController;
}

// The autoplayer's history of the currencies: each currency's amount when it started, and every change the
// game made since (each value passed to the controller, granted when above 0, spent when below), so a run
// can show that what the player holds is what was granted minus what was spent.
class AutoplayLedger {
public:
    static constexpr int kCount = 6;

    struct Account {
        long long start = 0;
        long long granted = 0;
        long long spent = 0;
        long long now = 0;
    };

    // The controller is the project's and outlives the ledger.
    explicit AutoplayLedger(Velto::Velto_Runeclash::Skills::ResourceController& resources);
    ~AutoplayLedger();
    AutoplayLedger(const AutoplayLedger&) = delete;
    AutoplayLedger& operator=(const AutoplayLedger&) = delete;

    const Account& Of(Velto::Velto_Runeclash::Skills::TypeResource type) const {
        return _accounts[static_cast<int>(type)];
    }
    // "Gold 120": each currency's amount now, separated by spaces.
    void PrintAmounts(std::ostream& out) const;
    // One line a currency: "ledger Gold start 0 granted 300 spent 150 now 150".
    void PrintLines(std::ostream& out) const;
    // The game's name of a currency in these lines ("Gems" for rubies).
    static const char* Name(Velto::Velto_Runeclash::Skills::TypeResource type);

private:
    void OnChanged(int amount, Velto::Velto_Runeclash::Skills::TypeResource type);

    Velto::Velto_Runeclash::Skills::ResourceController& _resources;
    engine::EventHandlerId _handler = 0;
    std::array<Account, kCount> _accounts{};
};
