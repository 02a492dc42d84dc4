#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "game/Configs/GameBalance.h"
#include "game/ImplRuneclash/DiceBattleHandler.h"
#include "game/ImplRuneclash/DiceBoardSpot.h"
#include "game/Pool/PoolManager.h"
#include "game/ResultOwnerSystem/Cube/Cube.h"
#include "game/ResultOwnerSystem/ResultOwner.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/ResultOwnerSystem/Timer.h"
#include "game/Templates/BoardTemplateBuilder.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/WorldFixture.h"

namespace board_test {

using ResultOwnerSystem::ResultOwner;
using ResultOwnerSystem::ResultOwnersContainer;
using Velto::GameEvent;
using Velto::Runeclash::DiceBoardSpot;

// The shipped board (five spots, the middle three preferred) with holders for dice 1 to 5, on a bus of its
// own and without dice configurations or a player: faces spawn nothing and every holder keeps its template's
// 5 s interval. Events on the bus are logged by name.
class BoardFixture : public testing_support::WorldFixture {
protected:
    static constexpr float kTemplateCooldown = 5.0f;

    BoardFixture() { PoolManager::ClearPool(); }
    ~BoardFixture() override { PoolManager::ClearPool(); }

    void SetUp() override {
        for (int id = 1; id <= 5; ++id) {
            Velto::Runeclash::Data::DiceIdAndAvailableLevel dice;
            dice.Id = id;
            dice.TypeDice = static_cast<Velto::Runeclash::Data::TypeDice>(id - 1);
            balance.DiceIds.push_back(dice);
        }
        for (const GameEvent e : EnumMembers<GameEvent>::Values) {
            bus.SubscribeTo(e, Velto::GlobalGameEventBus::Handler::Make(
                                   this, 0, [this](GameEvent heard, const std::any&) {
                                       log.emplace_back(Velto::GameEventName(heard));
                                   }));
        }
        board = &engine::Instantiate(
            BoardTemplateBuilder::Build(balance), nullptr, [this](engine::GameObject& root) {
                root.GetComponent<Velto::Runeclash::DiceBattleHandler>()->Construct(&bus);
                root.GetComponent<ResultOwnersContainer>()->Construct(&balance, nullptr, &bus, nullptr);
            });
        board->Init(nullptr);
    }

    // Brings a die in and sends it to a spot.
    ResultOwner& Bring(int diceId) {
        board->SpawnOwner(diceId);
        board->TryDiceRequest(diceId);
        return *board->GetOwner(diceId);
    }

    std::vector<DiceBoardSpot*> PreferredSpots() const {
        std::vector<DiceBoardSpot*> preferred;
        for (DiceBoardSpot* spot : board->Spots()) {
            if (spot->BetterForStart) {
                preferred.push_back(spot);
            }
        }
        return preferred;
    }

    Velto::Runeclash::Data::GameBalance balance;
    Velto::GlobalGameEventBus bus;
    ResultOwnersContainer* board = nullptr;
    std::vector<std::string> log;
};

}  // namespace board_test
