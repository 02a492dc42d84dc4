#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/RoundReward/RewardManager.h"
#include "game/Skills/GeneralSkillsProvider.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "tests/game/players/PlayersFixture.h"
#include "tests/game/skills/ValueSkill.h"

namespace skills_test {

using Velto::GameEvent;
using Velto::Velto_Runeclash::RoundReward::RewardManager;
using Velto::Velto_Runeclash::Skills::GeneralSkillsProvider;
using Velto::Velto_Runeclash::Skills::ISkill;
using Velto::Velto_Runeclash::Skills::SelectedSkillsManager;
using Velto::Velto_Runeclash::Skills::SkillCategoryType;
using Velto::Velto_Runeclash::Skills::SkillConfigBase;
using Velto::Velto_Runeclash::Skills::SkillTriggerType;
using Velto::Velto_Runeclash::Skills::SkillType;
using Velto::Velto_Runeclash::Skills::StatDescriptionData;

// The real game scene on the first level with its battle running (its one wave waits 300 s), and the
// round skills' services at hand. Picks go through the selection as a skill card's would.
class SkillsFixture : public players_test::PlayersFixture {
protected:
    void SetUp() override { BootBattle(BalanceWithWaves(Waves(1, 300.0f))); }

    SelectedSkillsManager& Selected() { return SceneService<SelectedSkillsManager>(); }
    GeneralSkillsProvider& Provider() { return SceneService<GeneralSkillsProvider>(); }
    RewardManager& Reward() { return SceneService<RewardManager>(); }
    Velto::GlobalGameEventBus& Bus() { return Project<Velto::GlobalGameEventBus>(); }

    std::shared_ptr<ValueSkill> Pick(SkillType type, float value,
                                     SkillCategoryType category = SkillCategoryType::General) {
        auto skill = std::make_shared<ValueSkill>(type, value, category);
        Selected().AddSkill(skill);
        return skill;
    }

    // Placed and landed.
    ResultOwnerSystem::ResultOwner& OnBoard(int id) {
        Profile().AddDice(id);
        ResultOwnerSystem::ResultOwner& holder = PlaceDie(id);
        StepSeconds(1.1f);
        return holder;
    }

    // The interval the die's statistics give.
    float ConfiguredCooldown(int id) {
        return SceneService<Velto::DiceConfigsController>()
            .GetCurrentDiceConfigById(id)
            ->GetDiceStatsByLvl(Profile().GetDiceUpgradeLvl(id))
            .Cooldown;
    }

    // The round is won (it ends once the enemy tower has fallen), its dice slide off into the pool, the
    // round is left for the lobby and the next one's battle starts.
    void NextRound() {
        const int ended = CountOf("RoundEnded");
        Fell(RedTower());
        ASSERT_TRUE(StepUntil([&] { return CountOf("RoundEnded") > ended; }));
        StepSeconds(3.0f);
        Bus().DispatchEvent(GameEvent::RoundRequestRestart);
        PressStart();
        DeclineOffer();  // the round's opening offer: these tests place their dice themselves
        Step();
    }
};

}  // namespace skills_test
