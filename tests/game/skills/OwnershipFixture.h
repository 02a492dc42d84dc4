/*
 * Builds the skill ownership and buying services around savers, dice and money held in plain
 * members, so a test can set the starting state and read back what was stored. SetUp boots a game
 * first, then the test calls Make to create the catalogue and wire the services to each other by
 * raw pointer. SetOrder comes after Make, because it looks up the configurations Make created.
 * Make is meant to run once per test, as it appends to the list of configurations without clearing
 * it.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/NullAnalyticsService.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/SkillBuyConfig.h"
#include "game/Data/IOpenDiceChecker.h"
#include "game/Skills/Currency/ICurrency.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/RandomSkillOrderConfig.h"
#include "game/Skills/Save/ISkillBuyCountSaver.h"
#include "game/Skills/Save/ISkillSaver.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillBuyer.h"
#include "game/Skills/SkillConfigs/SkillConfigTypes.h"
#include "game/Skills/SkillCostGetter.h"
#include "game/Skills/SkillFactory.h"
#include "game/Skills/SkillManager.h"
#include "game/Skills/SkillRandomizer.h"
#include "support/GameBootFixture.h"

namespace skills_test {

using namespace Velto::Velto_Runeclash::Skills;

// The skills record in memory.
class MemorySkillSaver : public ISkillSaver {
public:
    std::vector<SkillSaveData> LoadSkills() override { return saved; }
    // A save replaces the whole record, so a test sees the list of the last save and not a history
    // of them.
    void SaveSkills(const std::vector<SkillSaveData>& skills) override { saved = skills; }

    std::vector<SkillSaveData> saved;
};

class MemoryBuyCountSaver : public ISkillBuyCountSaver {
public:
    int LoadSkillBuyCount() override { return count; }
    void SaveSkillBuyCount(int countBuy) override { count = countBuy; }

    int count = 0;
};

class OwnedDice : public Velto::Runeclash::Data::IOpenDiceChecker {
public:
    bool HasDice(int id) const override { return owned.count(id) != 0; }

    std::set<int> owned;
};

class Gems : public ICurrency {
public:
    engine::Event<>& ValueUpdatedEvent() override { return _updated; }
    int Get() override { return amount; }
    // An exact amount is enough: with 100 held, a price of 100 can be paid.
    bool Have(int value) override { return amount >= value; }
    void Add(int value) override { amount += value; }
    // There is no floor at zero: taking 200 from 100 leaves -100. Neither Add nor Reduce
    // dispatches the updated event.
    void Reduce(int value) override { amount -= value; }

    int amount = 0;

private:
    engine::Event<> _updated;
};

// One catalogue entry: its type and category (the trigger does not matter to ownership).
struct SkillEntry {
    SkillType type;
    SkillCategoryType category = SkillCategoryType::General;
};

// The ownership services over a record in memory, with a catalogue of the test's own; the profile and the
// dice configurations come from a booted game (the shipped dice: 1 blue, 2 green, 3 purple, 4 yellow).
class OwnershipFixture : public testing_support::GameBootFixture {
protected:
    void SetUp() override { Boot(); }

    // The registry of these skills, made through the game's factory over the saved entries.
    void Make(const std::vector<SkillEntry>& entries, std::vector<SkillSaveData> saved = {}) {
        // The record is filled before the managers are built on it, so they find the saved entries
        // whenever they load.
        saver.saved = std::move(saved);
        levels = std::make_unique<LevelSkillManager>(&saver);
        registry = std::make_unique<SkillManager>();
        open =
            std::make_unique<OpenSkillManager>(&saver, levels.get(), registry.get(), &Profile(), &analytics);
        SkillFactory factory(open.get(), levels.get());
        for (const SkillEntry& entry : entries) {
            const int number = static_cast<int>(entry.type);
            // The id is the type's number as text, so Damage, type 38, gets "38". Saved entries
            // must use the same text to refer to a skill.
            auto config = SkillConfigTypes::Create(entry.type, std::to_string(number),
                                                   SkillTriggerType::OnAttack, entry.category);
            config->SetTexts("Skill" + std::to_string(number), "");
            // Kept so that Config can hand out the very object the skill was created from.
            configs.push_back(config);
            registry->AddSpell(factory.Create(*config));
        }
        randomizer = std::make_unique<SkillRandomizer>(registry.get(), open.get(), &order, &dice,
                                                       &SceneService<Velto::DiceConfigsController>());
        costs.SetParsedFromBalanceSheetCost({100, 200, 400});
        costGetter = std::make_unique<SkillCostGetter>(&costs);
        counter = std::make_unique<SkillBuyCounter>(&buyCount);
        buyer = std::make_unique<SkillBuyer>(&gems, randomizer.get(), open.get(), costGetter.get(),
                                             counter.get());
    }

    std::shared_ptr<ISkill> Skill(SkillType type) { return registry->GetSpellByType(type); }
    std::shared_ptr<SkillConfigBase> Config(SkillType type) {
        for (const auto& config : configs) {
            if (config->GetSkillType() == type) {
                return config;
            }
        }
        // A type that was not given to Make has no configuration, so a scripted order naming it
        // would hold a null entry.
        return nullptr;
    }
    void SetOrder(const std::vector<SkillType>& scripted, std::vector<RarityDropChance> chances) {
        std::vector<std::shared_ptr<SkillConfigBase>> skills;
        for (const SkillType type : scripted) {
            skills.push_back(Config(type));
        }
        // Assigned into the existing member, so the address the randomizer received in Make stays
        // valid.
        order = RandomSkillOrderConfig(std::move(skills), std::move(chances));
    }

    // The order of these members matters. They are destroyed from last to first, so the buyer goes
    // before the randomizer, counter and cost getter it points to, and the savers, dice and money
    // outlive the services built on them.
    MemorySkillSaver saver;
    MemoryBuyCountSaver buyCount;
    OwnedDice dice;
    Gems gems;
    engine::services::NullAnalyticsService analytics;
    RandomSkillOrderConfig order;
    SkillBuyConfig costs;
    std::vector<std::shared_ptr<SkillConfigBase>> configs;
    std::unique_ptr<LevelSkillManager> levels;
    std::unique_ptr<SkillManager> registry;
    std::unique_ptr<OpenSkillManager> open;
    std::unique_ptr<SkillRandomizer> randomizer;
    std::unique_ptr<SkillCostGetter> costGetter;
    std::unique_ptr<SkillBuyCounter> counter;
    std::unique_ptr<SkillBuyer> buyer;
};

}  // namespace skills_test
