#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/Level/IRoundPlayers.h"

// Holds the players container's place in the game scene until the two sides are built: it sends no units and
// only notes what the round flow asked of it, in order ("PreActivate", "Restart", "Activate", "Deactivate").
class RoundPlayersStandIn : public engine::Component, public IRoundPlayers {
public:
    void PreActivate() override { _calls.emplace_back("PreActivate"); }
    void Restart() override { _calls.emplace_back("Restart"); }
    void Activate() override { _calls.emplace_back("Activate"); }
    void Deactivate() override { _calls.emplace_back("Deactivate"); }

    const std::vector<std::string>& Calls() const { return _calls; }

private:
    std::vector<std::string> _calls;
};
