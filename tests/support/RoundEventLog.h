#pragma once

// Writes every bus event (with its win/pause flag) and every upgrade offer of the round manager into a
// list of lines, so round tests can compare what happened with what they expect.
#include <any>
#include <string>
#include <vector>

#include "game/Data/RoundDataManager.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace testing_support {

inline void RecordRoundEvents(Velto::GlobalGameEventBus& bus, RoundDataManager& rounds, const void* owner,
                              std::vector<std::string>& log) {
    using Velto::GameEvent;
    for (const GameEvent e : EnumMembers<GameEvent>::Values) {
        bus.SubscribeTo(e, Velto::GlobalGameEventBus::Handler::Make(
                               owner, 0, [&log](GameEvent heard, const std::any& payload) {
                                   std::string entry(Velto::GameEventName(heard));
                                   if (const bool* flag = std::any_cast<bool>(&payload)) {
                                       entry += *flag ? "(true)" : "(false)";
                                   }
                                   log.push_back(entry);
                               }));
    }
    rounds.UpgradeReached.Add([&log](Velto::TypeTriggerUpgrade kind) {
        static constexpr const char* kNames[] = {"Classic", "Cube", "Special", "Skills", "None"};
        log.push_back(std::string("Upgrade(") + kNames[static_cast<int>(kind)] + ")");
    });
}

}  // namespace testing_support
